#include "AppTest.h"
#include "games/tic_tac_toe/Game5TicTacToeBoard.h"
#include "platform/Settings.h"

namespace playnest::tic_tac_toe {
namespace {

using Positions = std::vector<BoardPosition>;

TEST(Board, TellsTheFirstFourInARowThroughTheLastMark) {
    const struct {
        Positions moves, run;
    } cases[] = {
        {{{1, 0}, {1, 1}, {1, 3}, {1, 4}, {1, 2}}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        {{{4, 2}, {3, 2}, {2, 2}, {1, 2}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {{{3, 4}, {0, 1}, {1, 2}, {2, 3}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
        {{{4, 0}, {3, 1}, {2, 2}, {1, 3}}, {{1, 3}, {2, 2}, {3, 1}, {4, 0}}},
        {{{1, 4}, {2, 3}, {3, 2}, {4, 1}}, {{4, 1}, {3, 2}, {2, 3}, {1, 4}}},
        {{{0, 0}, {0, 1}, {0, 3}, {0, 4}}, {}},
        {{{0, 3}, {0, 4}, {1, 0}, {1, 1}}, {}},
    };
    for (const auto& [moves, run] : cases) {
        BoardT board;
        for (const BoardPosition pos : moves) board.ApplyMove(pos, BoardT::O);
        EXPECT_EQ(board.CheckWinner().positions, run);
        EXPECT_EQ(board.GetScore(BoardT::X), run.empty() ? 0 : -1);
    }
}

/// Minimax with no pruning, in which the computer holds X and places the odd marks.
float plainScore(BoardT board, BoardPosition pos, int depth, int maxDepth) {
    const bool computer = depth % 2 == 1;
    board.ApplyMove(pos, computer ? BoardT::X : BoardT::O);
    if (const int score = board.GetScore(BoardT::X)) return static_cast<float>(score) / depth;
    if (maxDepth != Ai::kNoCap && maxDepth < depth) return 0;
    std::optional<float> chosen;
    for (const BoardPosition reply : board.GetEmptyPositions()) {
        const float score = plainScore(board, reply, depth + 1, maxDepth);
        if (!chosen || (computer ? score < *chosen : score > *chosen)) chosen = score;
    }
    return chosen.value_or(0);
}

BoardT randomOpenBoard(int marks) {
    while (true) {
        BoardT board;
        for (int i = 0; i < marks; ++i) {
            const Positions empty = board.GetEmptyPositions();
            board.ApplyMove(rng::pick(empty), i % 2 ? BoardT::X : BoardT::O);
        }
        if (board.CheckWinner().mark == BoardT::EMPTY) return board;
    }
}

TEST(Search, GivesEveryCellTheScoreOfThePlainSearch) {
    rng::seed(1);
    std::set<float> seen;
    for (int marks = 0; marks <= BoardT::kCells; marks += marks == 0 ? 7 : 1) {
        const BoardT board = randomOpenBoard(marks);
        Ai ai;
        ai.SetDifficulty(marks < 18 ? Ai::HARD : Ai::IMPOSSIBLE);
        for (const auto [score, pos] : ai.MinMax(BoardT::X, board)) {
            ASSERT_EQ(score, plainScore(board, pos, 1, ai.maxDepth)) << marks << " marks";
            seen.insert(score);
        }
        EXPECT_EQ(ai.MakeMove(BoardT::X, board).has_value(), marks < BoardT::kCells);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({1.0f, -0.5f, 1.0f / 3, -0.25f, 0.0f}));
}

TEST(Search, ChoosesAmongAllEqualCellsButWinsBeforeItBlocks) {
    Ai ai;
    ai.SetDifficulty(Ai::EASY);
    BoardT board;
    std::set<int> chosen;
    for (int i = 0; i < 300; ++i) chosen.insert(BoardT::indexOf(*ai.MakeMove(BoardT::O, board)));
    EXPECT_EQ(chosen.size(), 25u);
    for (int y = 0; y < 3; ++y) {
        board.ApplyMove({0, y}, BoardT::X);
        board.ApplyMove({4, y}, BoardT::O);
    }
    EXPECT_EQ(ai.MakeMove(BoardT::O, board), (BoardPosition{4, 3}));
}

using TicTacToe = AppTest;

TEST_F(TicTacToe, GoodPlayWinsOrTiesAndBothCount) {
    std::set<Outcome> outcomes;
    int matches = 0;
    for (; matches < 40 && !(outcomes.contains(Outcome::Won) && outcomes.contains(Outcome::Tie)); ++matches) {
        app.open("TicTacToe");
        outcomes.insert(app.autoplay().value());
    }
    EXPECT_THAT(outcomes, testing::IsSupersetOf({Outcome::Won, Outcome::Tie}));
    EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_TicTacToe"), matches);
    EXPECT_EQ(platform::settings().getInt("TicTacToeTutorial"), 1);
}

TEST_F(TicTacToe, TapsOutOfTurnAreRefusedAndALostMatchCountsAsARound) {
    platform::settings().setInt("TicTacToeTutorial", 3);
    app.open("TicTacToe");
    const Ref<Game5TicTacToeBoard> game = findFirst<Game5TicTacToeBoard>();
    app.tap("Square-12");
    EXPECT_EQ(game->board.GetEmptyPositions().size(), 25u);

    // Taps the worst square, as fast as it can.
    for (int taps = 0; taps < 2000 && !game->isOver(); ++taps) {
        const auto moves = Ai{.maxDepth = 1}.MinMax(game->childMark(), game->board);
        app.tap(fmt::format("Square-{}", BoardT::indexOf(std::ranges::min(moves, {}, &Ai::Move::score).pos)));
        ASSERT_LE(std::abs(std::ssize(game->child.placed) - std::ssize(game->enemy.placed)), 1);
    }
    app.wait(4.1f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(game->child.placed.front()->face(), DinoFace::Sad);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(platform::settings().getInt("_GlobalCoinsScore"), 1);
}

TEST_F(TicTacToe, EachSideHasItsOwnPlacementSoundWhicheverMarkItHolds) {
    platform::settings().setInt("TicTacToeTutorial", 3);
    std::set<BoardT::eBoardMark> childMarks;
    for (int match = 0; match < 12 && childMarks.size() < 2; ++match) {
        app.open("TicTacToe");
        const Ref<Game5TicTacToeBoard> game = findFirst<Game5TicTacToeBoard>();
        childMarks.insert(game->childMark());
        for (int turn = 0; turn < 3 && !game->isOver(); ++turn) {
            ASSERT_TRUE(app.waitUntil([&] { return game->isChildsTurn() || game->isOver(); }, 10));
            if (game->isOver()) break;
            const std::vector<std::string> byComputer = app.sounds();
            app.tap(fmt::format("Square-{}", BoardT::indexOf(game->board.GetEmptyPositions().front())));
            const std::vector<std::string> byChild = app.sounds();
            EXPECT_THAT(byChild, testing::Contains("tic_tac_toe/player-move"));
            EXPECT_THAT(byChild, testing::Not(testing::Contains("tic_tac_toe/ai-move")));
            if (turn > 0 || game->childMark() == BoardT::O) {
                EXPECT_THAT(byComputer, testing::Contains("tic_tac_toe/ai-move"));
                EXPECT_THAT(byComputer, testing::Not(testing::Contains("tic_tac_toe/player-move")));
            }
        }
    }
    EXPECT_EQ(childMarks.size(), 2u);
}

}  // namespace
}  // namespace playnest::tic_tac_toe
