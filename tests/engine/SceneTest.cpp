/*
 * Runs small scenes through the engine frame by frame and checks when components are created,
 * started, updated and destroyed, how scenes replace one another, how poses survive reparenting
 * and when event handlers end. Components write their names into the fixture's diary, so that one
 * comparison proves both what happened and in which order. Some tests empty the diary with
 * std::exchange, so that the next check sees only what came after.
 */
#include "engine/EngineTest.h"

namespace playnest {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes its life cycle into a diary.
struct Witness : Component {
    explicit Witness(Diary& diary) : diary(diary) {}
    void created() override { diary.push_back(name() + " created"); }
    void start() override { diary.push_back(name() + " started"); }
    void destroyed() override { diary.push_back(name() + " destroyed"); }
    void update() override { ++updates; }
    Diary& diary;
    int updates = 0;
};

struct SceneTest : EngineTest {
    Diary diary;
};

TEST_F(SceneTest, ComponentsAreCreatedInBuildOrderOnceTheSceneIsWhole) {
    open([&](Object& root) {
        Object& first = root.addChild("b");
        // "a" gets its component before "b" does, though "b" is the older child: creation follows
        // the order in which components were added, not the tree.
        root.addChild("a").add<Witness>(diary);
        first.add<Witness>(diary).setActive(false).setActive(true);
        root.addChild("hidden").setActive(false).add<Witness>(diary);
        diary.push_back("built");
    });
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("built", "a created", "b created", "a started", "b started"));

    // Switching it on creates the component at once, and instantiating does likewise. Only the
    // start waits for the next frame, which is why the two are checked in two batches.
    root().find("hidden")->setActive(true);
    instantiate({"Egg", [&](Object& egg) { egg.add<Witness>(diary); }}, root());
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("hidden created", "Egg(Clone) created"));
    frames(1);
    EXPECT_THAT(diary, ElementsAre("hidden started", "Egg(Clone) started"));
}

TEST_F(SceneTest, UpdatesGoOnAtTimeScaleZeroButNotWhileDisabled) {
    auto& witness = root().add<Witness>(diary);
    setTimeScale(0);
    const double clock = gameClock();
    frames(3);
    witness.setEnabled(false);
    frames(3);
    EXPECT_EQ(witness.updates, 3);
    EXPECT_EQ(gameClock(), clock);
}

/// Has nothing to do each frame; those made from it say in the diary when they are updated, late or not.
struct Updater : Component {
    explicit Updater(Diary& diary) : diary(diary) {}
    Diary& diary;
};
struct Early : Updater {
    using Updater::Updater;
    void update() override { diary.push_back(name()); }
};
struct Late : Updater {
    using Updater::Updater;
    void lateUpdate() override { diary.push_back(name() + " late"); }
};

TEST_F(SceneTest, EachFrameUpdatesWhatHasSomethingToDoInTheOrderThatItStarted) {
    root().addChild("a").add<Early>(diary);
    root().addChild("idle").add<Updater>(diary);
    root().addChild("b").add<Late>(diary);
    auto& waiting = root().addChild("c").add<Early>(diary);
    waiting.setEnabled(false);
    root().addChild("d").add<Early>(diary);
    frames(2);
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a", "d", "b late", "a", "d", "b late"));
    // It was added before "d" but starts only now, so it takes its place behind "d".
    waiting.setEnabled(true);
    frames(1);
    EXPECT_THAT(diary, ElementsAre("a", "d", "c", "b late")) << "one that starts later is updated after the others";
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    const Ref<Object> parent = root().addChild("parent");
    const Ref<Witness> child = parent->addChild("child").add<Witness>(diary);
    const Ref<Object> later = root().addChild("later");
    // The child is doomed twice, by itself and through its parent, and the parent is told twice,
    // yet the diary may show one destruction only.
    child->destroy();
    parent->destroy();
    parent->destroy();
    later->destroy(0.5f);
    EXPECT_TRUE(child);
    frames(1);
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(std::ranges::count(diary, "child destroyed"), 1);
    EXPECT_THROW(child->name(), std::logic_error);
    // Half a second is thirty frames here: after 1 + 28 the object is still there, and the
    // thirtieth frame takes it.
    frames(28);
    EXPECT_TRUE(later);
    frames(1);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, TheOldSceneGoesBeforeTheNewComesAndKeptObjectsStay) {
    scenes::add("Menu", [&](Object& root) { root.addChild("new").add<Witness>(diary); });
    scenes::setFallback("Menu");
    root().addChild("old").add<Witness>(diary);
    const Ref<Object> kept = root().addChild("kept").setTag("Ad");
    scenes::keep(kept);
    frames(1);
    diary.clear();
    // No scene has this name, so the fallback "Menu" opens instead and one error is logged.
    scenes::load("Nowhere");
    frames(1);
    EXPECT_THAT(diary, ElementsAre("old destroyed", "new created", "new started"));
    EXPECT_EQ(scenes::activeName(), "Menu");
    EXPECT_EQ(logging::takeErrors().size(), 1u);
    ASSERT_TRUE(kept);
    EXPECT_EQ(findTagged("Ad"), kept.get());
    kept->setActive(false);
    EXPECT_EQ(findTagged("Ad"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseEvenUnderAMirror) {
    Object& mirror = root().addChild("mirror", {3, 1}).setScale({-2, 2}).setLocalAngle(30);
    Object& thing = root().addChild("thing", {1, 2}).setLocalAngle(50).setScale(0.5f);
    const Vec2 corner = thing.toWorld({1, 1});
    thing.setParent(&mirror);
    EXPECT_THAT(thing.toWorld({1, 1}), IsAt(corner.x, corner.y));
    EXPECT_NEAR(thing.angle(), 50, 1e-3);

    // A scale of zero cannot be inverted, so no local position could give (9, 9) in the world. The
    // call must leave the old one alone, and the object is back at (1, 2) once the scale returns.
    mirror.setScale(0);
    thing.setPosition({9, 9});
    mirror.setScale({-2, 2});
    EXPECT_THAT(thing.position(), IsAt(1, 2));
}

TEST_F(SceneTest, HandlersEndWithTheirOwnerAndMayChangeTheListInARaise) {
    Event<int> event;
    Object& first = root().addChild("first");
    Object& second = root().addChild("second");
    int heard = 0;
    event.subscribe(first, [&](int value) {
        heard += value;
        event.unsubscribe(&second);
    });
    event.subscribe(second, [&](int) { ADD_FAILURE() << "called after it was removed"; });
    event(2);
    first.destroy();
    frames(1);
    // With the first owner destroyed and the second unsubscribed, this reaches nobody; otherwise
    // the sum would be 7.
    event(5);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace playnest
