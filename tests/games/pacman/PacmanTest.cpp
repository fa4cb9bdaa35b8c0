/*
 * Drives the maze game through simulated touches and a stepped clock, then checks the positions,
 * lives, panels and events that result. Most tests go through a shared fixture: opening a stage
 * finds the running game and its dinosaur, swipes steer it, and things dropped onto or beside it
 * are live at once, so a hit, a meal or a shield can be timed to a fraction of a second. Opening
 * must come first, since the other helpers read the game and the player it finds.
 */
#include "AppTest.h"
#include "games/InView.h"
#include "games/pacman/PacmanGame.h"

namespace playnest::pacman {
namespace {

constexpr Vec2 kSwipeStart{540, 1000};

struct Pacman : AppTest {
    /// Opens a stage, past the help panel, and waits for the dinosaur.
    void open(int level) {
        app.open("Pacman", level);
        game = findFirst<PacmanGame>();
        player = game->player;
        // The panel shows only once in a run, so whether it is up here depends on what was opened
        // before. While it is up, time stands still and the dinosaur would never become active.
        if (game->Help->active()) game->Help->close();
        ASSERT_TRUE(app.waitUntil([&] { return player->isActive; }, 1.1f));
    }

    // Sixty along one axis is well past the threshold of about twenty. The swipe has a touch
    // number of its own, so it can be made while another finger rests on the screen.
    void swipe(Direction direction) {
        app.down(kSwipeStart, 1);
        app.move(kSwipeStart + vectorOf(direction) * 60.0f, 1);
        app.up(1);
    }

    /// Where the dinosaur stands, in tiles from its start.
    Vec2 walked() const { return glm::round((player->position() - game->stage->playerTile->position()) / kBlockSize); }

    /// A thing that is live at once, so many tiles to the right of the dinosaur.
    Object& drop(const Template& prefab, float tiles = 0) {
        // Enabling the collider here skips the delay and blinking that a thing on a stage goes
        // through before it can be felt.
        Object& thing = instantiate(prefab, game, player->position() + Vec2(tiles * kBlockSize, 0));
        thing.get<Collider>()->setEnabled(true);
        return thing.setName(prefab.name);
    }

    Object& dropEnemy(float tiles = 0) { return drop(game->stage->enemyPrefabs[0], tiles); }

    /// Runs on until the stage is that many seconds old.
    void until(float seconds) { app.wait(seconds - game->inGameTimer->measuredTime); }

    Ref<PacmanGame> game;
    Ref<PacmanPlayer> player;
};

TEST(PacmanSwipe, NeedsMoreThanTwentyPixelsMostlyAlongOneAxis) {
    // The edges: exactly 20 is too short, a tie such as (-30, 30) has no main axis, and (29, -30)
    // goes down by a lead of one.
    const std::pair<Vec2, std::optional<Direction>> kCases[] = {
        {{-25, 10}, Direction::Left}, {{21, 0}, Direction::Right}, {{5, 30}, Direction::Up},
        {{29, -30}, Direction::Down}, {{-20, 0}, std::nullopt},    {{-30, 30}, std::nullopt}};
    for (const auto& [way, direction] : kCases)
        EXPECT_EQ(swipeDirection(way, PacmanGame::SWIPE_THRESHOLD), direction) << way.x << "," << way.y;
}

/// Where the screen's height bounds the maze, its far hedge reaches up to the top bar: no room is lost under the bar.
TEST_F(Pacman, TheNearHedgeIsWholeAndTheFarOneClearOfTheTopBarOnEveryShape) {
    constexpr float kMostRoomLost = 6;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        for (int level = 1; level <= kStageCount; ++level) {
            app.open("Pacman", level);
            app.wait(0.1f);
            const Object& hedges = *findObject("Garden")->find("Hedges");
            const Rect rect = in_view::rectOf(hedges);
            EXPECT_GE(rect.min.y, -0.5f) << "level " << level;
            EXPECT_TRUE(in_view::isBelowTopBar(hedges)) << "level " << level;
            // A maze as wide as the screen is bounded by its width and may leave room under the
            // bar, so only a narrower one is held to the limit.
            const bool heightBound = rect.max.x - rect.min.x < screen::kWidth;
            if (heightBound) {
                EXPECT_LT(in_view::topBarEdge() - rect.max.y, kMostRoomLost) << "level " << level;
            }
        }
    }
}

TEST_F(Pacman, EveryMazeHasOneStartAndTenMeatsAndBadFilesAreReported) {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        std::string found;
        for (const auto& row : loadMaze(stage).cells) {
            for (const auto& cell : row) {
                if (cell && cell->content == Content::Meat) found += std::to_string(cell->meatOrder);
                if (cell && cell->content == Content::Player) found += '@';
            }
        }
        // '@' sorts after the digits, so the comparison proves one start and each order from 0 to
        // 9 exactly once: a second 3 in place of the 7 would give "0123345689@".
        std::ranges::sort(found);
        EXPECT_EQ(found, "0123456789@") << "stage " << stage;
    }
    for (const char* bad : {"#x#", "###\n##", "a dragon", "a rock at noon"}) {
        parseMaze(bad);
        EXPECT_EQ(logging::takeErrors().size(), 1u) << bad;
    }
}

TEST_F(Pacman, TheStageWaitsForTheHelpPanelWhichShowsOnceInARun) {
    app.open("Pacman", 1);
    // With the time scale at 0, neither these seconds nor the swipe may bring up the stage;
    // closing the panel does.
    app.wait(3);
    swipe(Direction::Right);
    ASSERT_FALSE(findObject("Stage"));
    EXPECT_EQ(timeScale(), 0);
    app.tap(findFirst<HelpPanel>()->HelpPanelClose->name());
    EXPECT_TRUE(findObject("Stage"));
    EXPECT_EQ(timeScale(), 1);

    app.open("Pacman", 1);
    EXPECT_TRUE(findObject("Stage"));
}

TEST_F(Pacman, ASwipeInTheDinosaursFirstFrameWalksFromTheStartTile) {
    open(1);
    player->SetDirection(Direction::Right);
    app.wait(2);
    EXPECT_EQ(walked(), Vec2(4, 0));
}

TEST_F(Pacman, ItStopsAtHedgesAndCrossingsAndASidewaysSwipeHaltsItInACorridor) {
    open(1);
    app.down({50, 50});  // A resting finger.
    swipe(Direction::Left);
    app.wait(1);
    EXPECT_EQ(walked(), Vec2(0, 0));
    // The hedge keeps it on its tile, yet it still turns to face the way of the swipe.
    EXPECT_EQ(player->scale().x, -1);

    swipe(Direction::Up);
    app.wait(2);
    EXPECT_EQ(walked(), Vec2(0, 3)) << "the crossing";

    swipe(Direction::Right);
    // Swiping up while it walks right, where no way leads up, halts it after one tile: from (0, 3)
    // to (1, 3).
    swipe(Direction::Up);
    app.wait(2);
    EXPECT_EQ(walked(), Vec2(1, 3));
}

TEST_F(Pacman, ARockBlocksFromItsFirstBlinkAndIsLongerSeenThanFelt) {
    open(4);  // A rock lies three tiles above the start, "at 1 for 6".
    const Ref<PacmanRock> rock = findAll<PacmanRock>().back();
    swipe(Direction::Up);
    // Starting at 1 for 6 seconds, the rock blocks until 7: at 6.8 the dinosaur is still held on
    // the tile below it, at 7.1 it can walk on. The image outlasts that by some two and a half
    // seconds.
    until(6.8f);
    swipe(Direction::Up);
    EXPECT_FALSE(player->isMoving);
    EXPECT_EQ(walked(), Vec2(0, 2));
    until(7.1f);
    swipe(Direction::Up);
    EXPECT_TRUE(player->isMoving);
    until(9.4f);
    EXPECT_TRUE(rock->image->active());
    until(9.7f);
    EXPECT_FALSE(rock->image->active());
}

TEST_F(Pacman, AThingIsLiveOnlyAfterItsBlinkingAndForItsLifetime) {
    open(1);
    auto& bomb = instantiate<PacmanBomb>(game->stage->bombObstaclePrefab, game, Vec2(9));
    bomb.Activate(1, 3);
    // Each wait adds to the last, so the checks fall at 0.9, 3.4, 3.6, 6.4 and 6.6 seconds. The
    // bomb appears after its delay of 1, goes live near 3.5 and is gone 3 seconds later.
    for (const auto& [wait, seen, live] : {std::tuple{0.9f, false, false},
                                           {2.5f, true, false},
                                           {0.2f, true, true},
                                           {2.8f, true, true},
                                           {0.2f, false, false}}) {
        app.wait(wait);
        EXPECT_EQ(bomb.image->active(), seen);
        EXPECT_EQ(bomb.isActive(), live);
    }
}

TEST_F(Pacman, TheFirstHitSparesItForTwoSecondsAndTheSecondLoses) {
    open(1);
    const Ref<Object> enemy = dropEnemy();
    app.wait(0.5f);
    EXPECT_FALSE(player->playerSprite->active());
    // This bomb touches the dinosaur while it is spared: at 1.9 seconds one life is still left,
    // and once the two seconds are over the bomb takes it.
    drop(game->stage->bombObstaclePrefab);
    app.wait(1.4f);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(player->playerSprite->active());
    EXPECT_EQ(game->lives, 1);
    app.wait(1.3f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_FALSE(player->playerSprite->active());
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(Pacman, ASecondShieldRestartsTheTenSeconds) {
    open(1);
    drop(game->stage->shieldObstacle);
    app.wait(6);
    drop(game->stage->shieldObstacle);
    // That is 15.5 seconds after the first shield but 9.5 after the second, so the enemy and the
    // bomb are harmless only if the ten seconds began anew.
    app.wait(9.5f);
    const Ref<Object> enemy = dropEnemy();
    drop(game->stage->bombObstaclePrefab);
    app.wait(2);
    EXPECT_EQ(game->lives, 2);
    EXPECT_TRUE(enemy);
    dropEnemy();
    app.frames(2);
    EXPECT_EQ(game->lives, 1);
}

TEST_F(Pacman, ABlastRemovesNearWanderersAndTheDinosaurFeelsNothingMeanwhile) {
    open(1);
    // The blast's reach lies between these two distances.
    const Ref<Object> near = dropEnemy(2), far = dropEnemy(4);
    drop(game->stage->bombPlayerPrefab);
    app.wait(0.1f);
    // Dropped during the blast, the meat must not count, just as no hit may cost a life.
    drop(game->stage->meatPrefab);
    app.wait(2);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_EQ(game->lives, 2);
    EXPECT_EQ(game->meatCompleted, 0);
}

TEST_F(Pacman, OfTheLastMeatAndTheLastHitInOneStepTheFirstStands) {
    for (const bool meatFirst : {true, false}) {
        open(1);
        game->meatCompleted = 9;
        // The game and the player each hold a count of lives, so both are set. With nine meats
        // eaten, one more wins and one hit loses, and the order of dropping decides.
        game->lives = player->lives = 1;
        if (meatFirst) drop(game->stage->meatPrefab);
        dropEnemy();
        if (!meatFirst) drop(game->stage->meatPrefab);
        app.wait(7);
        EXPECT_EQ(app.endPanel(), meatFirst ? Outcome::Won : Outcome::Failed);
        EXPECT_EQ(player->playerSprite->active(), meatFirst);
        EXPECT_FALSE(player->col->enabled());
    }
    // Events add up over both rounds: one win and one loss, with no second outcome from the thing
    // that came too late.
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(Pacman, TheTimeIncludesTheCelebrationAndNextWrapsAfterTheLastStage) {
    open(kStageCount);
    game->meatCompleted = 9;
    drop(game->stage->meatPrefab);
    app.wait(9);
    // The last meat is eaten almost as soon as the stage starts, so nearly all of these 7 seconds
    // are the celebration.
    EXPECT_NEAR(game->EndGame->get<UIEndGamePanel>()->FinalStageTime, 7, 0.15f);
    app.tap("Next");
    app.frames(2);
    // Next opens another game, so it is looked up afresh instead of through the fixture's
    // reference.
    EXPECT_EQ(findFirst<PacmanGame>()->StageIndex, 1);
}

}  // namespace
}  // namespace playnest::pacman
