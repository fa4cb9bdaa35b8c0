/*
 * Checks the ball puzzle twice: as bare logic on arrangements, and as a running game played with a
 * simulated finger. The logic tests list arrangements by brute force and hold them against what
 * `reachableCount`, `deal` and `solve` say. The game tests go through the fixture: `openLevel`
 * sets the static level number, opens the game and waits for the balls, and `carry` then moves
 * single balls. `solveLevel` joins the two halves, as it asks `solve` for a way from the dealt
 * balls to the picture and carries it out by finger. Since the level number is static, it outlives
 * a game, so it has to be set before each opening.
 */
#include "AppTest.h"
#include "games/colorballs/ColorballsGame.h"

namespace playnest::colorballs {
namespace {

// The result has a fixed size, so a level may list at most `kTubes` tubes. Places it does not fill
// stay 0.
std::array<int, kTubes> capacitiesOf(int level) {
    std::array<int, kTubes> sizes{};
    std::ranges::transform(ColorballsConfig::GetLevelTubes(level), sizes.begin(), capacityOf);
    return sizes;
}

/// Adds every way of stacking the balls that are left onto `some`.
void stackOn(const Arrangement& some, const std::vector<int>& left, std::set<Arrangement>& found) {
    // The set is what removes duplicates, because different orders of pushing can build the same
    // arrangement: ball 0 in tube 0 and ball 1 in tube 1 comes up once with ball 0 pushed first
    // and once with ball 1 first.
    if (left.empty()) found.insert(some);
    for (std::size_t next = 0; next < left.size(); ++next) {
        std::vector<int> rest = left;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(next));
        for (int tube = 0; tube < kTubes; ++tube) {
            // When balls are left but every tube is full, the branch ends here without adding
            // anything, so tubes that are too small give an empty set.
            if (some.isFull(tube)) continue;
            Arrangement more = some;
            more.push(tube, left[next]);
            stackOn(more, rest, found);
        }
    }
}

/// Every way of putting balls 0 to `count` - 1 in the tubes.
std::set<Arrangement> everyArrangement(int count, const std::array<int, kTubes>& capacities) {
    std::vector<int> balls(count);
    for (int ball = 0; ball < count; ++ball) balls[ball] = ball;
    std::set<Arrangement> found;
    stackOn(Arrangement(capacities), balls, found);
    return found;
}

// Moves can be undone, so every deal can be turned into every picture exactly when all arrangements are linked.
TEST(ColorballsPuzzle, InEveryLevelEachArrangementCanBeMovedToEachOther) {
    for (int level = 1; level <= ColorballsConfig::kLevels; ++level) {
        const std::array<int, kTubes> capacities = capacitiesOf(level);
        const std::set<Arrangement> all = everyArrangement(ColorballsConfig::ballsOf(level), capacities);
        // Guards the next line, which reads the first element, and makes sure there is something
        // to link: with a single arrangement the count would match without any move.
        ASSERT_GT(all.size(), 1u) << "level " << level;
        EXPECT_EQ(reachableCount(*all.begin()), static_cast<int>(all.size())) << "level " << level;
    }
}

TEST(ColorballsPuzzle, TooSmallTubesAreFoundAndNoDealHangs) {
    std::array<int, kTubes> order{0, 1, 2};
    // The tubes have 2 + 2 + 0 = 4 places for 5 balls, so no deal exists, and `deal` has to come
    // back empty instead of searching on.
    EXPECT_FALSE(deal(5, {2, 2, 0}, order));
    const std::optional<Arrangement> full = deal(4, {2, 2, 0}, order);
    ASSERT_TRUE(full);
    // Each tube is full, so nothing can move: no other deal can be reached.
    EXPECT_EQ(reachableCount(*full), 1);
    // Holds the same four balls in the same full tubes, stacked 1, 0 and 2, 3 from the bottom. It
    // has to differ from the deal, because a way from an arrangement to itself does exist and is
    // empty.
    Arrangement other(full->capacities());
    for (const int ball : {1, 0}) other.push(0, ball);
    for (const int ball : {2, 3}) other.push(1, ball);
    ASSERT_NE(other, *full);
    EXPECT_FALSE(solve(*full, other));
}

TEST(ColorballsPuzzle, TheWayFoundIsShortAndLegal) {
    // Tube 0 holds 0, 1, 2 from the bottom. Ball 2 goes to tube 2 and then ball 1 to tube 1, which
    // leaves one ball in each tube. Two balls have to leave tube 0, so no way can be shorter than
    // two moves.
    Arrangement from({3, 3, 2});
    for (const int ball : {0, 1, 2}) from.push(0, ball);
    Arrangement to = from;
    to.apply({0, 2});
    to.apply({0, 1});
    const auto way = solve(from, to);
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 2u);
    for (const Move move : *way) {
        // `from` advances with each move, so every move is judged against the position it is
        // really made in.
        ASSERT_TRUE(from.canMove(move));
        from.apply(move);
    }
    EXPECT_EQ(from, to);
    // An empty way means that nothing needs to be done. That is a different answer from no way at
    // all, which the test above expects as an empty optional.
    EXPECT_EQ(solve(to, to)->size(), 0u);
}

}  // namespace
}  // namespace playnest::colorballs

namespace playnest::colorballs {
namespace {

using testing::HasSubstr;

struct Colorballs : AppTest {
    /// Opens a level, and waits until its balls have popped in.
    void openLevel(int level) {
        // Has to come before the opening, because the game that opens takes its level from here.
        ColorballsGame::levelNum = level;
        app.open("Colorballs");
        game = findFirst<ColorballsGame>();
        ASSERT_TRUE(app.waitUntil([&] { return std::ranges::all_of(game->balls, grown); }, 6));
    }

    static bool grown(const Ref<ColorballsBall>& ball) { return ball->scale().x == 1; }

    Ref<ColorballsBall> top(int tube) const { return game->topBall(tube); }

    static Vec2 pixel(Vec2 point) { return mainCamera().worldToScreen(point); }
    static Vec2 above(const ColorballsTube& tube) { return {tube.x(), tube.slotY(5)}; }

    /// Takes a ball up out of its tube and over another, down to the other's free slot, and lets go.
    void carry(const ColorballsBall& ball, const ColorballsTube& to, float settleSeconds = 1) {
        const ColorballsTube& from = *game->allTubes[ball.tubeNo];
        app.down(pixel(ball.position()));
        // The number of balls in a tube is also the index of its free slot, as slots count from 0:
        // with 2 balls, slots 0 and 1 are taken and slot 2 is free.
        for (const Vec2 point : {above(from), above(to), Vec2{to.x(), to.slotY(to.currentNumChildren)}}) {
            app.move(pixel(point));
            app.wait(0.1f);
        }
        app.up();
        app.wait(settleSeconds);
    }

    /// Ends as the last ball is let go.
    void solveLevel() {
        const auto way = solve(game->arrangement(), game->target());
        ASSERT_TRUE(way);
        // The way names tubes, not balls, so the top ball is looked up afresh before each move.
        // The last move waits 0 seconds, which lets a caller measure time from the release that
        // solves the level.
        for (const Move move : *way) carry(*top(move.from), *game->allTubes[move.to], move == way->back() ? 0 : 1);
        ASSERT_TRUE(game->levelSolved());
    }

    // Looks the game up anew rather than through `game`, which is empty in a test that does not
    // call `openLevel`.
    std::string caption() const { return findFirst<ColorballsGame>()->levelText->text; }

    Ref<ColorballsGame> game;
};

// Once pause and "Play" woke the balls of a solved level, moving one out and back solved it again and skipped a level.
TEST_F(Colorballs, ASolvedLevelStaysSolvedThroughPauseAndPlayAndTheNextOneFollows) {
    openLevel(3);
    EXPECT_EQ(caption(), "Level:3");
    solveLevel();
    // The number moves on at the moment of solving, while the caption follows only when the next
    // level opens.
    EXPECT_EQ(ColorballsGame::levelNum, 4);
    app.tap("PauseButton");
    app.wait(1);
    app.tap("Play");
    EXPECT_TRUE(std::ranges::none_of(game->balls, &ColorballsBall::pickable));
    const Ref<ColorballsBall> ball = top(game->balls.front()->tubeNo);
    // Kept before the first carry, because a ball's `tubeNo` changes when it lands in another
    // tube.
    const Ref<ColorballsTube> home = game->allTubes[ball->tubeNo];
    carry(*ball, *game->allTubes[(ball->tubeNo + 1) % kTubes]);
    carry(*ball, *home);
    // Had the ball gone out and back, the level would have been solved a second time and the
    // number would be 5.
    EXPECT_EQ(ColorballsGame::levelNum, 4);
    EXPECT_TRUE(game->IsSolved());

    app.wait(6);
    EXPECT_EQ(caption(), "Level:4");
    EXPECT_FALSE(app.endPanel());
}

TEST_F(Colorballs, TheEighthLevelEndsOnTheStarsAndTheNextRoundBeginsAtTheFirst) {
    openLevel(8);
    solveLevel();
    // The two waits bracket the end panel: it has to appear between 5.9 and 6.1 seconds after the
    // last ball is let go.
    app.wait(5.9f);
    EXPECT_FALSE(app.endPanel());
    app.wait(0.2f);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    // After the last level the number goes to 0, not 9, and the replay turns that 0 into level 1.
    EXPECT_EQ(ColorballsGame::levelNum, 0);
    app.wait(2);
    app.tap("Replay");
    app.wait(0.1f);
    EXPECT_EQ(caption(), "Level:1");
}

TEST_F(Colorballs, OnlyTopBallsMoveAndABallLetGoElsewhereGoesHome) {
    // Opens the game by hand, since `openLevel` would return only after the balls have popped in,
    // too late for the check that none can be picked up yet.
    ColorballsGame::levelNum = 2;
    app.open("Colorballs");
    game = findFirst<ColorballsGame>();
    EXPECT_TRUE(std::ranges::none_of(game->balls, &ColorballsBall::pickable)) << "before they have popped in";
    openLevel(2);
    for (const Ref<ColorballsBall>& ball : game->balls) EXPECT_EQ(ball->pickable(), ball == top(ball->tubeNo));

    const Arrangement dealt = game->arrangement();
    const Move move = dealt.moves().front();
    const Ref<ColorballsBall> ball = top(move.from);
    const Vec2 home = ball->position();
    carry(*ball, *game->allTubes[move.from]);
    app.drag(pixel(ball->position()), pixel(above(*game->allTubes[move.to])));
    app.wait(1);
    EXPECT_EQ(game->arrangement(), dealt) << "its own tube and the air are no moves";
    EXPECT_EQ(ball->position(), home);

    // Read before the move, which changes `posNo`. A ball at position 2 gives 1, and its old tube
    // keeps 1 + 1 = 2 balls. A ball at position 0 gives -1: the tube is left empty and has no top
    // ball to ask about.
    const int below = ball->posNo - 1;
    carry(*ball, *game->allTubes[move.to]);
    Arrangement moved = dealt;
    moved.apply(move);
    EXPECT_EQ(game->arrangement(), moved);
    // `dealt` still describes the tubes before the move, so the other tube's old size is the slot
    // the ball has landed in.
    EXPECT_EQ(ball->posNo, static_cast<int>(dealt.tube(move.to).size()));
    EXPECT_EQ(game->allTubes[move.from]->currentNumChildren, below + 1);
    if (below >= 0) {
        EXPECT_TRUE(top(move.from)->pickable());
    }
}

TEST_F(Colorballs, ABallDraggedStraightAcrossGoesIntoTheOtherTube) {
    openLevel(6);
    // Stops early once the level is solved, because the balls of a solved level can no longer be
    // picked up.
    for (int tries = 0; tries < 4 && !game->levelSolved(); ++tries) {
        // Now one way, now the other, across the middle tube or into it.
        const std::vector<Move> moves = game->arrangement().moves();
        const Move move = tries % 2 == 0 ? moves.front() : moves.back();
        const Ref<ColorballsBall> ball = top(move.from);
        const ColorballsTube& to = *game->allTubes[move.to];
        // Unlike `carry`, this does not lift the ball out first: the finger runs in one straight
        // line to the free slot.
        app.drag(pixel(ball->position()), pixel({to.x(), to.slotY(to.currentNumChildren)}), 0.8f);
        app.wait(1);
        ASSERT_EQ(ball->tubeNo, move.to) << "from " << move.from;
    }
}

TEST_F(Colorballs, APauseDuringADragSendsTheBallHomeAndPlayLetsItMoveAgain) {
    openLevel(1);
    const Move move = game->arrangement().moves().front();
    const Ref<ColorballsBall> ball = top(move.from);
    const Vec2 home = ball->position();
    app.down(pixel(ball->position()));
    app.move(pixel(above(*game->allTubes[move.from])));
    // The finger is still down when the pause begins and lifts only during it, so the ball's way
    // home must not depend on a release seen in play.
    app.back();
    app.up();
    app.wait(1);
    app.tap("Play");
    app.wait(1);
    EXPECT_EQ(ball->position(), home);
    carry(*ball, *game->allTubes[move.to]);
    EXPECT_EQ(ball->tubeNo, move.to);
}

TEST_F(Colorballs, FreshDealsNeverStandAsInThePicture) {
    for (int level = 1; level <= ColorballsConfig::kLevels; ++level) {
        // Several visits to each level, because a single deal could differ from the picture by
        // luck.
        for (int visit = 0; visit < 4; ++visit) {
            ColorballsGame::levelNum = level;
            app.open("Colorballs");
            const Ref<ColorballsGame> dealt = findFirst<ColorballsGame>();
            EXPECT_NE(dealt->arrangement(), dealt->target()) << "level " << level;
            EXPECT_EQ(dealt->arrangement().ballCount(), ColorballsConfig::ballsOf(level));
        }
    }
}

TEST_F(Colorballs, ALevelOutsideTheTableIsReportedAndTheFirstIsPlayed) {
    ColorballsGame::levelNum = 12;
    app.open("Colorballs");
    // Expects exactly one error, so a second report of the same level would fail as well.
    EXPECT_THAT(logging::takeErrors(), testing::ElementsAre(HasSubstr("Colorballs has no level 12")));
    EXPECT_EQ(caption(), "Level:1");
    EXPECT_EQ(app.autoplay(), Outcome::Won);
}

}  // namespace
}  // namespace playnest::colorballs
