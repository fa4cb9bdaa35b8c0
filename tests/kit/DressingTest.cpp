/*
 * Checks what surrounds a game: backdrops that must fill the view, effects that must end by
 * themselves, buttons that must answer a finger, and the hand that shows a drag. Each test builds
 * nodes under the root or a canvas, steps frames, and reads back bounds, particle counts, scales
 * or started sounds. Some stop the time scale first, because these pieces have to keep moving
 * while the game is paused.
 */
#include "engine/EngineTest.h"
#include "engine/audio/AudioSystem.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"

namespace playnest {
namespace {

/// A sprite or a sound that does not exist fails any of these tests, by way of the log.
class DressingTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(assets::setRoot(PLAYNEST_ASSETS));
        EngineTest::SetUp();
    }

    static int particlesIn(const Node& node) {
        int count = 0;
        for (const Particles* emitter : node.getAll<Particles>()) count += emitter->count();
        return count;
    }

    /// Whether the skies, bands and fills leave no gap down either edge of the view.
    static bool viewIsCovered() {
        std::vector<Rect> areas;
        for (const Sprite* sprite : findAll<Sprite>()) {
            // Only enabled sprites that follow the camera count, so a prop that happens to stand
            // at the edge cannot hide a gap.
            if (sprite->enabled() && sprite->get<CameraFollower>()) areas.push_back(sprite->bounds());
        }
        // Walks along both side edges in steps of 0.02 of the view's height; a single point
        // outside every area is enough to fail.
        for (float share = 0; share <= 1; share += 0.02f) {
            for (const float side : {0.0f, 1.0f}) {
                const Vec2 point = mainCamera().view().at({side, share});
                if (std::ranges::none_of(areas, [&](const Rect& area) { return area.contains(point); })) return false;
            }
        }
        return true;
    }
};

/// Moves the camera as late in the frame as a game can.
struct LateCameraMove : Component {
    Vec2 to{0};
    // Runs in every frame after the ordinary updates, so scenery that settled its place earlier in
    // the frame would be left behind.
    void lateUpdate() override { mainCamera().setPosition(to); }
};

TEST_F(DressingTest, PlacesCoverTheViewWhereverTheCameraGoes) {
    const std::pair<Place, PlaceOptions> places[] = {
        {Place::Meadow, {.frontOrder = 1}},
        {Place::Meadow, {.horizon = -3, .sky = Sky::Night, .soil = true}},
        {Place::Shore, {.sky = Sky::Sunset, .frontOrder = 1}},
        {Place::Shore, {.sky = Sky::Dawn}},
        {Place::Jungle, {.frontOrder = 1}},
        {Place::Cave, {.frontOrder = 1}},
        {Place::Seabed, {.frontOrder = 1}},
    };
    for (const auto& [shape, size] : {std::pair{4.0f / 3, 7.0f}, {21.0f / 9, 5.0f}}) {
        screen::setShape(shape);
        for (const auto& [place, options] : places) {
            SCOPED_TRACE(fmt::format("place {} on shape {}", static_cast<int>(place), shape));
            // Each combination gets a scene of its own, and the camera's size is set before the
            // place is added, so the place is built with that size in force.
            open([&](Object& root) {
                mainCamera().size = size;
                addPlace(root, place, options);
            });
            EXPECT_TRUE(viewIsCovered());
            LateCameraMove& move = root().add<LateCameraMove>();
            // Far jumps to the right, to the lower left and upwards, with one frame for each: the
            // place has to be there at once rather than catch up over several frames.
            for (const Vec2 to : {Vec2(333, 2), Vec2(-71, -40), Vec2(5, 90)}) {
                move.to = to;
                frames(1);
                EXPECT_TRUE(viewIsCovered()) << "at " << to.x << ", " << to.y;
            }
        }
    }
}

TEST_F(DressingTest, ALayerLagsBehindTheWorldAndItsChildrenComeRound) {
    Object& tree = addLayer(root(), "Trees", {.parallax = {0.25f, 1}, .period = {10, 0}}).addChild("Tree", {1, 0});
    mainCamera().setPosition({8, 3});
    frames(1);
    // With a parallax of 0.25 the layer shifts by 0.75 * 8 = 6, which takes the child from 1 to 7.
    // Along y the factor is 1, so the camera's height changes nothing.
    EXPECT_THAT(tree.position(), IsAt(7, 0));
    mainCamera().setPosition({40, 3});
    frames(1);
    // The shift is now 0.75 * 40 = 30, which would put the child at 31, 9 away from the camera.
    // One period of 10 brings it round to 41, only 1 away.
    EXPECT_THAT(tree.position(), IsAt(41, 0));

    // Half a period from the middle of the view, a child keeps its side rather than jump across in every frame.
    Object& trees = *tree.parent();
    // `viewIn` gives the view in the layer's own coordinates, so the child starts exactly 5 from
    // the middle, half of the period of 10.
    Object& edge = trees.addChild("Edge", layout::viewIn(trees).centre() + Vec2(5, 0));
    frames(1);
    const Vec2 kept = edge.position();
    frames(1);
    EXPECT_THAT(edge.position(), IsAt(kept.x, kept.y));
}

TEST_F(DressingTest, SpawnedEffectsShowAndThenGo) {
    Object& stage = root().addChild("Stage");
    for (int effect = 0; effect <= static_cast<int>(Effect::StunStars); ++effect) {
        SCOPED_TRACE(effect);
        spawnEffect(stage, static_cast<Effect>(effect), {.sound = true});
        wait(0.2f);
        // An effect may show particles, plain sprites or both, so the two counts are added.
        EXPECT_GT(particlesIn(stage) + stage.getAll<Sprite>().size(), 0u);
        wait(4);
        // The effect must have removed its own node by now. The next round relies on that too,
        // since leftovers would count as its own.
        EXPECT_THAT(stage.children(), testing::IsEmpty());
    }
}

TEST_F(DressingTest, ACelebrationWaitsToBeActivatedAndGoesOnWhileTimeStandsStill) {
    Object& party = addCelebration(root());
    Object& bubbles = addEffect(root(), Effect::Bubbles, {.loop = true});
    // The party comes inactive and must still have shown nothing after 5 seconds, while the
    // bubbles, added at the same moment, are kept going by their loop.
    wait(5);
    EXPECT_EQ(particlesIn(party), 0);
    EXPECT_GT(particlesIn(bubbles), 0);

    // With the time scale at 0, the celebration can only advance on time that ignores the scale.
    setTimeScale(0);
    party.setActive(true);
    wait(8);
    EXPECT_GT(particlesIn(*party.find("FireworkShow")), 0);
    EXPECT_GT(particlesIn(*party.find("ConfettiRain")), 0);

    windDown(party);
    wait(6);
    EXPECT_EQ(particlesIn(party), 0) << "what was in the air has landed, and nothing more goes up";
    // Switching the node off and on again has to undo the wind-down as well.
    party.setActive(false);
    party.setActive(true);
    wait(2);
    EXPECT_GT(particlesIn(party), 0) << "it starts anew";
}

TEST_F(DressingTest, EveryIconButtonSquashesWhilePausedAndComesBackWholeAfterHidingItself) {
    setTimeScale(0);
    Object& panel = addPanel(addCanvas(root()), "Panel", {800, 800});
    for (int icon = 0; icon <= static_cast<int>(Icon::Help); ++icon) {
        Button& button = addIconButton(panel, "Button", static_cast<Icon>(icon));
        // The handler hides the button in the middle of its own click, while the face is still
        // squashed.
        button.onClick.subscribe(button, [&button] { button.setActive(false); });
        frames(1);
        input::fingerDown(0, button.position());
        wait(0.2f);
        EXPECT_LT(faceOf(button).scale().y, 0.9f);
        input::fingerUp(0);
        frames(1);
        ASSERT_FALSE(button.active());
        // The face must already be back at full size while the button is hidden, or it would be
        // flattened when shown again.
        EXPECT_THAT(faceOf(button).scale(), IsAt(1, 1));
    }
}

TEST_F(DressingTest, AButtonPlaysTheTapItsOwnSoundOrNothing) {
    Object& canvas = addCanvas(root());
    Button& plain = addButton(canvas, "Plain", Vec2(kButtonSize), {-300, 0});
    Button& own = addIconButton(canvas, "Own", Icon::Play, {.clickSound = "sfx/pop"});
    Button& silent = addButton(canvas, "Silent", Vec2(kButtonSize), {300, 0});
    setClickSound(silent, "");
    frames(1);
    // Empties the list of started sounds, so that each read in the loop holds just what that one
    // tap started.
    audio::takeStarted();
    for (const auto& [button, heard] :
         {std::pair{&plain, std::vector<std::string>{kTapSound}}, {&own, {"sfx/pop"}}, {&silent, {}}}) {
        input::fingerDown(0, button->position());
        frames(1);
        input::fingerUp(0);
        frames(1);
        EXPECT_EQ(audio::takeStarted(), heard) << button->name();
        EXPECT_LT(faceOf(*button).scale().y, 1) << "it squashes all the same";
    }
}

TEST_F(DressingTest, LongWordsStayOnTheirRibbonAndButton) {
    Object& canvas = addCanvas(root());
    const std::string words = "A very long line of words indeed";
    EXPECT_LT(addRibbon(canvas, words, {0, 0}, 700).bounds().size().x, 520);
    const Button& button = addTextButton(canvas, "Button", words);
    EXPECT_LT(button.getAll<Text>().front()->bounds().size().x, button.screenRect().size().x);
}

TEST_F(DressingTest, TheHintHandDragsFromEndToEndAndRepeatsWhilePaused) {
    setTimeScale(0);
    // The points are given in the space of the board, which stands at x = 10: (1, 1) and (3, -1)
    // become (11, 1) and (13, -1) in the world.
    HintHand& hand = addHintHand(root().addChild("Board", {10, 0})).drag({1, 1}, {3, -1}, 1);
    std::vector<Vec2> pressed;
    int repeats = 0;
    frames(1);
    hand.onRepeat.subscribe(hand, [&] { ++repeats; });
    // Two seconds cover one repeat. Fingertips are kept only while the hand presses, so the first
    // and the last one must be the two ends of the drag.
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) {
        frames(1);
        if (hand.pressing()) pressed.push_back(hand.fingertip());
    }
    ASSERT_FALSE(pressed.empty());
    EXPECT_LT(glm::distance(pressed.front(), Vec2(11, 1)), 0.01f);
    EXPECT_LT(glm::distance(pressed.back(), Vec2(13, -1)), 0.01f);
    EXPECT_EQ(repeats, 1);
}

}  // namespace
}  // namespace playnest
