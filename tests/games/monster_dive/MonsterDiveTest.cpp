/*
 * Puts the dinosaur on bubbles or next to the monster by setting positions, so that scoring,
 * knocks, losing and the end panel can be tested without steering. open() turns the monster off
 * unless told otherwise, which keeps stray touches out of the bubble tests, and monsterMeetsDino()
 * turns it on again for one planned touch. Each position is followed by two frames in which the
 * game can notice the contact. The real controls are tested through tapAt(), which presses at a
 * share of the screen height.
 */
#include "AppTest.h"
#include "games/monster_dive/MonsterDiveGame.h"

namespace playnest::monster_dive {
namespace {

struct MonsterDive : AppTest {
    void open(bool withMonster = false) {
        app.open("MonsterDive");
        game = findFirst<MonsterDiveGame>();
        dino = game->Player;
        monster = game->Enemy;
        if (!withMonster) monster->setActive(false);
    }

    /// Swims the dinosaur straight onto every bubble of the group on the screen, once it has one.
    void popGroup() {
        // A group can exist before it has counted its bubbles, so both are waited for.
        ASSERT_TRUE(
            app.waitUntil([&] { return game->CurrentBubbleGroup && game->CurrentBubbleGroup->bubbleCount > 0; }, 3));
        // The bubbles grow in one after another.
        app.wait(1.5f);
        for (const Ref<MonsterDiveBubble>& bubble : game->CurrentBubbleGroup->Bubbles) {
            dino->setPosition(bubble->position());
            app.frames(2);
        }
    }

    /// Holds the monster still, just below or above the dinosaur.
    void monsterMeetsDino(bool fromAbove) {
        monster->setActive(true);
        killTweens(monster);
        // The direction is the dinosaur's: from above, the monster is placed 0.6 below it, and
        // from below, 0.6 over it.
        monster->setPosition(dino->position() + Vec2{0, fromAbove ? -0.6f : 0.6f});
        app.frames(2);
    }

    void tapAt(float share) { app.tap({200, share * screen::height()}); }

    Ref<MonsterDiveGame> game;
    Ref<MonsterDivePlayer> dino;
    Ref<MonsterDiveEnemy> monster;
};

TEST_F(MonsterDive, TheGroupThatPassesTheTargetRaisesItAndEndsTheRound) {
    open();
    // Copied out first, because the next line replaces the list that holds it. With one template
    // left, every group is the same.
    const Template ring = game->BubbleGroups.front();
    game->BubbleGroups = {ring};
    for (int group = 1; group <= 4; ++group) popGroup();
    // Each ring adds 12, so four make 48, still short of 50. The fifth makes 60, and the target
    // moves up to that sum so the whole group counts.
    EXPECT_EQ(game->BubbleScore, 48);
    EXPECT_EQ(game->BubbleTarget, 50);
    EXPECT_FALSE(game->isOver());
    popGroup();
    EXPECT_EQ(game->BubbleTarget, 60);
    EXPECT_EQ(game->BubbleScore, 60);
    EXPECT_EQ(game->outcome(), Outcome::Won);
}

TEST_F(MonsterDive, AGroupOfMoreThanTheTargetRaisesItAtOnce) {
    open();
    const Template ring = game->BubbleGroups.front();
    game->BubbleGroups = {{"FiveRings", [ring](Object& object) {
                               object.add<MonsterDiveBubbleGroup>();
                               for (int i = 0; i < 5; ++i) instantiate(ring, object);
                           }}};
    ASSERT_TRUE(app.waitUntil([&] { return game->CurrentBubbleGroup.get() != nullptr; }, 2));
    // Five rings of 12 hold 60 bubbles, more than the target of 50, so it is raised when the group
    // appears, before a single one is popped.
    EXPECT_EQ(game->BubbleTarget, 60);
}

TEST_F(MonsterDive, AFirstTouchSendsTheDinosaurUpOrDownAndHoldsItForASecond) {
    for (const bool fromAbove : {true, false}) {
        SCOPED_TRACE(fromAbove ? "from above" : "from below");
        restart();
        open();
        const Vec2 start = dino->position();
        dino->setPosition({1, 0});
        monsterMeetsDino(fromAbove);
        EXPECT_EQ(dino->GetLivesCount(), 1);
        EXPECT_FALSE(dino->canHit);
        // Off again, so that it cannot touch the dinosaur a second time while the knock is
        // followed.
        monster->setActive(false);
        app.wait(0.5f);
        EXPECT_NEAR(dino->x(), start.x, 0.01f);
        // A touch from above sends it back to its starting height, one from below down to 0.5
        // above minus the camera size.
        EXPECT_NEAR(dino->y(), fromAbove ? start.y : 0.5f - mainCamera().size, 0.01f);
        const Vec2 knockedTo = dino->position();
        tapAt(0.5f);
        app.wait(0.3f);
        // About 0.8 s after the touch the press made at 0.5 s has still had no effect. By 1.1 s
        // the dinosaur can be hit and steered again.
        EXPECT_EQ(dino->position(), knockedTo);
        app.wait(0.3f);
        EXPECT_TRUE(dino->canHit);
        tapAt(0.5f);
        app.wait(0.7f);
        EXPECT_NE(dino->position(), knockedTo);
    }
}

TEST_F(MonsterDive, TheSecondTouchLoses) {
    open();
    dino->setPosition({1, 0});
    monsterMeetsDino(true);
    // The second touch counts only once canHit is back, which the test above finds about 1.1 s
    // after the first.
    app.wait(1.5f);
    dino->setPosition({-1, 0});
    monsterMeetsDino(false);
    EXPECT_EQ(dino->GetLivesCount(), 0);
    // It tumbles off towards the side it was on, and the dinosaur pops nothing on the way.
    app.wait(1.6f);
    // The second touch was at x = -1, so it ends at the negative side's kDeathX.
    EXPECT_NEAR(dino->x(), -MonsterDivePlayer::kDeathX, 0.01f);
    EXPECT_FALSE(app.endPanel());
    app.wait(0.5f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(MonsterDive, AWinWithoutATouchHasThreeStarsAndAfterOneTwo) {
    for (const int lives : {2, 1}) {
        restart();
        open();
        // Set directly in place of a real touch: 2 lives stand for an untouched round and 1 for a
        // round with one touch.
        dino->LivesCount = lives;
        while (!game->isOver()) popGroup();
        app.wait(6);
        EXPECT_FALSE(app.endPanel());
        app.wait(4);
        ASSERT_EQ(app.endPanel(), Outcome::Won);
        // Gives the stars time to fill in before they are counted. Lives left plus one is the
        // number expected, so 2 lives give 3.
        app.wait(2);
        EXPECT_EQ(std::ranges::count_if(game->EndGame->Stars,
                                        [](const Ref<Sprite>& star) { return star->spriteName() == "ui/star"; }),
                  lives + 1);
    }
}

TEST_F(MonsterDive, OnlyAPressUpToTheTopBandWhileTimeRunsMovesTheDinosaur) {
    open();
    app.wait(1);
    const Vec3 start = dino->TargetPosition;
    // The limit lies between these two presses: 0.86 of the height is refused and 0.85 still moves
    // the target.
    tapAt(0.86f);
    EXPECT_EQ(dino->TargetPosition, start);
    tapAt(0.85f);
    EXPECT_NE(dino->TargetPosition, start);
    const Vec3 moved = dino->TargetPosition;
    app.tap("PauseButton");
    app.wait(1);
    app.tap({100, 0.2f * screen::height()});
    EXPECT_EQ(dino->TargetPosition, moved);
}

}  // namespace
}  // namespace playnest::monster_dive
