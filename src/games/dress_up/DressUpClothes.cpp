/*
 * Matches a dragged garment with the dark silhouette of the same name on a dinosaur. The dinosaur
 * gathers its silhouettes by tag and keeps them hidden until a turn shows one; the garment takes
 * that turn's name and picture, and contacts under that name set or clear its target. On release
 * the target decides between the success event and the flight home.
 */
#include "games/dress_up/DressUpClothes.h"

#include <algorithm>

namespace playnest::dress_up {
namespace {

constexpr Color kSilhouetteColor = kBlack.withAlpha(0.5f);
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;
constexpr float kMissDelay = 0.05f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void DressUpClothesScript::ActivatePulse() {
    isPulsing = true;
    run(Pulse());
}

Sequence DressUpClothesScript::Pulse() {
    // The flag is read between whole pulses, so after DeactivatePulse a pulse under way still
    // shrinks back to initScale.
    while (isPulsing) {
        co_await tween().scale(initScale * kPulseScale, kPulseSeconds).ease(Ease::OutBack);
        co_await tween().scale(initScale, kPulseSeconds).ease(Ease::OutBack);
    }
}

void DressUpDino::created() {
    for (Object* garment : findAllTagged(clothesTag_)) {
        clothes.emplace_back(garment);
        garment->get<Sprite>()->color = kSilhouetteColor;
        garment->get<Collider>()->setEnabled(false);
        garment->setActive(false);
    }
}

Object& DressUpDino::silhouette(const std::string& name) const {
    // The name must belong to a gathered silhouette, as the search result is dereferenced
    // directly.
    return **std::ranges::find(clothes, name, [](const Ref<Object>& garment) { return garment->name(); });
}

void DressUpDino::ActivateClothes(const std::string& clothesName) {
    Object& garment = silhouette(clothesName).setActive(true);
    garment.get<Collider>()->setEnabled(true);
    garment.get<DressUpClothesScript>()->ActivatePulse();
}

void DressUpDino::activateRightClothes(const std::string& name) {
    Object& garment = silhouette(name);
    garment.get<Collider>()->setEnabled(false);
    garment.get<Sprite>()->color = kWhite;
    for (Object* invitation : garment.children()) invitation->setActive(false);
    garment.get<DressUpClothesScript>()->DeactivatePulse();
}

const std::string& DressUpClothes::SetClothes(int clothesIndex, int mainIndex) {
    // Kind 1 reads clothesTypes1 and kind 0 clothesTypes2, and clothesIndex must lie within the
    // chosen list.
    clothesName = (mainIndex != 0 ? clothesTypes1 : clothesTypes2)[clothesIndex];
    picture->setSprite("dress_up/" + clothesName);
    setName(clothesName).setActive(true);
    settleHere();
    return clothesName;
}

void DressUpClothes::triggerBegan(Collider& other) {
    if (other.name() != name()) return;
    const float distance = glm::distance(position(), other.position());
    logging::debug("Distance to other: {}", distance);
    if (distance <= hitDistance) collidedObj = other.object();
}

void DressUpClothes::triggerEnded(Collider& other) {
    if (other.name() == name()) collidedObj = {};
}

void DressUpClothes::pickedUp() {
    // A target from the last drag must not count, so a contact has to begin anew after the
    // pick-up.
    collidedObj = {};
    audioSource->playOneShot(pickUpSound);
    onPickedUp();
}

void DressUpClothes::dropped() {
    if (!collidedObj) {
        run(BackToInit());
        return;
    }
    instantiate(effect, parent(), collidedObj->position());
    setActive(false);
    onRightClothes(clothesName);
}

Sequence DressUpClothes::BackToInit() {
    // The short wait lets a contact that begins just after the release still save the garment from
    // flying home.
    co_await seconds(kMissDelay);
    if (collidedObj) {
        canDrag = true;  // it reached its place only after the release, and lies there until it is taken again
    } else {
        goBackToInit();
    }
}

void DressUpClothes::goBackToInit() {
    audioSource->playOneShot(wrongSound, 1);
    flyHome(kFlightSeconds);
    onMissed();
}

}  // namespace playnest::dress_up
