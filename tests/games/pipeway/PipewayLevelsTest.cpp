/*
 * Checks the baked levels together with the rules that judge them: the parser, the search over
 * slides, the walk along the pipe, the star rating and the flick test. Each level number is parsed
 * from its text, walked as drawn, then searched twice, once freely and once for the hinted pipe.
 * The remaining tests draw small boards in the same level format and pass them through the same
 * parser and walk, so a change to the format reaches them too.
 */
#include <fmt/format.h>

#include "AppTest.h"
#include "games/pipeway/Board.h"
#include "games/pipeway/PipewayLevel.h"
#include "games/pipeway/PipewaySearch.h"
#include "kit/play/LevelText.h"

namespace playnest::pipeway {
namespace {

/// The baked level, which the harness finds.
std::string sourceOf(int number) {
    return readLevel(levelPath(number));
}

PipeWalk walkOf(const Level& level) {
    // Stays at (-1, -1), off the board, when the map holds no start; with several starts the last
    // one would win.
    Cell start{-1};
    for (int index = 0; index < std::ssize(level.maps); ++index) {
        // The map is stored row by row: on a board of size 3, index 5 is cell (2, 1).
        if (level.maps[index].type == TileType::Start) start = {index % level.size, index / level.size};
    }
    // Null tells the walk that there is no pipe here. Level::at answers an empty tile beyond the
    // map as well, so the walk may step over the edge without a range check.
    return walkPipe(start, level.size, [&](Cell cell) -> const TileP* {
        const TileP& tile = level.at(cell);
        return tile.type == TileType::None ? nullptr : &tile;
    });
}

class EveryLevel : public AppTest, public testing::WithParamInterface<int> {};
class PipewayLevels : public AppTest {};

TEST_P(EveryLevel, IsUnsolvedSolvableWithinItsTargetAndHintedTrue) {
    std::string error;
    const auto level = parseLevel(sourceOf(GetParam()), &error);
    ASSERT_TRUE(level) << error;

    for (const TileType end : {TileType::Start, TileType::Goal}) {
        const auto ends = std::ranges::count_if(level->maps, [end](const TileP& tile) { return tile.type == end; });
        EXPECT_EQ(ends, 1);
        for (const TileP& tile : level->maps) {
            if (tile.type == end) {
                EXPECT_EQ(tile.paths.size(), 1u) << "a start or a goal has one opening";
            }
        }
    }
    EXPECT_FALSE(walkOf(*level).complete) << "solved already";

    const auto fewest = solve(*level);
    ASSERT_TRUE(fewest) << "no search found a whole pipe";
    // The target may be looser than the shortest solution, but never tighter, or three stars would
    // be out of reach.
    EXPECT_GE(level->targetMove, std::ssize(fewest->slides));
    // The second argument narrows the search to arrangements that lay this very path. A hint need
    // not be the shortest way, just one that the slides can reach.
    EXPECT_TRUE(solve(*level, &level->hintPath)) << "no arrangement that the slides reach lays the hinted pipe";
}

// Range leaves out its end, hence the + 1 that brings in the last level.
INSTANTIATE_TEST_SUITE_P(Pipeway, EveryLevel, testing::Range(1, kLevelCount + 1),
                         [](const auto& info) { return fmt::format("Level{:02}", info.param); });

TEST_F(PipewayLevels, GrowHarderFromOneSlideOnASmallBoard) {
    const auto first = parseLevel(sourceOf(1));
    const auto last = parseLevel(sourceOf(kLevelCount));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->size, 3);
    EXPECT_EQ(solve(*first)->slides.size(), 1u);
    EXPECT_GT(last->size, first->size);
    EXPECT_GT(solve(*last)->slides.size(), 5u);
}

TEST(PipewayLevelText, FaultsAreNamed) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"size 2\nboard\n  sr gl\n", "too few rows"},
        {"size 2\nboard\n  sr\n  .. ..\n", "no row of 2"},
        {"size 2\nboard\n  sx gl\n  .. ..\n", "'sx' is no cell"},
        {"size 2\nboard\n  srr gl\n  .. ..\n", "'srr' is no cell"},
        {"size 2\ntarget -1\n", "no count"},
        {"size 2\nhint 0,0 1\n", "'1' is no cell"},
        {"colour blue\n", "means nothing"},
        {"size 2\n", "no board"},
    };
    // Looks for the fault as a part of the message, so the wording around it is free to change.
    for (const auto& [text, fault] : cases) {
        std::string error;
        EXPECT_FALSE(parseLevel(text, &error)) << text;
        EXPECT_NE(error.find(fault), std::string::npos) << text << " gave " << error;
    }
}

TEST(PipewayLevelText, RowsAreWrittenFromTheTopAndShortMapsEndInEmptyCells) {
    const auto level = parseLevel("; a comment\nsize 2\ntarget 3\nboard\n  gd   tud*\n  su   ..\nhint 0,0 0,1\n");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->targetMove, 3);
    // The row drawn last is row 0: "su" is read as (0, 0) and "gd", drawn above it, as (0, 1).
    EXPECT_EQ(level->at({0, 0}).type, TileType::Start);
    EXPECT_EQ(level->at({0, 1}).type, TileType::Goal);
    EXPECT_TRUE(level->at({1, 1}).hasStar);
    EXPECT_EQ(level->at({1, 1}).paths, (std::vector<Path>{Path::Up, Path::Down}));
    EXPECT_EQ(level->at({5, 0}).type, TileType::None);
    EXPECT_EQ(level->hintPath, (std::vector<Cell>{{0, 0}, {0, 1}}));
}

/// A board drawn as the level files draw it, row 0 last.
Level board(std::string rows) {
    // The size is the number of line breaks, so every row needs its own, the last one included.
    const int size = static_cast<int>(std::ranges::count(rows, '\n'));
    auto level = parseLevel(fmt::format("size {}\nboard\n{}", size, rows));
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value; the
    // empty level below lets the test go on to fail.
    EXPECT_TRUE(level);
    return level.value_or(Level{});
}

TEST(PipewayWalk, NeedsTheGoalsOwnOpeningAndEndsInALoop) {
    EXPECT_TRUE(walkOf(board("  sr tlr gl\n  .. .. ..\n  .. .. ..\n")).complete);
    EXPECT_FALSE(walkOf(board("  sr tlr gu\n  .. .. ..\n  .. .. ..\n")).complete) << "the goal opens the other way";
    EXPECT_FALSE(walkOf(board("  sr tud gl\n  .. .. ..\n  .. .. ..\n")).complete) << "no opening faces back";

    // Through the cross, round the ring of bends, and into the cross again: the walk gives up instead of circling.
    const PipeWalk loop = walkOf(board("  .. fdr   fdl  ..\n  sr tudlr ful  ..\n  .. fur   .. ..\n  .. .. .. gl\n"));
    EXPECT_FALSE(loop.complete);
    // One more than the 16 cells of this board of size 4, so the walk has to stop soon after it
    // starts to repeat.
    EXPECT_LE(loop.cells.size(), 17u);
}

TEST(PipewayWalk, RecordsTheSideThatEachTileIsLeftBy) {
    // A T leaves by the last of its openings that is not the one the pipe came in by.
    const PipeWalk walk = walkOf(board("  .. gd  ..\n  sr tlru ..\n  .. ..  ..\n"));
    ASSERT_TRUE(walk.complete);
    // The pipe enters the T from the left; of left, right and up, the last that remains is up. The
    // goal is not left, so it adds no exit.
    EXPECT_EQ(walk.exits, (std::vector<Path>{Path::Right, Path::Up}));
}

TEST(PipewayStars, ComeFromTheTargetAndTheMoves) {
    // Target, moves, stars: one move over the target costs a star, two cost another, and the
    // rating stays at one from there.
    const std::vector<std::tuple<int, int, int>> cases{{3, 3, 3}, {3, 2, 3}, {3, 4, 2}, {3, 5, 1}, {0, 4, 1}};
    for (const auto& [target, moves, stars] : cases) {
        EXPECT_EQ(starsForMoves(target, moves), stars) << target << " for " << moves;
    }
}

TEST(PipewayRelease, SlidesOnlyAboveTheFlickSpeed) {
    // A hold of zero seconds gives no speed to compare, so it must not count as a flick, however
    // long the distance.
    const std::vector<std::tuple<float, double, bool>> cases{
        {10, 0.2, false},                    // 50 board units a second
        {10, 0.1, false},                    // exactly the threshold
        {10.5f, 0.1, true}, {30, 0, false},  // released in the frame that the drag began
        {0, 0.5, false},
    };
    for (const auto& [distance, held, flick] : cases) {
        EXPECT_EQ(isFlick(distance, held), flick) << distance << " in " << held;
    }
}

}  // namespace
}  // namespace playnest::pipeway
