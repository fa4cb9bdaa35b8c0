/*
 * Checks what the engine draws, first by asking the scene and camera for their numbers and then by
 * reading back pixels. GraphicsTest points the assets at the folder beside the program and needs
 * no window, so its tests look at draw order, projection, text measures, layout and particle
 * counts. PixelTest adds a window that is never shown: a test builds objects on a shared canvas or
 * in the world, and seen() draws the whole frame before it reads one colour. The later tests weigh
 * drawIfChanged() against draw(), which serves as the reference, by comparing saved pictures byte
 * for byte and the area each one filled. Where a result is worked out by the frame logic, as for a
 * grid, a fan or a tween, frames() has to run before it is read.
 */
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <glm/trigonometric.hpp>

#include "engine/EngineTest.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"

namespace playnest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pure primaries lie far apart, so a channel that leaks, blends or swaps shows up at once in a
// comparison.
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Matches by the distance between the colours as points, which must stay below 0.03, or between 7
// and 8 steps of 255 if one channel alone is off. That leaves room for rounding to bytes. Alpha is
// not compared.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::length(Vec3(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b)) < 0.03f;
}

/// The engine with the kit's pictures, and no window.
class GraphicsTest : public EngineTest {
protected:
    void SetUp() override {
        // SDL hands over a string that the caller must release with SDL_free, hence the deleter.
        // The path ends in a separator, so the folder's name can be joined on directly.
        const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
        ASSERT_TRUE(assets::setRoot(folder.get() + std::string("assets")));
        EngineTest::SetUp();
    }
};

// Builds one scene that sets each sorting rule against another, then checks that the sorted list
// and the pairwise comparison give the same order. Most objects are added in an order that the
// sorting has to overturn.
TEST_F(GraphicsTest, ListAndComparisonAgreeOnTheOrder) {
    const auto mark = [](Object& parent, std::string name, int order) -> Fill& {
        return parent.addChild(std::move(name)).add<Fill>(Vec2(1), kWhite, order);
    };
    // The front canvas is added before anything else yet expected last, so its own order of 1 has
    // to outweigh its place in the hierarchy.
    mark(addCanvas(root(), "Front", 1), "front canvas", 0);
    Object& canvas = addCanvas(root());
    // Orders 9 and -9 would swap these two if they counted. On a canvas the hierarchy decides
    // instead, so the first one added stays below.
    mark(canvas, "canvas first", 9);
    mark(canvas, "canvas second", -9);
    mark(root(), "upper layer", -5).layer = 1;
    mark(root(), "large order", 100000);
    Object& group = root().addChild("Group");
    // A group sorts as one thing, by its own order of 2. The 999999 inside it counts only among
    // its members, so "group top" still comes before "large order" with 100000. The nested group
    // repeats this one level down: its -1 puts it below "group top" in spite of the 1000000 it
    // holds.
    group.add<SortGroup>(2);
    mark(group, "group top", 999999);
    Object& inner = group.addChild("Inner");
    inner.add<SortGroup>(-1);
    mark(inner, "inner group", 1000000);
    // With equal layer and order the distance decides: z -1 is nearer to the camera than 0, so
    // this is drawn after "earlier" and "later", although it was added before them.
    mark(root(), "near", 0).setZ(-1);
    mark(root(), "earlier", 0);
    mark(root(), "later", 0);
    mark(root(), "inactive", 0).setActive(false);
    mark(root(), "disabled", 0).setEnabled(false);

    const std::vector<Drawn> list = drawList();
    std::vector<std::string> names;
    for (const Drawn& drawn : list) names.push_back(drawn.graphic->name());
    EXPECT_THAT(names, ElementsAre("earlier", "later", "near", "inner group", "group top", "large order", "upper layer",
                                   "canvas first", "canvas second", "front canvas"));
    // Runs over all ordered pairs, including each graphic with itself, which must not count as
    // above itself.
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = 0; j < list.size(); ++j) {
            EXPECT_EQ(drawnAbove(*list[i].graphic, *list[j].graphic), i > j) << names[i] << " and " << names[j];
        }
    }

    Object& holder = root().addChild("Holder");
    mark(holder, "low", -1);
    mark(holder, "high", 3);
    // The holder has no graphic of its own and is ranked by what it contains. Its child of order 3
    // lies above the group's 2, although the other, at -1, does not; neither reaches 100000.
    EXPECT_TRUE(drawnAbove(holder, group));
    EXPECT_FALSE(drawnAbove(holder, *root().find("large order")));
}

TEST_F(GraphicsTest, APerspectiveViewShrinksWithDistanceTiltsAndSortsAlongItself) {
    Camera& camera = mainCamera();
    camera.perspective = true;
    // Half the view's height at distance 10 is 10 * tan(30°) = 5.77 units, for a field of view of
    // 60 degrees. The 1920 pixels of the screen over twice that give about 166 pixels per unit.
    const float atTen = screen::height() / (2 * 10 * std::tan(glm::radians(30.0f)));
    EXPECT_NEAR(camera.pixelsPerUnit(10), atTen, 0.01f);
    EXPECT_THAT(camera.seenOnScreen({0, 0, 0}), IsAt(540, 960));
    EXPECT_NEAR(camera.seenOnScreen({1, 2, 0}).x - 540, atTen, 0.01f);
    // The camera stands at z -10, so z 10 is 20 away and a unit is half as large there: 2 units up
    // come out as the same 166 pixels. The point at z -12, further down, is behind the camera and
    // gets a negative depth.
    EXPECT_NEAR(camera.seenOnScreen({1, 2, 10}).y - 960, atTen, 0.01f);
    EXPECT_LT(camera.worldToViewport({0, 0, -12}).z, 0);
    camera.fieldOfView = 90;
    EXPECT_NEAR(camera.pixelsPerUnit(10), screen::height() / 20, 0.01f);

    // Tipped back, the view looks up: what is straight ahead sinks.
    camera.fieldOfView = 60;
    camera.object().setTilt({-4, 0});
    const Vec3 ahead = camera.worldToViewport({0, 0, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    // A tilt of 4 degrees moves the point by tan(4°) * 10 = 0.7 units at distance 10, about 116
    // pixels below the middle.
    EXPECT_NEAR((0.5f - ahead.y) * screen::height(), std::tan(glm::radians(4.0f)) * 10 * atTen, 0.5f);

    // Looking down a road that runs along y, the far end is drawn first, whatever the order of the hierarchy.
    camera.object().setTilt({-90, 0});
    root().addChild("Near", {0, 5}).add<Fill>(Vec2(1), kWhite);
    root().addChild("Far", {0, 30}).add<Fill>(Vec2(1), kWhite);
    std::vector<std::string> names;
    for (const Drawn& drawn : drawList()) names.push_back(drawn.graphic->name());
    EXPECT_THAT(names, ElementsAre("Far", "Near"));
}

TEST_F(GraphicsTest, AnUnknownSpriteIsReportedAndShowsNothing) {
    // Asking whether something exists is no error, so neither question may leave a report. Only
    // using a missing picture does, once for the sprite and once for the particles.
    EXPECT_FALSE(assets::hasSprite("ui/nothing"));
    EXPECT_FALSE(assets::readText("nowhere/01.txt"));
    EXPECT_THAT(logging::takeErrors(), testing::IsEmpty());

    EXPECT_THAT(root().addSprite("ui/nothing").size(), IsAt(0, 0));
    root().add<Particles>(ParticleStyle{.sprites = {"nowhere/dust"}, .autoPlay = false});
    EXPECT_THAT(logging::takeErrors(), ElementsAre(HasSubstr("ui/nothing"), HasSubstr("nowhere/dust")));
}

TEST_F(GraphicsTest, ASpriteMeasuresInTheUnitsOfItsSpace) {
    // The picture is 16 pixels wide. In the world 192 pixels make a unit, while on a canvas a
    // pixel is a unit, so there it reaches 8 beyond the middle of the screen at (540, 960).
    EXPECT_THAT(root().addSprite("ui/white").size(), IsAt(16.0f / 192, 16.0f / 192));
    EXPECT_THAT(addCanvas(root()).addSprite("ui/white").bounds().max, IsAt(548, 968));
}

TEST_F(GraphicsTest, TextIsKernedAndWrapsBetweenWords) {
    Text& label = root().add<Text>();
    const auto sizeOf = [&](std::string text) {
        label.text = std::move(text);
        return label.localBounds().size();
    };
    // The pair has to be narrower than its letters measured apart by more than a pixel, so
    // rounding alone cannot pass for kerning.
    EXPECT_LT(sizeOf("AV").x, sizeOf("A").x + sizeOf("V").x - 1);
    EXPECT_NEAR(sizeOf("é").x, sizeOf("e").x, 1);
    // These two bytes begin a UTF-8 character of three and then stop. Each stray byte is measured
    // as a question mark, so broken text still has a size.
    EXPECT_EQ(sizeOf("\xe2\x80"), sizeOf("??"));

    const Vec2 twoLines = sizeOf("one two\nthree");
    // The width is taken from the text broken by hand, whose longer line is "one two", with 10 to
    // spare. The third word does not fit in that, so wrapping must break at the same place and
    // give an equal size.
    label.style.wrapWidth = twoLines.x + 10;
    EXPECT_EQ(sizeOf("one two three"), twoLines);
}

TEST_F(GraphicsTest, AGridFillsRowsWithItsActiveChildren) {
    Object& holder = addCanvas(root()).addChild("Holder");
    holder.add<Box>(Vec2(340, 400));
    // Three cells of 100 and two gaps of 20 fill the width of 340 exactly, so the fourth child
    // starts a second row. The first row's middle is at 200 - 25 = 175 and the next one 50 + 10
    // lower, at 115.
    Grid& grid = holder.add<Grid>(Vec2(100, 50), Vec2(20, 10));
    grid.alignment = anchors::Top;
    for (const char* name : {"a", "b", "c", "d"}) holder.addChild(name);
    frames(1);
    EXPECT_THAT(holder.find("c")->localPosition(), IsAt(120, 175));
    EXPECT_THAT(holder.find("d")->localPosition(), IsAt(-120, 115));

    // An inactive child gives up its cell: b, c and d move up, and d takes the place that c had.
    holder.find("a")->setActive(false);
    frames(1);
    EXPECT_THAT(holder.find("d")->localPosition(), IsAt(120, 175));
}

TEST_F(GraphicsTest, ParticlesFollowTheirCycleAndTheGameClock) {
    Particles& puff = root().addChild("Puff").add<Particles>(
        ParticleStyle{.sprites = {"ui/white"}, .burst = 5, .rate = 10, .duration = 1, .delay = 0.5f, .life = 2});
    wait(0.4f);
    EXPECT_EQ(puff.count(), 0);
    EXPECT_TRUE(puff.playing());
    // At 1.05 seconds the delay of 0.5 is over and 0.55 seconds of the cycle have passed: the
    // burst of 5 and, at 10 a second, 5 whole particles more.
    wait(0.65f);
    EXPECT_EQ(puff.count(), 10);

    setTimeScale(0);
    wait(5);
    EXPECT_EQ(puff.count(), 10);
    setTimeScale(1);
    // Emission ends at 0.5 + 1 = 1.5 seconds and the last particle lives 2 more, until 3.5. The
    // game clock now reads 3.65, because the wait of 5 at time scale 0 did not count.
    wait(2.6f);
    EXPECT_FALSE(puff.playing());

    puff.emit(3);
    // Switching the object off and on clears its particles and starts the cycle anew, delay
    // included. After 0.55 seconds only the burst is out, since the rate has had 0.05 seconds, or
    // half a particle.
    puff.setActive(false).setActive(true);
    EXPECT_EQ(puff.count(), 0);
    wait(0.55f);
    EXPECT_EQ(puff.count(), 5);
}

TEST_F(GraphicsTest, ParticlesLeaveTheGamesRandomDrawsAlone) {
    const float undisturbed = rng::real(0, 1);
    // Restarts the sequence that the first draw came from. The next draw equals it only if
    // emitting 20 particles took nothing from that sequence.
    rng::seed(1);
    root().add<Particles>(ParticleStyle{.sprites = {"ui/white"}}).emit(20);
    EXPECT_EQ(rng::real(0, 1), undisturbed);
}

/// Draws on black, into a window of half the screen's size.
class PixelTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The driver is chosen during SDL_Init, so the hint must come before it. The override
        // priority makes it win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        openWindow(540, 960);
        mainCamera().background = kBlack;
        canvas = addCanvas(root());
    }

    void TearDown() override {
        // The renderer works with a window and a GL context that SDL_Quit takes down, so it has to
        // go first.
        renderer.reset();
        SDL_Quit();
        GraphicsTest::TearDown();
    }

    // Also replaces the window in the middle of a test. The new renderer has drawn nothing yet, so
    // what it knew of the last frame is gone too.
    void openWindow(int width, int height) {
        renderer.emplace(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
    }

    /// The colour so many pixels from the middle of the screen.
    Color seen(float x, float y) {
        renderer->draw();
        return renderer->colorAt(screen::rect().centre() + Vec2(x, y));
    }

    // Optional because it can be built only once SDL is running, and must be destroyed while it
    // still is.
    std::optional<Renderer> renderer;
    Ref<Object> canvas;
};

TEST_F(PixelTest, SkinTintAndOpacityMultiply) {
    Sprite& card = canvas->addSprite("ui/card").setSkin(Color{1, 0.5f, 0});
    EXPECT_THAT(seen(0, 0), LooksLike(Color{1, 0.5f, 0}));
    card.setColor({0.5f, 1, 1});
    EXPECT_THAT(seen(0, 0), LooksLike(Color{0.5f, 0.5f, 0}));

    mainCamera().background = kBlue;
    card.setOpacity(0.5f);
    canvas->setOpacity(0.5f);
    // The opacities of the sprite and its canvas multiply to 0.25. Over blue that leaves 0.25 *
    // 0.5 = 0.125 in red and green, and 0.75 of the blue.
    EXPECT_THAT(seen(0, 0), LooksLike(Color{0.125f, 0.125f, 0.75f}));
}

TEST_F(PixelTest, ASlicedSpriteKeepsItsCorners) {
    canvas->addSprite("ui/slot").setSkin(kGreen).setSize({1000, 1000});
    // The corner lies at (500, -500). At 30 pixels in from both edges the sprite is filled, at 4
    // it is clear, so the rounding has stayed small on a sprite this large.
    EXPECT_THAT(seen(470, -470), LooksLike(kGreen));
    EXPECT_THAT(seen(496, -496), LooksLike(kBlack));
}

TEST_F(PixelTest, TilesMeetWithoutSeamsAndEndAtTheirSize) {
    // The right edge comes to -50000.3 + 50100 = 99.7 from the middle, with the left one far off
    // the screen. So many tiles at a fractional offset would let rounding errors add up into gaps.
    // The loop reads each window pixel of the row up to x 635, and 103 is just past the end.
    canvas->addSprite("ui/white", {-50000.3f, 0}).setTiled({100200, 100}).setScale({1, 1.37f});
    renderer->draw();
    for (float x = 1; x < 636; x += 2) ASSERT_THAT(renderer->colorAt({x, 960}), LooksLike(kWhite)) << x;
    EXPECT_THAT(seen(103, 0), LooksLike(kBlack));
}

TEST_F(PixelTest, MasksNestAndCutOnlyWhatIsBelowThem) {
    Object* parent = canvas;
    // Each window is the parent of the next, so only the square of 200 they share stays open.
    // Either one alone would show red at one of the two points 110 from the middle.
    for (const Vec2 size : {Vec2(200, 600), Vec2(600, 200)}) {
        parent = &parent->addChild("Window");
        parent->add<Box>(size);
        parent->add<Mask>();
    }
    parent->addChild("Content").add<Fill>(screen::size(), kRed);
    canvas->addChild("Beside", {-300, 0}).add<Fill>(Vec2(50), kGreen);
    EXPECT_THAT(seen(90, 90), LooksLike(kRed));
    EXPECT_THAT(seen(110, 0), LooksLike(kBlack));
    EXPECT_THAT(seen(0, 110), LooksLike(kBlack));
    EXPECT_THAT(seen(-300, 0), LooksLike(kGreen));
}

TEST_F(PixelTest, CapitalsStandCentredInsideTheirOutline) {
    canvas->add<Text>("I", TextStyle{.size = 400, .outline = 0.1f, .outlineColor = kRed});
    for (const float side : {-1, 1}) {
        // The same three distances are read above and below the middle, so the letter must end
        // between 134 and 146 on both sides, and its outline before 186.
        EXPECT_THAT(seen(0, side * 134), LooksLike(kWhite));
        EXPECT_THAT(seen(0, side * 146), LooksLike(kRed));
        EXPECT_THAT(seen(0, side * 186), LooksLike(kBlack));
    }
}

TEST_F(PixelTest, ALineIsRoundAtItsEndsAndWhereItDoublesBack) {
    Line& line = root().add<Line>();
    // The repeated first point makes a piece of no length, which has no direction and must not
    // upset the line. The line starts and ends at 0 and turns back at 1.
    line.points = {{0, 0}, {0, 0}, {1, 0}, {0, 0}};
    line.width = 1;
    EXPECT_THAT(seen(280, 0), LooksLike(kWhite));
    // The turn is at 192 pixels and the line's half width is 96. This point is 88 away from the
    // turn both across and up, so 124 in all: a square end would cover it, a round one does not.
    EXPECT_THAT(seen(280, 88), LooksLike(kBlack));
    EXPECT_THAT(seen(-88, 0), LooksLike(kWhite));
}

TEST_F(PixelTest, InPerspectiveASpriteFacesTheCameraOrLiesInItsPlaneAndNothingBehindIsDrawn) {
    // Two units wide at a distance of 10, in the screen's pixels: twice 166, and half that on the picture.
    mainCamera().perspective = true;
    Fill& board = root().addChild("Board").add<Fill>(Vec2(2), kWhite);
    EXPECT_THAT(seen(150, 0), LooksLike(kWhite));
    EXPECT_THAT(seen(190, 0), LooksLike(kBlack));
    board.setZ(10);
    EXPECT_THAT(seen(70, 0), LooksLike(kWhite));
    EXPECT_THAT(seen(100, 0), LooksLike(kBlack));

    // Tipped 60 degrees, a board on the floor is seen at half its height; a billboard is not.
    board.setZ(0).setTilt({60, 0});
    EXPECT_THAT(seen(0, 130), LooksLike(kWhite));
    board.facesCamera = false;
    EXPECT_THAT(seen(0, 130), LooksLike(kBlack));
    EXPECT_THAT(seen(0, 60), LooksLike(kWhite));
    // Its far edge is narrower than its near one.
    EXPECT_THAT(seen(168, 62), LooksLike(kBlack));
    EXPECT_THAT(seen(168, -71), LooksLike(kWhite));

    board.setZ(-15);
    EXPECT_THAT(seen(0, 0), LooksLike(kBlack));
}

TEST_F(PixelTest, InPerspectiveAFlatStripUnderTheCameraIsCutAtItsNearPlane) {
    // A strip 2 wide lies a unit below the camera, from 10 behind it to 10 ahead. A point of it at a distance d is
    // seen 1663 / d pixels below the middle of the screen, and as far to each side.
    mainCamera().perspective = true;
    Object& strip = root().addChild("Strip");
    strip.setPosition3({0, -1, -10}).setTilt({90, 0});
    Fill& floor = strip.add<Fill>(Vec2(2, 20), kWhite);
    floor.facesCamera = false;
    EXPECT_THAT(seen(0, -900), LooksLike(kWhite));
    // At 300 below the middle the strip reaches 300 to each side, and at 450 it reaches 450, so
    // each pair of points lies on either side of its edge.
    EXPECT_THAT(seen(250, -300), LooksLike(kWhite));
    EXPECT_THAT(seen(350, -300), LooksLike(kBlack));
    EXPECT_THAT(seen(400, -450), LooksLike(kWhite));
    EXPECT_THAT(seen(500, -450), LooksLike(kBlack));
    // Its far end, 10 ahead.
    EXPECT_THAT(seen(0, -185), LooksLike(kWhite));
    EXPECT_THAT(seen(0, -150), LooksLike(kBlack));
    // What lies behind would be seen upside down, above the middle.
    for (const float y : {100, 300, 900}) EXPECT_THAT(seen(0, y), LooksLike(kBlack)) << y;
    // It is as far as its far end, so what stands on it in the same order is drawn over it.
    root().addChild("Cone").setPosition3({0, -0.8f, -5}).add<Fill>(Vec2(0.4f), kRed);
    EXPECT_THAT(seen(0, -266), LooksLike(kRed));

    // Looking down at it from 3 above its middle, it is 554 pixels to each side, and runs off the screen at both ends.
    mainCamera().object().setPosition3({0, 2, -10}).setTilt({90, 0});
    for (const float y : {-900, 0, 900}) EXPECT_THAT(seen(0, y), LooksLike(kWhite)) << y;
    EXPECT_THAT(seen(450, 0), LooksLike(kWhite));
    EXPECT_THAT(seen(650, 0), LooksLike(kBlack));
}

TEST_F(PixelTest, AFanStretchesItsPictureOverARingThatFollowsItsObjects) {
    // With the camera's view 10 high, a unit is 192 pixels of the screen.
    Fan& ball = root().addChild("Ball").add<Fan>("ui/white");
    ball.hubObject = root().addChild("Hub");
    for (int k = 0; k < 12; ++k) {
        const float turn = glm::radians(30.0f * static_cast<float>(k));
        // Twelve points a unit from the hub, 30 degrees apart. One of them is straight up, so the
        // ring reaches the full 192 pixels there, between the two points read below.
        ball.ringObjects.emplace_back(&root().addChild("Rim", {std::cos(turn), std::sin(turn)}));
    }
    frames(1);
    EXPECT_THAT(seen(0, 0), LooksLike(kWhite));
    EXPECT_THAT(seen(0, 170), LooksLike(kWhite));
    EXPECT_THAT(seen(0, 210), LooksLike(kBlack));

    // Squashed flat, it is drawn flat in the next frame.
    for (const Ref<Node>& rim : ball.ringObjects) rim->setPosition({rim->x() * 1.5f, rim->y() * 0.4f});
    frames(1);
    EXPECT_THAT(seen(0, 120), LooksLike(kBlack));
    EXPECT_THAT(seen(260, 0), LooksLike(kWhite));
}

TEST_F(PixelTest, AFrameIsDrawnOnlyIfItLooksDifferentFromTheLastOneDrawn) {
    Sprite& card = canvas->addSprite("ui/card");
    Text& label = canvas->add<Text>("a", TextStyle{.size = 100});
    Fill& block = root().addChild("Block").add<Fill>(Vec2(1), kRed);
    EXPECT_TRUE(renderer->drawIfChanged());
    EXPECT_FALSE(renderer->drawIfChanged());
    frames(10);
    EXPECT_FALSE(renderer->drawIfChanged()) << "logic that moves nothing";

    // The changes add up, each made on the scene the one before it left. Each must cause exactly
    // one drawing: no frame passes between the two calls that follow it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a hundredth of a pixel",
         [&] {
             card.setPosition({0.01f, 0});
         }},
        {"a picture", [&] { card.setSprite("ui/panel"); }},
        {"a colour",
         [&] {
             card.setColor({1, 1, 0.99f});
         }},
        {"a letter", [&] { label.text = "b"; }},
        {"a new letter, where it was", [&] { label.text = "q"; }},
        {"an object hidden", [&] { block.setActive(false); }},
        {"a tween", [&] { card.tween().scale(2, 1); }},
        {"the camera",
         [&] {
             mainCamera().setPosition({0.5f, 0});
         }},
        {"the background", [&] { mainCamera().background = kBlue; }},
        {"a lost window", [&] { renderer->forgetDrawnFrame(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        frames(1);
        EXPECT_TRUE(renderer->drawIfChanged()) << what;
        EXPECT_FALSE(renderer->drawIfChanged()) << what;
    }
    EXPECT_THAT(seen(0, 0), LooksLike(kBlue)) << "drawing by force as ever";
}

/// The window's picture, as the bytes of a picture file: one of this test's own, since tests run side by side.
std::string pictureOf(Renderer& renderer) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("{}.png", test->name());
    // The file is overwritten by the next call within the same test, so the bytes are returned by
    // value, to be held against a later picture.
    EXPECT_TRUE(renderer.savePng(file.string()));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(PixelTest, AFrameDrawnAgainOnlyWhereItChangedLooksAsIfDrawnWhole) {
    canvas->addSprite("scenery/palm", {-200, 0});
    Sprite& card = canvas->addSprite("ui/card", {0, 300});
    // Opaque, so it hides what it covers, and what it covers changes as it moves.
    Sprite& band = canvas->addSprite("ui/white", {0, -500}, 1);
    band.setSize({1080, 300});
    Text& label = canvas->add<Text>("1", TextStyle{.size = 120});
    Sprite& spare = canvas->addSprite("ui/card", {300, -300});
    ASSERT_TRUE(renderer->drawIfChanged());
    const float wholeFrame = renderer->drawnCost().screens;
    renderer->present();

    // On a canvas, things move by screen pixels.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a card moved a little",
         [&] {
             card.moveBy({3.5f, 0});
         }},
        {"a card moved under the band",
         [&] {
             card.moveBy({-3.5f, -750});
         }},
        {"the band moved off it",
         [&] {
             band.moveBy({0, -300});
         }},
        {"a number with new letters", [&] { label.text = "27"; }},
        {"a card hidden", [&] { spare.setActive(false); }},
        {"a card added",
         [&] {
             canvas->addSprite("ui/card", {-300, 600});
         }},
        {"a card moved over the palm",
         [&] {
             card.moveBy({-200, 550});
         }},
        {"two changes far apart",
         [&] {
             card.moveBy({-100, -800});
             label.text = "3";
         }},
        {"the background", [&] { mainCamera().background = kBlue; }},
        {"a thing in the world, in a window with bars",
         [&] {
             // The new renderer needs one whole frame before the block is added. Otherwise there
             // would be no earlier picture to draw only a part of.
             openWindow(1000, 480);
             ASSERT_TRUE(renderer->drawIfChanged());
             renderer->present();
             root().addChild("Block").add<Fill>(Vec2(1), kRed);
         }},
        {"the thing in the world moved",
         [&] {
             root().find("Block")->moveBy({0.3f, 0.2f});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        frames(1);
        ASSERT_TRUE(renderer->drawIfChanged()) << what;
        // The cost and the picture of the partial frame must be taken before draw() replaces both
        // with those of the whole one.
        const float drawn = renderer->drawnCost().screens;
        const std::string inPart = pictureOf(*renderer);
        renderer->present();
        renderer->draw();
        EXPECT_EQ(inPart, pictureOf(*renderer)) << what;
        renderer->present();
        if (std::string_view(what) == "a card moved a little") {
            // Being equal would also hold if the frame were simply drawn whole each time, so one
            // small change must prove that it cost less than a fifth of that.
            EXPECT_LT(drawn, wholeFrame / 5) << what;
        }
    }
}

TEST_F(PixelTest, WhatStaysStillUnderWhatMovesIsCopiedFromAKeptPictureAndLooksTheSame) {
    // Three layers of a still backdrop, and a veil over nearly all of the window that moves a little in every frame,
    // so that every frame is drawn whole.
    canvas->addSprite("ui/white").setSize({1080, 2400}).setColor({0.6f, 0.8f, 1, 1});
    Sprite& palm = canvas->addSprite("scenery/palm", {-200, 0});
    palm.setScale(3);
    canvas->addSprite("ui/panel", {0, -200}).setScale(2.5f);
    Sprite& veil = canvas->addSprite("ui/white");
    veil.setSize({1000, 2000}).setColor(kWhite.withAlpha(0.3f));
    const auto drawMoved = [&] {
        // The step changes sign with the frame count, so the veil differs from the frame before
        // without drifting away.
        veil.moveBy({frameCount() % 2 ? 1.0f : -1.0f, 0});
        frames(1);
        EXPECT_TRUE(renderer->drawIfChanged());
        const float drawn = renderer->drawnCost().screens;
        const std::string kept = pictureOf(*renderer);
        renderer->present();
        renderer->draw();
        EXPECT_EQ(kept, pictureOf(*renderer)) << "as if drawn whole";
        const float whole = renderer->drawnCost().screens;
        renderer->present();
        return std::pair{drawn, whole};
    };
    // A few frames in which the backdrop stays still give the renderer time to keep its picture;
    // the fourth is the one measured.
    for (int frame = 0; frame < 3; ++frame) drawMoved();
    const auto [drawn, whole] = drawMoved();
    EXPECT_LT(drawn, whole - 1) << "the backdrop is copied, a screen, in place of its layers";

    // What the kept picture holds changes: it is drawn as it now is.
    palm.setColor({1, 0.5f, 0.5f, 1});
    const auto [afterChange, wholeAfter] = drawMoved();
    // With the palm's colour changed the kept picture no longer holds, so this frame has to cost
    // as much as the whole drawing it is compared with.
    EXPECT_NEAR(afterChange, wholeAfter, 0.01f) << "not copied from what it held";
}

TEST_F(PixelTest, ATurnedPictureLeavesOutItsClearCellsAndLooksTheSame) {
    // Large, without a skin, and wholly in the window even when turned.
    Sprite& rainbow = canvas->addSprite("scenery/rainbow");
    rainbow.setScale(0.8f);
    const auto look = [&](float degrees) {
        rainbow.setLocalAngle(degrees);
        renderer->draw();
        std::vector<Color> colours;
        for (float x = -500; x <= 500; x += 50) {
            for (float y = -800; y <= 800; y += 50)
                colours.push_back(renderer->colorAt(screen::rect().centre() + Vec2(x, y)));
        }
        return std::pair{renderer->drawnCost().screens, colours};
    };
    // Upright, its rows are cut to their inked cells; turned by a hair, it is drawn by the same cells in one mesh.
    const auto [upright, uprightLook] = look(0);
    const auto [turned, turnedLook] = look(1e-4f);
    ASSERT_EQ(uprightLook.size(), turnedLook.size());
    for (std::size_t i = 0; i < uprightLook.size(); ++i) EXPECT_THAT(turnedLook[i], LooksLike(uprightLook[i])) << i;
    EXPECT_NEAR(turned, upright, 0.01f);
    const Vec2 size = rainbow.localBounds().size() * 0.8f;
    // The area of the picture's box as a share of the screen, the unit in which drawnCost()
    // counts. Turning does not change an area, so the same bound serves at 30 degrees.
    const float whole = size.x * size.y / (screen::kWidth * screen::height());
    EXPECT_LT(turned, 0.85f * whole) << "its clear cells are left out";
    const auto [aslant, aslantLook] = look(30);
    EXPECT_LT(aslant, 0.85f * whole);
}

TEST_F(PixelTest, WhatAnOpaquePictureHidesIsLeftUndrawnAndItDrawsWithoutBlending) {
    // Two cards, one wholly and one half under an opaque band that spans the screen, and one in the open.
    canvas->addSprite("ui/card", {0, -300}).setSkin(kGreen).setScale(2);
    canvas->addSprite("ui/card", {0, 200}).setSkin(kGreen).setScale(2);
    canvas->addSprite("ui/card", {0, 700}).setSkin(kGreen).setScale(2);
    canvas->addSprite("ui/white", {0, -200}).setSize({1080, 800});
    renderer->draw();
    const FrameCost cost = renderer->drawnCost();
    // A card is drawn twice: its picture, and the light of its skin.
    const float screen = 1080 * screen::height(), card = 2 * 400 * 424 / screen, band = 1080 * 800 / screen;
    // The band covers -600 to 200. The card at -300 spans -512 to -88 and disappears, the one at
    // 200 spans -12 to 412 and keeps its upper half, and the one at 700 is untouched: one and a
    // half cards in all. The band itself is missing from the blended area.
    EXPECT_NEAR(cost.screens, band + 1.5f * card, 0.02f) << "one card is left out, and the next cut in half";
    EXPECT_NEAR(cost.blendedScreens, 1.5f * card, 0.02f);
    EXPECT_THAT(seen(0, 700), LooksLike(kGreen));
    EXPECT_THAT(seen(0, 300), LooksLike(kGreen)) << "the part above the band";
    EXPECT_THAT(seen(0, 150), LooksLike(kWhite));
    EXPECT_THAT(seen(0, -300), LooksLike(kWhite));

    // A band that lets through what is under it hides nothing.
    canvas->find("white")->get<Sprite>()->setColor(kWhite.withAlpha(0.5f));
    renderer->draw();
    EXPECT_NEAR(renderer->drawnCost().screens, band + 3 * card, 0.02f);
}

TEST_F(PixelTest, AVeilFadedOutIsNotDrawn) {
    Fill& veil = canvas->add<Fill>(screen::size(), kBlack.withAlpha(0));
    renderer->draw();
    EXPECT_EQ(renderer->drawnCost().screens, 0);
    // The faintest veil still costs a full screen, so only an alpha of 0 may be skipped.
    veil.color.a = 0.01f;
    renderer->draw();
    EXPECT_NEAR(renderer->drawnCost().screens, 1, 0.01f);
}

TEST_F(PixelTest, TheClearCellsOfAPictureAreLeftOut) {
    Sprite& palm = canvas->addSprite("scenery/palm");
    renderer->draw();
    const Rect box = palm.bounds();
    const float boxScreens = 2 * box.size().x * box.size().y / (1080 * screen::height());
    EXPECT_LT(renderer->drawnCost().screens, 0.8f * boxScreens) << "a palm is mostly air around its crown";
}

TEST_F(PixelTest, AWideWindowGetsBars) {
    openWindow(1000, 480);
    root().add<Fill>(Vec2(100), kRed);
    // The screen of 1080 by 1920 is fitted to the height of 480, a quarter of its size, so it is
    // 270 wide with (1000 - 270) / 2 = 365 on each side. The window counts y downwards, so its
    // bottom row is the screen's 0.
    EXPECT_THAT(renderer->windowToScreen({365, 480}), IsAt(0, 0));
    EXPECT_THAT(renderer->screenToWindow(screen::size()), IsAt(635, 0));
    EXPECT_THAT(seen(530, 0), LooksLike(kRed));
    // The fill is far wider than the screen, whose edge is 540 from the middle. Ten pixels beyond
    // that is the bar, which it must not reach.
    EXPECT_THAT(seen(550, 0), testing::Not(LooksLike(kRed)));
}

}  // namespace
}  // namespace playnest
