#include "games/cards_match/MatchGameController.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::cards_match {
namespace {

constexpr float kCameraSize = 6.3f;
constexpr float kSquarerCameraSize = 5.5f;
constexpr float kHorizon = 3.6f;

constexpr int kMatOrder = -50;
constexpr int kSlotOrder = -5;
constexpr int kCardOrder = 0;
constexpr int kTargetOrder = 20;

/// A choice rests at this size, and grows to MatchCard::kHeldScale in the finger.
constexpr float kRestingScale = 0.5f;
/// The whole card at scale 1, which takes presses.
constexpr Vec2 kCardSize{2.71f, 3.33f};
constexpr float kPuffScale = 2;
/// The pictures fill most of a card.
constexpr float kPictureScale = 1.2f;

constexpr Vec2 kTargetPlace{-0.85f, 2.55f};
constexpr Vec2 kHostPlace{1.5f, 1.35f};
constexpr float kHostScale = 0.5f;
/// The basket and the jug stand on the grass at either side, above the mat and clear of the easel and the host.
constexpr float kBesideMat = 0.75f;
constexpr float kBesideMatY = 0.95f;
constexpr float kBasketScale = 0.55f;
constexpr float kJugScale = 0.5f;
constexpr std::array kColumns{-1.75f, 0.0f, 1.75f};
constexpr std::array kRows{-0.45f, -2.45f, -4.45f};

const std::vector<std::string> kTargets{"left_1", "left_2", "left_3", "left_4", "left_5", "left_6", "left_7", "left_9"};
const std::vector<std::string> kChoices{"right_1", "right_2", "right_3", "right_4",  "right_5",  "right_6",
                                        "right_7", "right_8", "right_9", "right_10", "right_11", "right_12"};

void buildCard(Object& object, std::string_view frame, int order) {
    object.add<SortGroup>(order);
    auto& card = object.add<MatchCard>();
    card.sorting = object.get<SortGroup>();
    card.audioSource = object.add<AudioSource>();
    object.addSprite(frame);
    // Any picture of the sheet, so that its pages load with the scene; setPicture() shows the card's own.
    card.picture = object.addSprite("cards_match/right_1", {0, 0}, 1);
    card.picture->setName("Picture").setScale(kPictureScale);
    card.collider = object.add<BoxCollider>(kCardSize).asPressable();
    object.add<Body>(BodyType::Kinematic);
    card.puffEffect = addDormantEffect(object, Effect::Poof, {.scale = kPuffScale});
}

void buildChoice(Object& object) {
    buildCard(object, "cards_match/card", kCardOrder);
    object.setScale(kRestingScale);
}

void buildTarget(Object& object) {
    buildCard(object, "cards_match/target-card", kTargetOrder);
}

/// A picnic on a meadow: the cards lie on a wide mat, and the target stands on an easel.
void addPicnic(Object& root) {
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .frontOrder = kMatOrder + 1});
    root.addSprite("cards_match/mat", {0, -2.45f}, kMatOrder);
    root.addSprite("cards_match/easel", kTargetPlace, kSlotOrder - 1);
    const float edge = mainCamera().halfExtent().x;
    root.addSprite("cards_match/basket", {-edge + kBesideMat, kBesideMatY}, kMatOrder + 1).setScale(kBasketScale);
    root.addSprite("cards_match/jug", {edge - kBesideMat, kBesideMatY}, kMatOrder + 1).setScale(kJugScale);
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    addPicnic(root);

    auto& game = addGame<MatchGameController>(root);
    for (const float y : kRows) {
        for (const float x : kColumns) game.positions.push_back(game.addChild("Place", {x, y}));
    }
    game.leftCards = kTargets;
    game.rightCard = kChoices;
    game.cardPrefab = {"Card", buildChoice};
    game.cardLeftPrefab = {"Target", buildTarget};
    game.placeholder = game.addChild("Placeholder", kTargetPlace);
    game.slot = game.addSprite("cards_match/shadow", kTargetPlace, kSlotOrder);
    game.slot->setScale(MatchCard::kHeldScale);
    game.host = addDino(
        root,
        {.species = Species::Crested, .view = View::Front, .at = kHostPlace, .scale = kHostScale, .order = kSlotOrder});
    game.hand = addHintHand(root).setActive(false).get<HintHand>();
}

}  // namespace

void registerGame() {
    scenes::add("CardsMatch", buildScene);
}

}  // namespace playnest::cards_match
