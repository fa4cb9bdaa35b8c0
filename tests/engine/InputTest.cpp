/*
 * Feeds finger events to the input system and compares the order of the callbacks with an expected
 * log. Toys in the world and buttons on canvases write to one shared log, which heard() empties,
 * so each check covers only what came after the previous one. The helpers send an event and run a
 * frame; where several events must arrive together, a test calls the input functions directly and
 * steps afterwards.
 */
#include "engine/EngineTest.h"

namespace playnest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// The origin of a canvas lies at this pixel, and canvas units match pixels, so a button added at
// 0, 0 is tapped here and one at kAside - kMiddle is tapped at kAside.
const Vec2 kMiddle{540, 960};
const Vec2 kAside{100, 100};

class Toy : public Component {
public:
    explicit Toy(Log& log) : log_(log) {}
    void pressed() override { log_.push_back(name() + " pressed"); }
    void released() override { log_.push_back(name() + " released"); }
    void focusChanged(bool hasFocus) override { log_.push_back(hasFocus ? "focus" : "no focus"); }

private:
    // Belongs to the fixture, which outlives the toys because TearDown shuts the engine down
    // first.
    Log& log_;
};

class InputTest : public EngineTest {
protected:
    Collider& addToy(std::string name, Vec2 pixel, int order = 0) {
        Object& toy = root().addChild(std::move(name), mainCamera().screenToWorld(pixel));
        toy.add<Fill>(Vec2(1), kWhite, order);
        toy.add<Toy>(log_);
        return toy.add<CircleCollider>(0.5f).asPressable();
    }

    Button& addButton(Object& parent, const std::string& name, Vec2 at = {0, 0}) {
        Button& button = parent.addChild(name, at).add<Box>(Vec2(200)).add<Button>();
        button.onClick.subscribe(button, [this, name] { log_.push_back(name); });
        return button;
    }

    // Covers the whole screen and reacts to nothing. Added after a button on the same canvas, it
    // lies above that button and takes its presses.
    static Object& addBackdrop(Object& canvas) {
        return canvas.addChild("Backdrop").add<Box>(screen::size()).add<TouchArea>().object();
    }

    static void down(Vec2 pixel, int finger = 0) {
        input::fingerDown(finger, pixel);
        frames(1);
    }
    static void move(Vec2 pixel, int finger = 0) {
        input::fingerMoved(finger, pixel);
        frames(1);
    }
    static void up(int finger = 0) {
        input::fingerUp(finger);
        frames(1);
    }
    static void tap(Vec2 pixel, int finger = 0) {
        down(pixel, finger);
        up(finger);
    }

    /// What happened since the last call.
    Log heard() { return std::exchange(log_, {}); }

    Log log_;
};

TEST_F(InputTest, GesturesThatArriveAtOnceGetAFrameForEachPhase) {
    input::fingerDown(0, {10, 10});
    input::fingerMoved(0, {20, 10});
    input::fingerMoved(0, {40, 10});
    input::fingerUp(0);
    input::fingerDown(0, {70, 10});
    input::pressBack();

    using enum TouchPhase;
    // Both moves fall into one frame, from 10 to 40 with a delta of 30. The second press waits
    // until the first has ended, so each phase is seen once. The back key does not queue behind
    // the touches and shows in the first frame, though it was pressed last.
    const std::tuple<TouchPhase, float, float, bool> expected[] = {
        {Began, 10, 0, true},  {Moved, 40, 30, false},     {Ended, 40, 0, false},
        {Began, 70, 0, false}, {Stationary, 70, 0, false},
    };
    for (const auto& frame : expected) {
        frames(1);
        ASSERT_EQ(input::touches().size(), 1u);
        const Touch& touch = *input::firstTouch();
        EXPECT_EQ(std::tuple(touch.phase, touch.position.x, touch.delta.x, input::backPressed()), frame);
    }
    up();
    frames(1);
    EXPECT_EQ(input::firstTouch(), nullptr);
    EXPECT_THAT(input::pointer(), IsAt(70, 10));
}

TEST_F(InputTest, TheTopmostPressableTakesThePressAndTheReleaseEvenIfDisabledAndPaused) {
    Collider& top = addToy("top", kMiddle, 2);
    addToy("bottom", kMiddle, 1);
    // Lies above the others but is not pressable, so the press must pass through it.
    addToy("scenery", kMiddle, 3).pressable = false;
    setTimeScale(0);
    down(kMiddle);
    top.setEnabled(false);
    move(kAside);
    up();
    EXPECT_THAT(heard(), ElementsAre("top pressed", "top released"));
}

TEST_F(InputTest, OneObjectIsHeldAtATimeAndARestingFingerBlocksNothing) {
    addToy("a", kMiddle);
    Collider& b = addToy("b", kAside);
    down({900, 1500}, 0);
    down(kMiddle, 1);
    EXPECT_EQ(input::newPress()->finger, 1);
    EXPECT_EQ(input::pointer(), kMiddle);
    tap(kAside, 2);
    EXPECT_THAT(heard(), ElementsAre("a pressed"));

    // No frame runs between the two calls, so b is pressed in the very frame that releases a. The
    // release has to come first, since only one object is held at a time.
    input::fingerDown(2, kAside);
    up(1);
    EXPECT_THAT(heard(), ElementsAre("a released", "b pressed"));

    // Destroying the held object frees the hold without a release, or the next tap on a would do
    // nothing.
    b.destroy();
    frames(1);
    tap(kMiddle, 1);
    EXPECT_THAT(heard(), ElementsAre("a pressed", "a released"));
}

TEST_F(InputTest, ThePressGoesToTheTopmostLiveAreaAndOnlyThenToTheWorld) {
    addToy("toy", kMiddle);
    Object& high = addCanvas(root(), "High", 1);
    Object& low = addCanvas(root(), "Low", 0);
    Button& over = addButton(high, "over");
    Button& under = addButton(low, "under");
    Object& backdrop = addBackdrop(low);

    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("over"));
    // A button that is not interactable still swallows the press. A disabled one lets it through
    // to the backdrop, which hides both the lower button and the toy.
    over.interactable = false;
    tap(kMiddle);
    over.setEnabled(false);
    down(kMiddle);
    EXPECT_EQ(input::newPress(), nullptr);
    up();
    EXPECT_THAT(heard(), IsEmpty());

    backdrop.setActive(false);
    tap(kMiddle);
    under.setActive(false);
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("under", "toy pressed", "toy released"));
}

TEST_F(InputTest, AButtonClicksOnlyIfTheFingerComesUpOnItUncovered) {
    Object& canvas = addCanvas(root());
    Button& button = addButton(canvas, "click");
    down(kMiddle);
    move(kAside);
    up();
    down(kAside);
    move(kMiddle);
    up();
    down(kMiddle);
    Object& backdrop = addBackdrop(canvas);
    up();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(button.held());

    backdrop.setActive(false);
    // The finger is 95 from the centre, inside the half width of 100. Scaled to 0.8 the button
    // reaches only 80, yet the release still counts as being on it.
    down(kMiddle + Vec2(95, 0));
    button.setScale(0.8f);
    up();
    EXPECT_THAT(heard(), ElementsAre("click"));
}

TEST_F(InputTest, APointOfTheScreenIsFoundInTheSpaceOfAnObjectOnACanvas) {
    Object& panel = addCanvas(root()).addChild("Panel", {200, -100}).setScale(0.5f);
    const Vec2 pixel = kMiddle + Vec2(300, 150);
    // The panel's offset is taken off and its scale divided out: (300 - 200) / 0.5 = 200 and (150
    // + 100) / 0.5 = 500.
    EXPECT_THAT(screenToCanvas(panel, pixel), IsAt(200, 500));
    addButton(panel, "there", screenToCanvas(panel, pixel));
    tap(pixel);
    EXPECT_THAT(heard(), ElementsAre("there"));
}

TEST_F(InputTest, AButtonTakesAnyFingerAndIsHeldUntilTheLastLeaves) {
    addToy("toy", kAside);
    Button& button = addButton(addCanvas(root()), "click");
    button.onDown.subscribe(button, [this](Vec2) { log_.push_back("down"); });
    button.onUp.subscribe(button, [this](Vec2) { log_.push_back("up"); });
    down(kAside, 0);
    down(kMiddle, 1);
    // A second finger clicks while the first still holds the button, without another down or up.
    tap(kMiddle, 2);
    EXPECT_TRUE(button.held());
    button.setActive(false);
    up(1);
    EXPECT_THAT(heard(), ElementsAre("toy pressed", "down", "click", "up"));
}

TEST_F(InputTest, LosingFocusReleasesEverythingWithoutAClick) {
    addToy("toy", kAside);
    Button& button = addButton(addCanvas(root()), "click");
    down(kAside, 0);
    down(kMiddle, 1);
    input::setFocus(false);
    frames(1);
    EXPECT_EQ(input::firstTouch()->phase, TouchPhase::Cancelled);
    EXPECT_FALSE(button.held());
    input::setFocus(true);
    up(1);
    EXPECT_THAT(heard(), ElementsAre("toy pressed", "toy released", "no focus", "focus"));
    EXPECT_THAT(input::touches(), IsEmpty());
}

TEST_F(InputTest, AFingerOfTheOldSceneIsUnknownToTheNewOne) {
    Object& kept = addCanvas(root());
    Button& keptButton = addButton(kept, "kept", kAside - kMiddle);
    scenes::keep(kept);
    addButton(addCanvas(root()), "old");
    down(kMiddle, 0);
    down(kAside, 1);
    // The new button appears right under finger 0, and the kept one is still under finger 1.
    // Neither may click when these fingers lift, as their presses belong to the old scene.
    open([this](Object& root) { addButton(addCanvas(root), "new"); });
    input::fingerUp(1);
    up(0);
    EXPECT_THAT(input::touches(), IsEmpty());
    EXPECT_FALSE(keptButton.held());
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("new"));
}

TEST_F(InputTest, AScrollViewFollowsTheFingerGlidesOnAndStopsAtItsEnds) {
    auto& view = addCanvas(root()).addChild("View").add<Box>(Vec2(600)).add<Mask>().add<ScrollView>();
    view.content = view.addChild("Content");
    // The content is 1600 high in a view of 600, so it scrolls by at most 1000. At the top its
    // origin sits at 300, the view's upper edge, which puts the row at -300 in the middle.
    view.contentHeight = 1600;
    addButton(*view.content, "row", {0, -300});
    const auto scrolled = [&] { return view.content->localPosition().y - 300; };
    setTimeScale(0);
    frames(1);
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("row"));

    // The stroke starts on the button, which hands it over after the first 40 pixels.
    down(kMiddle);
    // Ten moves cover 400 pixels, of which the first 40 go to the handover, leaving 360.
    for (float y = 40; y <= 400; y += 40) move(kMiddle + Vec2(0, y));
    EXPECT_NEAR(scrolled(), 360, 0.01f);
    tap(kMiddle + Vec2(0, 360), 1);  // The button is there now, but cut off by the mask.
    // Resting before the lift takes the speed out of the stroke, so no glide follows. The next
    // stroke lifts while moving and runs on to the end.
    frames(30);
    up();
    frames(30);
    EXPECT_NEAR(scrolled(), 360, 0.01f);
    EXPECT_THAT(heard(), IsEmpty());

    down(kMiddle);
    for (float y = 60; y <= 300; y += 60) move(kMiddle + Vec2(0, y));
    up();
    wait(2);
    EXPECT_NEAR(scrolled(), 1000, 0.01f);

    // A jump goes no further than either end, and places the content in the same frame.
    view.scrollTo(-50);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    view.scrollTo(420);
    EXPECT_NEAR(scrolled(), 420, 0.01f);
    EXPECT_EQ(view.scrolled(), 420);
}

}  // namespace
}  // namespace playnest
