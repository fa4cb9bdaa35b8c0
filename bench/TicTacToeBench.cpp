#include <benchmark/benchmark.h>

#include "games/tic_tac_toe/Ai.h"

namespace playnest::tic_tac_toe {
namespace {

void chooseOnEmptyBoard(benchmark::State& state) {
    Ai ai;
    ai.SetDifficulty(Ai::HARD);
    for (auto _ : state) benchmark::DoNotOptimize(ai.MakeMove(BoardT::X, BoardT()));
}

BENCHMARK(chooseOnEmptyBoard)->Name("four_in_a_row/empty_board")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playnest::tic_tac_toe
