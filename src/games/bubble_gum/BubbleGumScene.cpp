/*
 * Registers a builder that assembles the bubble gum scene in code and hands its parts to one
 * BubblegumGame component. The camera comes first, because later placements are measured from its
 * view; then follow the dinosaur, the ring of three borders, the hidden stick and pictures, the
 * sprite and sound lists, the leaves and the help picture. Play itself begins when the leaves'
 * opening clip ends and calls ActivateBubbleGame. Names matter here: clips and triggers find their
 * targets by string, so a renamed child or clip must be changed wherever it is used.
 */
#include "games/bubble_gum/BubblegumGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::bubble_gum {
namespace {

constexpr float kCameraSize = 5.5f;
constexpr float kHorizon = -1.2f;
constexpr float kDinoScale = 1.75f;
/// The middle of the ring, in front of the mouth.
constexpr Vec2 kRingPlace{0, 0.6f};
/// From the feet of a rex at scale 1 to its lips.
constexpr float kMouthAboveFeet = 1.93f;
// Worked back from the ring so that the lips meet its middle: 0.6 - 1.93 * 1.75 puts the feet at
// about -2.78. A change of scale therefore moves the feet and leaves the mouth in place.
constexpr Vec2 kDinoPlace{0, kRingPlace.y - kMouthAboveFeet* kDinoScale};
constexpr int kDinoOrder = 0;
constexpr int kBorderOrder = 20;
constexpr int kBubbleOrder = 30;
constexpr int kPictureOrder = 60;
constexpr int kLeavesOrder = 80;
/// The borders before the first success: a middling ring.
constexpr float kFirstRing = 0.72f;
/// The pictures stand low on either side, this far in from the edges of the view.
constexpr float kPictureInset = 0.8f;
constexpr float kPictureY = -3.3f;
constexpr float kPictureScale = 1;
constexpr float kLeavesOpenSeconds = 2.1f;
constexpr float kLeavesSoundAt = 0.5f;

// The scale sits on the border object and the sprite on a child called "Line". The game reads and
// tweens the border's scale as the ring's size, while the "DoPoint" clip scales only "Line", so
// that bounce never changes what a bubble is judged against.
Object& addBorder(Object& ring, const char* name, const char* sprite, float scale, int order) {
    Object& border = ring.addChild(name);
    border.addSprite(sprite, {0, 0}, order).setName("Line");
    border.setScale(scale);
    return border;
}

// Both dino and pout must be set here, since the player's start() calls faceReady(), which uses
// the two of them.
BubbleGumPlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player", kDinoPlace);
    auto& player = object.add<BubbleGumPlayer>();
    player.dino = addDino(object, {.species = Species::Rex,
                                   .view = View::Front,
                                   .skin = palette::mint,
                                   .scale = kDinoScale,
                                   .order = kDinoOrder});
    player.pout = player.dino->hang(DinoSocket::Mouth, "bubble_gum/pout").object();
    return player;
}

/// Big leaves in front that part when the round opens, and shake when a bubble bursts.
Animator& addLeaves(Object& root, BubblegumGame& game) {
    Object& leaves = root.addChild("Leaves");
    const Rect view = mainCamera().view();
    Clip open("onBubbleStart", kLeavesOpenSeconds);
    Clip shake = Clip("onBubble", 0.8f);
    struct Leaf {
        const char* sprite;
        Vec2 at;
        float angle, scale;
    };
    // The right-hand leaves reuse the left-hand sprites with a negative x scale, which mirrors
    // them; the absolute value below keeps them upright.
    const Leaf kLeaves[] = {{"scenery/split-leaf", {view.min.x - 0.2f, -2.2f}, -35, 1.0f},
                            {"scenery/split-leaf", {view.max.x + 0.2f, -2.2f}, 35, -1.0f},
                            {"scenery/long-leaf", {view.min.x - 0.3f, 1.2f}, -60, 0.9f},
                            {"scenery/long-leaf", {view.max.x + 0.3f, 1.2f}, 60, -0.9f}};
    for (int index = 0; const Leaf& leaf : kLeaves) {
        const std::string name = fmt::format("Leaf{}", ++index);
        const float side = leaf.at.x < 0 ? -1 : 1;
        leaves.addSprite(leaf.sprite, leaf.at, kLeavesOrder)
            .setName(name)
            .setScale({leaf.scale, std::abs(leaf.scale)})
            .setLocalAngle(leaf.angle);
        // The track starts 3.4 units towards the middle and ends at the leaf's own place. For a
        // left leaf side is -1, so it starts at +3.4, holds for half a second and then slides out
        // to 0.
        open.moveX(name, {{0, -side * 3.4f}, {0.5f, -side * 3.4f}, {kLeavesOpenSeconds, 0, Ease::OutQuad}});
        shake.sway(name, 8, 3, 0.1f * index);
    }
    // The round depends on this event: nothing else in the scene calls ActivateBubbleGame, so the
    // clip must play through to its end.
    open.event(kLeavesSoundAt, [] { playSound("bubble_gum/leaves"); })
        .event(kLeavesOpenSeconds, [&game] { game.ActivateBubbleGame(); })
        .then("Rest");
    auto& animator = leaves.add<Animator>();
    animator.addClip(open).addClip(Clip("Rest", 4).loop()).addClip(shake.then("Rest"));
    return animator;
}

void fillHelp(Object& picture) {
    picture.addChild("Sky").add<Fill>(HelpPanel::kPictureSize, Color::hex(0xbfeaf9));
    Object& ring = picture.addChild("Ring", {0, 80});
    ring.addSprite("bubble_gum/ring-dash").setScale(0.62f);
    ring.addSprite("bubble_gum/ring-dash").setScale(0.5f);
    ring.addSprite("bubble_gum/ring-firm").setScale(0.57f);
    picture.addSprite("bubble_gum/bubble", {0, 80}).setName("Bubble");
    Object& star = picture.addSprite("ui/star", {0, 80}).object();
    star.setName("Star");
    picture.addSprite("ui/hand", {0, -330}).setName("Hand");
    picture.add<Animator>().addClip(
        Clip("Show", 4)
            .loop()
            .scale("Hand", {{0, 1}, {0.3f, 0.8f}, {2.4f, 0.8f}, {2.6f, 1}})
            .scale("Bubble", {{0, 0}, {0.3f, 0}, {2.4f, 0.57f}, {2.5f, 0.57f}, {3.4f, 0.57f}})
            .move("Bubble", {{2.5f, {0, 80}}, {3.6f, {0, 700}}})
            .scale("Star", {{2.5f, 0}, {2.9f, 1.2f, Ease::OutBack}, {3.6f, 1.2f}, {3.8f, 0}}));
}

void buildScene(Object& root) {
    mainCamera().size = kCameraSize;
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .frontOrder = kLeavesOrder - 1});

    auto& game = addGame<BubblegumGame>(root, {.progressBar = true, .helpPanel = true});
    game.player = addPlayer(root);
    const Vec2 mouth = kRingPlace;

    Object& ring = root.addChild("Ring", mouth);
    // The starting scales are 0.72, 0.595 and 0.67. AdjustSizes repeats the offsets 0.125 and
    // 0.05, so both places must change together or the ring's proportions jump at its first
    // resize.
    game.dashBorder1 = addBorder(ring, "DashBorder1", "bubble_gum/ring-dash", kFirstRing, kBorderOrder);
    game.dashBorder2 = addBorder(ring, "DashBorder2", "bubble_gum/ring-dash", kFirstRing - 0.125f, kBorderOrder);
    game.firmBorder = addBorder(ring, "FirmBorder", "bubble_gum/ring-firm", kFirstRing - 0.05f, kBorderOrder);
    game.firmBorder->add<Animator>()
        .addClip(Clip("Rest", 1))
        .addClip(Clip("DoPoint", 0.4f).scale("Line", {{0, 1}, {0.15f, 1.12f, Ease::OutQuad}, {0.4f, 1}}).then("Rest"));

    game.stick = game.player->dino->hang(DinoSocket::HandRight, "bubble_gum/stick").object();
    game.stick->setActive(false);
    game.bubbleHome = mouth;
    game.bubble = {"Bubble", [](Object& bubble) { bubble.addSprite("bubble_gum/bubble", {0, 0}, kBubbleOrder); }};
    game.effectBingo = {"BingoEffect", [](Object& effect) { addEffect(effect, Effect::StarBurst, {.sound = true}); }};

    const float pictureX = mainCamera().view().max.x - kPictureInset;
    // The holders get their full scale before they are hidden, because showPicture reads that
    // scale as the size to grow back to.
    game.expression = root.addChild("Expression", {-pictureX, kPictureY}).setScale(kPictureScale).setActive(false);
    game.expressionSprite = game.expression->addSprite("ui/heart", {0, 0}, kPictureOrder);
    game.comboExpression =
        root.addChild("ComboExpression", {pictureX, kPictureY}).setScale(kPictureScale).setActive(false);
    game.comboExpressionSprite = game.comboExpression->addSprite("bubble_gum/combo-2", {0, 0}, kPictureOrder);
    game.expressions = {"ui/heart", "ui/check"};
    // Despite the name, these are sounds, played for a bubble that flies without a bingo.
    game.perfect = {"bubble_gum/perfect-1", "bubble_gum/perfect-2", "bubble_gum/perfect-3"};
    // This list and the sounds below are indexed by the same random pick, so they need equal
    // lengths and matching order.
    game.perfectExpressions = {"ui/trophy", "ui/crown", "ui/star"};
    game.perfectExpressionsSounds = {"bubble_gum/bingo-1", "bubble_gum/bingo-2", "bubble_gum/bingo-3"};
    // Starts at a combo of two: entry 0 is for two bingos in a row and entry 3 for five, the
    // highest combo the game counts.
    game.comboExpressions = {"bubble_gum/combo-2", "bubble_gum/combo-3", "bubble_gum/combo-4", "bubble_gum/combo-5"};

    game.add<BoxCollider>(mainCamera().view().size() * 2.0f).asPressable();
    game.LeavesAnimator = addLeaves(root, game);
    fillHelp(*game.Help->HelpPanelImage);
    const Vec2 holdAt{0, mainCamera().view().min.y + 1.6f};
    game.hand = addHintHand(root, holdAt).hold(holdAt).object();
    game.hand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("BubbleGum", buildScene);
}

}  // namespace playnest::bubble_gum
