#include "games/odd_game/OddController.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"

namespace playnest::odd_game {
namespace {

constexpr float kCameraSize = 5.5f;
/// A squarer screen has room to spare at the sides: it sees the monsters closer.
constexpr float kSquarerCameraSize = 4.8f;
constexpr float kHorizon = 1.2f;

constexpr int kClearingOrder = -30;
constexpr int kHostOrder = -20;
constexpr int kBurrowOrder = -10;
constexpr int kMonsterOrder = 0;
constexpr int kBurrowFrontOrder = 10;
constexpr int kFrontOrder = 50;

/// The field's measures at an art scale of 1, in units from a burrow's mouth, which is a monster's place.
constexpr float kMonsterTop = 1.61f;    // the tallest monster's top, tilted, standing in its burrow
constexpr float kBurrowBottom = 0.48f;  // the front of the mound
constexpr float kBurrowHalfWidth = 1.0f;
/// The clearing's sprite, and how far it reaches past the burrows.
constexpr Vec2 kClearingSize{6.05f, 8.33f};
constexpr Vec2 kClearingMargin{0.25f, 0.4f};
/// Room above the top burrows' mouths, where the clearing ends behind the monsters.
constexpr float kClearingAbove = 0.5f;

/// Two columns of three, the left a little higher than the right, so that they do not stand like soldiers.
constexpr int kRows = 3;
constexpr float kStagger = 0.2f;
constexpr float kMostColumnX = 1.55f;
constexpr float kColumnShare = 0.52f;  // of the half view's width, on a narrow screen
constexpr float kLeastGap = 0.15f;     // between burrows, and between a burrow and the edge
constexpr float kTopMargin = 0.1f;     // below the top bar
constexpr float kRowGap = 0.1f;        // between a monster's top and the front of the burrow above
constexpr float kMostRowGap = 0.55f;   // on a tall screen, whose room to spare goes to the host below
constexpr float kMostArtScale = 1.0f;
/// What the host takes at the foot of the view.
constexpr float kHostRoom = 0.95f;

/// Wider than the pictures, for small fingers: it covers the monster from the burrow's front to its top, and the
/// place beside its edge where the hint hand taps.
constexpr float kReach = 1.05f;
/// Where the picture's middle stands above the mouth, at an art scale of 1: high enough that the front of the mound
/// hides no more than the feet, and all that tells a monster's two variants apart stands above it, tilted or not.
constexpr float kPictureLift = 0.45f;
/// The front of the mound hides what lies this far below the mouth, and the cut hides the rest of the hole.
constexpr float kMouthDip = 0.25f;
/// Only the cut's foot ever meets the picture: it is wide and tall enough for the found one's growth and hops.
constexpr Vec2 kCutSize{5, 8};

/// Above the bottom of the view.
constexpr float kHostLift = 0.25f;
constexpr float kHostScale = 0.42f;
constexpr float kHelpHandScale = 0.6f;
/// Small enough to lie between the two columns of monsters on the narrowest screen.
constexpr float kHintHandScale = 0.8f;

constexpr int kMonsterCount = 12;

/// Where the burrows lie, and how large the monsters are drawn, so that the field fills the room between the top bar
/// and the host without a monster reaching under the bar or off the screen.
struct Field {
    std::array<Vec2, 2 * kRows> places;
    float artScale = 1;
    Rect bounds;
};

/// The largest that the pictures may be drawn: two burrows side by side fit between the screen's edges, and three
/// rows of monsters one above another in `height`.
float artScaleFor(float halfWidth, float columnX, float height) {
    const float byWidth = std::min(halfWidth - columnX - kLeastGap, columnX - kLeastGap / 2) / kBurrowHalfWidth;
    const float byHeight = (height - (kRows - 1) * kRowGap) / (kRows * (kMonsterTop + kBurrowBottom));
    return std::min({kMostArtScale, byWidth, byHeight});
}

Field fieldFor(float topBarPixels) {
    const Rect view = mainCamera().view();
    const float top = layout::clearView(topBarPixels).max.y - kTopMargin;
    const float floor = view.min.y + kHostRoom;
    const float halfWidth = view.size().x / 2;
    const float columnX = std::min(kMostColumnX, kColumnShare * halfWidth);

    Field field;
    const float s = field.artScale = artScaleFor(halfWidth, columnX, top - floor - kStagger);
    // The left column's top monster stands under the top bar; the right column's bottom burrow is the lowest.
    const float highest = top - kMonsterTop * s;
    const float mostPitch = (kMonsterTop + kBurrowBottom) * s + kMostRowGap;
    const float lowest = std::max(floor + kBurrowBottom * s + kStagger, highest - (kRows - 1) * mostPitch);
    for (int row = 0; row < kRows; ++row) {
        const float y = std::lerp(highest, lowest, static_cast<float>(row) / (kRows - 1));
        field.places[2 * row] = {-columnX, y};
        field.places[2 * row + 1] = {columnX, y - kStagger};
    }
    field.bounds = {{-columnX, lowest - kStagger}, {columnX, highest}};
    return field;
}

Clip breathing() {
    return Clip("Breathe", 1.6f)
        .loop()
        .squash("Body", {{0, {1, 1}}, {0.8f, {1.04f, 0.96f}}, {1.6f, {1, 1}}})
        .bob("Body", {0, 0.03f});
}

/// The monster stands at its burrow's mouth. Its picture rises and sinks in `Rise`, under a cut at the front of the
/// mound, so that the part of it that is still in the hole is never seen below the burrow.
void buildMonster(Object& object, float artScale) {
    object.add<SortGroup>(kMonsterOrder);
    object.setScale(0);
    auto& monster = object.add<OddMonster>();
    monster.audioSource = object.add<AudioSource>();
    monster.artScale = artScale;
    monster.pictureLift = kPictureLift * artScale;
    monster.mouthDip = kMouthDip * artScale;
    Object& cut = object.addChild("Cut");
    cut.add<Box>(kCutSize * artScale, Vec2(0.5f, kMouthDip / kCutSize.y));
    cut.add<Mask>();
    monster.rise = cut.addChild("Rise");
    Object& body = monster.rise->addChild("Body");
    // Any monster, so that the sheet's pages load with the scene; SetSprite() shows the stage's own.
    monster.monsterImg = body.addSprite("odd_game/monster-1", {0, monster.pictureLift});
    monster.monsterImg->setName("Picture").setScale(artScale);
    auto& reach = object.add<CircleCollider>(kReach * artScale);
    reach.offset = {0, monster.pictureLift};
    monster.collider = reach.asPressable();
    object.add<Animator>().addClip(breathing());
}

void addBurrows(Object& parent, const Field& field) {
    for (const Vec2 place : field.places) {
        // The right column's mounds are mirrored, so that the tufts on them do not repeat in step.
        const Vec2 size{place.x > 0 ? -field.artScale : field.artScale, field.artScale};
        parent.addSprite("odd_game/burrow", place, kBurrowOrder).setScale(size);
        parent.addSprite("odd_game/burrow-front", place, kBurrowFrontOrder).setScale(size);
    }
}

void addClearing(Object& root, const Field& field) {
    const float s = field.artScale;
    const Rect reach{field.bounds.min - Vec2(kBurrowHalfWidth * s, kBurrowBottom * s) - kClearingMargin,
                     field.bounds.max + Vec2(kBurrowHalfWidth * s, kClearingAbove * s) + kClearingMargin};
    root.addSprite("odd_game/clearing", reach.centre(), kClearingOrder).setScale(reach.size() / kClearingSize);
}

std::vector<std::string> variants(std::string_view ending) {
    std::vector<std::string> names;
    for (int k = 1; k <= kMonsterCount; ++k) names.push_back(fmt::format("odd_game/monster-{}{}", k, ending));
    return names;
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .frontOrder = kFrontOrder});

    auto& game =
        addGame<OddController>(root, {.progressBar = true, .leftOut = {Note::Visit}, .endPanelStopsTime = false});
    const Field field = fieldFor(game.topBarReach());
    addClearing(root, field);
    auto& grid = game.addChild("Grid").add<OddGrid>();
    for (const Vec2 place : field.places) grid.positions.push_back(grid.addChild("Place", place));
    addBurrows(grid.object(), field);
    game.allGrid = {grid};
    game.monstersCont = game.addChild("Monsters");
    game.monsterPrefab = {"Monster", [scale = field.artScale](Object& object) { buildMonster(object, scale); }};
    game.allSprites = variants("");
    game.oddSprites = variants("-odd");
    game.host = addDino(root, {.species = Species::Rex,
                               .view = View::Front,
                               .at = {0, mainCamera().view().min.y + kHostLift},
                               .scale = kHostScale,
                               .order = kHostOrder});
    game.handObj = addHintHand(root, {0, 0}, kHintHandScale).setActive(false);
    Sprite& help = root.addSprite("ui/hand", {0, 0}, kHintOrder);
    game.HelpHand = help.object();
    game.HelpHand->setActive(false);
    game.helpHandScale = kHelpHandScale;
    game.helpHandReach = help.localBounds().max.y * kHelpHandScale;
}

}  // namespace

void registerGame() {
    scenes::add("OddGame", buildScene);
}

}  // namespace playnest::odd_game
