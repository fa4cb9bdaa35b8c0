#include "games/music/MusicGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::music {
namespace {

/// The view is this many units wide on every shape; taller screens see more above and below.
constexpr float kViewHalfWidth = 3.2f;

/// Between the buttons, in units.
constexpr float kColumnGap = 2.05f;
constexpr float kRowGap = 1.5f;
constexpr float kMostStretch = 0.35f;
/// Of the pad's picture: a little more than its rim, so that a near miss still counts.
constexpr float kPadReach = 0.8f;
constexpr float kPadArtScale = 1.05f;
/// From the far row's middle up to the top of the platform.
constexpr float kPlatformAbove = 1.9f;
/// Of the whole stage, from the lowest pad's foot to the figure's head, and what is kept free below and above it.
constexpr float kStageHeight = 7.1f;
constexpr float kBottomMargin = 0.5f;
constexpr float kTopBarRoom = 1.3f;
/// From the near row's middle down to the foot of the stage.
constexpr float kNearRowAbove = 0.6f;

constexpr float kFigureScale = 0.55f;

/// Low notes warm, high notes cool: the colours of the nine buttons, by song value.
constexpr std::array kPadColors{palette::sky, palette::violet, palette::blush,  palette::mint, Color::hex(0x2fa59c),
                                palette::sun, palette::berry,  palette::orange, palette::bark};

constexpr int kShellOrder = kMiddleOrder + 5;
constexpr int kPadOrder = 0;
constexpr int kGlowOrder = -1;
constexpr int kLitOrder = 1;
constexpr int kPlatformOrder = 5;
constexpr int kFigureOrder = 10;
/// Behind the figure, so that they do not cover its face as it lands.
constexpr int kNotesOrder = kFigureOrder - 1;
/// Behind the buttons, which the plants in the corners must not hide on a squarer screen.
constexpr int kFrontOrder = kPadOrder - 10;

MusicButton& addButton(Object& stage, int value, Vec2 at) {
    Object& object = stage.addChild(fmt::format("MusicButton-{}", value + 1), at);
    object.setScale(kRowScales[value / 3]);
    auto& button = object.add<MusicButton>();
    button.buttonIndex = value + 1;
    button.audioSource = object.add<AudioSource>();
    button.face = object.addChild("Face");
    button.face->addSprite("music/pad", {0, 0}, kPadOrder).setSkin(kPadColors[value]).setScale(kPadArtScale);
    // The glow squashes with the pad as it is struck.
    button.glow = button.face->addChild("Glow").setActive(false);
    button.glow->addSprite("music/glow", {0, 0}, kGlowOrder);
    button.glow->addSprite("music/lit", {0, 0}, kLitOrder).setScale(kPadArtScale);
    button.notes =
        addDormantEffect(object, Effect::Notes, {.at = {0, 0.2f}, .order = kNotesOrder, .color = kPadColors[value]});
    object.add<CircleCollider>(kPadReach).asPressable();
    return button;
}

MusicPlayer& addFigure(Object& stage, Vec2 at) {
    Object& object = stage.addChild("MusicPlayer", at);
    auto& player = object.add<MusicPlayer>();
    player.dino = addDino(
        object,
        {.species = Species::Rex, .view = View::Front, .scale = kFigureScale, .order = kFigureOrder, .name = "Figure"});
    return player;
}

/// Small enough that its lamps show under the top bar on a long screen, with the dusk beside it.
constexpr float kShellScale = 0.82f;
constexpr int kLawnOrder = kFrontOrder - 5;

/// Flowers and tufts on the lawn, in the gaps between the pads, where they hide none of them.
void addLawn(Object& root, float nearRow, float rowGap) {
    struct Tuft {
        const char* sprite;
        Vec2 at;
        float scale;
    };
    // In columns and rows of pads: half way between two, or beyond the last.
    const std::array tufts{Tuft{"scenery/flowers", {-0.5f, 0.5f}, 0.9f}, Tuft{"scenery/tuft", {0.5f, 0.45f}, 0.8f},
                           Tuft{"scenery/tuft", {-0.5f, 1.55f}, 0.7f}, Tuft{"scenery/flowers", {0.5f, 1.5f}, 0.8f},
                           Tuft{"scenery/flowers", {0, -0.6f}, 0.8f}};
    for (const Tuft& tuft : tufts) {
        const Vec2 at{tuft.at.x * kColumnGap, nearRow + tuft.at.y * rowGap};
        root.addSprite(tuft.sprite, at, kLawnOrder).object().setScale(tuft.scale);
    }
}

/// An outdoor band shell in the meadow at dusk, with pennants over it and plants in the front corners.
void addConcert(Object& root, float footY) {
    addPlace(root, Place::Meadow,
             {.horizon = footY + 2.2f, .sky = Sky::Sunset, .frontOrder = kFrontOrder, .props = false});
    root.addSprite("music/shell", {0, footY + 1.6f}, kShellOrder).object().setScale(kShellScale);
    addBand(root, "music/bunting", mainCamera().view().max.y - 0.05f, {.order = kShellOrder + 1});
}

void buildScene(Object& root) {
    mainCamera().size = kViewHalfWidth * screen::shape();
    const Rect view = mainCamera().view();
    const float room = view.size().y - kBottomMargin - kTopBarRoom;
    // A longer screen spreads the rows a little, and leaves the rest of its room above and below the stage.
    const float stretch = std::clamp((room - kStageHeight) / 3, 0.0f, kMostStretch);
    const float rowGap = kRowGap + stretch;
    const float stageHeight = kStageHeight + 2 * stretch;
    const float foot = view.min.y + kBottomMargin + std::max(0.0f, (room - stageHeight) / 2);
    const float nearRow = foot + kNearRowAbove;
    const float farRow = nearRow + 2 * rowGap;

    auto& game = addGame<MusicGame>(root, {.progressBar = true});
    addConcert(root, farRow);
    addLawn(root, nearRow, rowGap);

    Object& stage = root.addChild("Stage");
    for (int value = 0; value < kButtons; ++value) {
        const float x = (value % 3 - 1) * kColumnGap;
        const float y = farRow - (value / 3) * rowGap;
        game.buttons.emplace_back(addButton(stage, value, {x, y}));
    }
    const Vec2 home{0, farRow + kPlatformAbove};
    game.mainPlatform = stage.addSprite("music/podium", home, kPlatformOrder).setName("Platform").object();
    game.platformEffect = addEffect(game.mainPlatform, Effect::Sparkle, {.at = {0, 0.6f}, .loop = true});
    game.player = addFigure(stage, home);
    game.winEffect = addDormantEffect(stage, Effect::StarBurst, {.at = home + Vec2(0, 0.8f)});
    game.hand = addHintHand(stage).setActive(false).get<HintHand>();

    game.happySounds = {"music/happy", "voice/happy-1", "voice/happy-4"};
    game.fartSounds = {"music/nudge"};
    game.sadSound = "music/sad";
}

}  // namespace

void registerGame() {
    scenes::add("Music", buildScene);
}

}  // namespace playnest::music
