/*
 * Drives tweens, coroutine sequences and animator clips through a small scene and checks the state
 * they reach after a known time. SetUp gives the MotionTest cases a plain object to move and a
 * Counter whose coroutines leave a trace in its count. The cases advance the scene with wait() and
 * frames(), so a change made between two such calls falls between frames. The expected values rest
 * on 60 frames a second, and several cases pin the very frame on which a motion ends.
 */
#include "engine/EngineTest.h"

namespace playnest {
namespace {

// The increments differ in size (1, 10, 100), so the total alone tells which stretches of code
// ran.
struct Counter : Component {
    int count = 0;

    Sequence countAfter(float delay) {
        co_await seconds(delay);
        ++count;
    }

    Sequence stopItself() {
        co_await countAfter(0.5f);
        // Stopping takes effect at the next suspension: the 10 below is still added, the 100 after
        // nextFrame() is not.
        stop("self");
        count += 10;
        co_await nextFrame();
        count += 100;
    }

    Sequence countAfterMoving() {
        co_await tween().moveX(1, 0.5f);
        ++count;
    }
};

struct MotionTest : EngineTest {
    void SetUp() override {
        // The base must go first, since root() is used right after it.
        EngineTest::SetUp();
        thing = root().addChild("thing");
        counter = root().addChild("counter").add<Counter>();
    }
    Ref<Object> thing;
    Ref<Counter> counter;
};

TEST(Ease, CurvesHaveTheirStandardValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutExpo, 0.5f, 0.9688f},     {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutExpo, 1, 1}};
    for (const auto& [curve, t, value] : cases) EXPECT_NEAR(eased(curve, t), value, 1e-3) << static_cast<int>(curve);
}

TEST_F(MotionTest, ATweenReadsItsStartAfterItsDelayAndChainsWithoutLosingFrames) {
    // The start is read when the delay ends, so x runs from the 6 set below and not from 0: half
    // way it is 6 + 4 / 2 = 8. It also runs on while the object is inactive.
    tween(thing).moveX(10, 1).ease(Ease::Linear).delay(0.5f).then([&] { tween(thing).moveY(4, 0.5f); });
    wait(0.25f);
    thing->setPosition({6, 1}).setActive(false);
    wait(0.75f);
    EXPECT_THAT(thing->position(), IsAt(8, 1));
    // Half a second of moveX and half a second of the chained moveY make 60 frames. A frame lost
    // at the handover would leave the tween alive after the 60th.
    frames(59);
    EXPECT_TRUE(isTweening(thing));
    frames(1);
    EXPECT_FALSE(isTweening(thing));
    EXPECT_EQ(thing->position(), Vec2(10, 4));
}

TEST_F(MotionTest, TheLaterTweenWinsAndAWaitPinsNothing) {
    tween(thing).moveX(5, 1);
    tween(thing).moveX(-5, 1);
    // This outlasts both moves, so it is still running when x is set to 3 and must leave that
    // value alone.
    tween(thing).wait(2);
    wait(1);
    EXPECT_EQ(thing->x(), -5);
    thing->setX(3);
    frames(1);
    EXPECT_EQ(thing->x(), 3);
}

TEST_F(MotionTest, DepthTweensOnItsOwnAxisOrWithTheOtherTwo) {
    thing->setPosition3({1, 2, 3});
    tween(thing).moveZ(-7, 1).ease(Ease::Linear);
    tween(thing).moveX(5, 1).ease(Ease::Linear);
    wait(0.5f);
    // Half way from 3 to -7 is -2, while x goes from 1 to 3 on its own tween.
    EXPECT_NEAR(thing->z(), -2, 1e-3f);
    EXPECT_THAT(thing->position(), IsAt(3, 2));
    wait(0.5f);
    EXPECT_EQ(thing->pose().origin, Vec3(5, 2, -7));

    tween(thing).move3({0, 0, 10}, 0.5f).then([&] { tween(thing).moveZ(0, 0); });
    wait(0.25f);
    EXPECT_GT(thing->z(), 1);
    EXPECT_LT(thing->y(), 2);
    wait(0.25f);
    frames(1);
    EXPECT_EQ(thing->pose().origin, Vec3(0));
}

TEST_F(MotionTest, KillingDropsCallbacksAndSparesChildren) {
    Object& child = thing->addChild("child");
    // Killed from its own onStart, the tween neither applies its scale nor calls then().
    tween(thing).scale(2, 0).onStart([&] { killTweens(thing); }).then([] { ADD_FAILURE(); });
    tween(child).scale(3, 0.1f);
    // This tween belongs to the counter though it moves the child, so destroying the counter ends
    // it.
    counter->tween(child).moveX(1, 1).then([] { ADD_FAILURE() << "outlived its owner"; });
    counter->destroy();
    wait(2);
    EXPECT_EQ(thing->scale().x, 1);
    EXPECT_EQ(child.scale().x, 3);
}

TEST_F(MotionTest, OnlyUnscaledMotionGoesOnAtTimeScaleZero) {
    setTimeScale(0);
    tween(thing).moveX(1, 0.5f);
    tween(thing).moveY(1, 0.5f).unscaled();
    // Even a delay of zero does not come due while time stands still.
    counter->run(counter->countAfter(0));
    wait(1);
    EXPECT_THAT(thing->position(), IsAt(0, 1));
    EXPECT_EQ(counter->count, 0);
}

/// Stops time from its update, as a pause button does when it is pressed.
struct Pauser : Component {
    bool pauseNow = false;
    void update() override {
        // The exchange clears the flag, so one press pauses once and a later setTimeScale(1)
        // holds.
        if (std::exchange(pauseNow, false)) setTimeScale(0);
    }
};

TEST_F(MotionTest, TimeStoppedDuringAFrameStopsThatFramesSequencesTweensAndClips) {
    Pauser& pauser = root().add<Pauser>();
    counter->run(counter->countAfter(1));
    tween(thing).moveX(1, 2).ease(Ease::Linear);
    // Ends a frame and a half short of the sequence's second, which leaves it pending here and due
    // in the next frame.
    wait(1 - 1.5f * kFrameSeconds);
    const float before = thing->x();
    ASSERT_EQ(counter->count, 0);
    pauser.pauseNow = true;
    frames(1);
    EXPECT_EQ(counter->count, 0) << "the sequence was due in the frame that paused";
    EXPECT_EQ(thing->x(), before);
    setTimeScale(1);
    frames(2);
    EXPECT_EQ(counter->count, 1);
    EXPECT_GT(thing->x(), before);
}

TEST_F(MotionTest, TurnsPunchesLoopsAndPathsEndWhereTheyShould) {
    thing->setAngle(350);
    // From 350 to 10 the short way is 20 degrees, so half way the angle is 0 and not 180.
    tween(thing).rotate(10, 1).ease(Ease::Linear);
    tween(thing).punchScale({1, 1}, 0.6f);
    tween(thing).punchScale({1, 1}, 0.6f).delay(0.1f);
    // Both legs are equally long, so the corner (1, 1) is reached at half time. The second loop
    // runs back to the start.
    tween(thing).path({{1, 1}, {2, 0}}, 1).ease(Ease::Linear).loops(2, Loop::Yoyo);
    wait(0.5f);
    EXPECT_NEAR(turnBetween(0, thing->angle()), 0, 0.01);
    EXPECT_THAT(thing->position(), IsAt(1, 1));
    wait(1.5f);
    EXPECT_THAT(thing->scale(), IsAt(1, 1));
    EXPECT_THAT(thing->position(), IsAt(0, 0));
}

TEST_F(MotionTest, SequencesWakeOnTheirFrameAndStopByNameOrWithTheirObject) {
    counter->run("twin", counter->countAfter(1));
    counter->run("twin", counter->countAfter(1));
    counter->run(counter->countAfter(0.3f));
    counter->stop("twin");
    // 0.3 seconds are 18 frames. Either twin would show later as an extra count.
    frames(17);
    EXPECT_EQ(counter->count, 0);
    frames(1);
    EXPECT_EQ(counter->count, 1);

    counter->run(counter->countAfter(0.1f));
    counter->after(0.1f, [&] { counter->count += 10; });
    // Switching off and on drops the running sequence but not the after() callback: 1 + 10 = 11,
    // where a surviving sequence would make it 12.
    counter->setActive(false).setActive(true);
    wait(2);
    EXPECT_EQ(counter->count, 11);
}

TEST_F(MotionTest, ASequenceAwaitsOthersAndTweensAndMayStopItself) {
    counter->run("self", counter->stopItself());
    wait(1);
    EXPECT_EQ(counter->count, 11);
    counter->run(counter->countAfterMoving());
    wait(0.4f);
    EXPECT_EQ(counter->count, 11);
    wait(0.2f);
    EXPECT_EQ(counter->count, 12);
}

TEST_F(MotionTest, ClipsAreRelativeToRestAndGiveBackWhatTheyDrove) {
    Object& arm = thing->addChild("Arm", {2, 0});
    int cues = 0;
    Animator& animator = thing->add<Animator>();
    animator.addClip(Clip("rest", 1))
        .addClip(Clip("wave", 1).moveX("Arm", {{0, 0}, {1, 1, Ease::Linear}}).event(1, [&] { ++cues; }).then("rest"))
        .on("Hello", "wave");
    animator.setTrigger("Hello");
    wait(0.5f);
    // Keys are offsets from the rest position: 2 + 0.5 half way through the clip.
    EXPECT_THAT(arm.localPosition(), IsAt(2.5f, 0));
    animator.frozen = true;
    wait(1);
    EXPECT_THAT(arm.localPosition(), IsAt(2.5f, 0));
    animator.frozen = false;
    wait(1);
    EXPECT_EQ(cues, 1);
    EXPECT_THAT(arm.localPosition(), IsAt(2, 0));
    // The clip now playing does not drive the arm, so a position set by hand stays.
    arm.setLocalPosition({7, 0});
    frames(1);
    EXPECT_THAT(arm.localPosition(), IsAt(7, 0));
}

TEST_F(MotionTest, ALoopCuesOncePerTurnAndACueMayDeactivateTheAnimator) {
    int cues = 0;
    Animator& animator = thing->add<Animator>();
    animator.speed = 2;
    animator.addClip(Clip("spin", 1).loop().sway("", 30, 1, 0.25f).event(0, [&] {
        if (++cues == 4) thing->setActive(false);
    }));
    // At double speed this is 2.5 clip seconds, with cues at 0, 1 and 2. The fourth, at 3,
    // switches the object off from inside the cue.
    wait(1.25f);
    EXPECT_EQ(cues, 3);
    wait(2);
    EXPECT_EQ(cues, 4);
    EXPECT_EQ(thing->localAngle(), 0);
}

}  // namespace
}  // namespace playnest
