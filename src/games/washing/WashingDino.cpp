/*
 * Scatters stains, leaves and drops over the anchors, then turns the removal of single pieces into
 * shares of the whole. InitStains must come first, as it fills the lists and subscribes to their
 * pieces. Foam arises later: each vanishing stain hands over its blobs, and initFoam subscribes to
 * those gathered.
 */
#include "games/washing/WashingDino.h"

#include "kit/Shuffle.h"

namespace playnest::washing {
namespace {

constexpr float kStuckStickerScale = 0.2f;

Object& splatter(Object& piece, const std::string& sprite) {
    piece.get<Sprite>()->setSprite(sprite);
    return piece.setScale(rng::real(1, 1.3f)).setAngle(rng::real(-360, 360));
}

}  // namespace

Object& WashingDino::place(const Template& prefab, std::string name, int anchor) {
    const Object& spot = *StainPositions[anchor];
    return instantiate(prefab, spot.parent(), spot.position()).setName(std::move(name));
}

void WashingDino::InitStains() {
    // The loops below index without a check, so there must be at least itemCount anchors and as
    // many sprites of each kind.
    std::vector<int> order = ShuffleHelper::GenerateIntArr(static_cast<int>(StainPositions.size()));
    ShuffleHelper::shuffle(order);
    for (int i = 0; i < itemCount; ++i) {
        AllStains.push_back(splatter(place(StainPrefab, "stain", order[i]), StainSprites[i]).get<WashingStain>());
        AllStains.back()->onStainRemoved.subscribe(this, &WashingDino::onStainRemoved);
    }
    // A second shuffle places the leaves independently of the stains, while each drop shares the
    // anchor of a leaf.
    ShuffleHelper::shuffle(order);
    for (int i = 0; i < itemCount; ++i) {
        AllLeafs.push_back(splatter(place(LeafPrefab, "leaf", order[i]), LeavesSprites[i]).get<WashingLeaf>());
        AllLeafs.back()->onLeafRemoved.subscribe(this, &WashingDino::onLeafRemoved);
        AllWater.push_back(place(WaterPrefab, "water", order[i]).get<WashingWater>());
        AllWater.back()->onWaterRemoved.subscribe(this, &WashingDino::onWaterRemoved);
    }
}

void WashingDino::onStainRemoved(const FoamList& foam) {
    // The foam is stored before the share goes out, so a listener that receives 1 finds the list
    // complete.
    AllFoam.insert(AllFoam.end(), foam.begin(), foam.end());
    onStainProgress(1.0f * ++RemovedStains / itemCount);
}

void WashingDino::initFoam() {
    // Blobs that join the list after this call would go uncounted, so it has to wait for the last
    // stain.
    for (const auto& foam : AllFoam) foam->onFoamRemoved.subscribe(this, &WashingDino::onFoamRemoved);
}

void WashingDino::RemoveRandomLeaf() {
    // Takes the first leaf in the list with power left; flyAway zeroes that power, so the next
    // call finds another.
    if (WashingLeaf* leaf = firstWithPower(AllLeafs)) leaf->flyAway();
}

void WashingDino::ShakeHead() {
    audioSource->playOneShot(rng::pick(DinoSounds));
    figure->animator().setTrigger("ShakeHead");
}

void WashingDino::GoHappy() {
    logging::debug("Happy");
    figure->animator().setTrigger("Happy");
}

void WashingDino::AddSticker(WashingSticler& sticker) {
    Sticker = sticker;
    sticker.setName("SelectedSticker").setParent(this);
    audioSource->playOneShot("washing/stick");
    tween(sticker).move(StickerPosition->position(), 1).ease(Ease::OutExpo);
    tween(sticker).scale(kStuckStickerScale, 1).ease(Ease::OutExpo).then([this] { onStickerInit(); });
}

}  // namespace playnest::washing
