/*
 * Gives each tool its way of cleaning, both by touch and by time. Picking a tool up enables its
 * work area and starts a repeating timer, and dropping it undoes both before it flies home.
 * Contacts reach touches through a relay and reduce the dirt directly. For the fan, the sponge and
 * the towel each contact also restarts the timer, so the slower timed cleaning only acts after a
 * pause in the contact.
 */
#include "games/washing/WashingTools.h"

namespace playnest::washing {
namespace {

constexpr float kFanTimeStep = 2;
constexpr float kSpongeTimeStep = 0.25f;
constexpr float kShowerTimeStep = 0.25f;
constexpr float kTowelTimeStep = 0.75f;
constexpr int kScrubsPerTimeStep = 10;
constexpr float kWettingChance = 1.0f / 3;
constexpr float kSoundTailSeconds = 0.5f;

/// Particles a second.
constexpr float kSprayRate = 20;
constexpr float kIdleBubbleRate = 2;
constexpr float kSoakingBubbleRate = 8;
constexpr float kRubbingBubbleRate = 10;

}  // namespace

void WashingTool::pickedUp() {
    playSound("sfx/pick-up");
    animator->setTrigger("On");
    WorkArea->setEnabled(true);
    restartTimeProgress();
}

void WashingTool::dropped() {
    playSound("sfx/drop");
    animator->setTrigger("Off");
    WorkArea->setEnabled(false);
    stopTimeProgress();
    flyHome();
}

void WashingFan::pickedUp() {
    audioSource->play();
    WashingTool::pickedUp();
}

void WashingFan::dropped() {
    audioSource->stopPlaying();
    WashingTool::dropped();
}

void WashingFan::touches(Collider& other) {
    if (other.name() != "leaf") return;
    other.get<WashingLeaf>()->reducePower();
    // Every touch starts the two seconds anew, so onTimeProgress is raised only when no leaf has
    // been touched for that long.
    restartTimeProgress();
}

Sequence WashingFan::DoTimeProgress() {
    while (true) {
        co_await seconds(kFanTimeStep);
        onTimeProgress();
    }
}

void WashingShower::pickedUp() {
    audioSource->play();
    Effect->style.rate = kSprayRate;
    WashingTool::pickedUp();
}

void WashingShower::dropped() {
    audioSource->stopPlaying();
    Effect->style.rate = 0;
    WashingTool::dropped();
}

void WashingShower::entered(Collider& other) {
    if (other.name() == "water") other.get<WashingWater>()->turnOn();
}

void WashingShower::touches(Collider& other) {
    if (other.name() != "foam") return;
    other.get<WashingFoam>()->reducePower();
    // Unlike the other tools, the shower stops its timer on contact and starts it again when it
    // leaves a water spot.
    stopTimeProgress();
}

void WashingShower::left(Collider& other) {
    // Without the test for dragging, a contact that ended after the drop would start the timer
    // that dropped() had stopped.
    if (other.name() == "water" && dragging) restartTimeProgress();
}

Sequence WashingShower::DoTimeProgress() {
    while (true) {
        co_await seconds(kShowerTimeStep);
        if (WashingFoam* foam = firstWithPower(Dino->AllFoam)) foam->removeFoam();
        // The foam goes at every step, but only about one step in three wets a dry spot, so the
        // water appears at irregular moments, about 0.75 s apart on average.
        if (!rng::chance(kWettingChance)) continue;
        const auto dry = std::ranges::find_if(Dino->AllWater, [](const auto& water) { return !water->isOn; });
        if (dry != Dino->AllWater.end()) (*dry)->turnOn();
    }
}

void RubbingTool::rub() {
    // Cancels a pending stop, so rubbing again within half a second keeps the loop running without
    // a gap.
    stop("StopSoundLoop");
    if (!audioSource->isPlaying()) audioSource->play();
    setBubbleRate(kRubbingBubbleRate);
    rubbing_ = rubbedThisStep_ = true;
}

// A contact that ends because the dirt vanished or the tool was dropped is not reported, so its absence is the sign.
void RubbingTool::update() {
    WashingTool::update();
    // The exchange reads the mark and clears it for the next round. The rub ends at the first
    // update that finds no contact since the one before.
    if (std::exchange(rubbedThisStep_, false) || !rubbing_) return;
    rubbing_ = false;
    setBubbleRate(kIdleBubbleRate);
    restart("StopSoundLoop", StopSoundLoop());
}

void RubbingTool::setBubbleRate(float rate) {
    if (Effect) Effect->style.rate = rate;
}

Sequence RubbingTool::StopSoundLoop() {
    co_await unscaledSeconds(kSoundTailSeconds);
    audioSource->stopPlaying();
}

void WashingSponge::pickedUp() {
    setBubbleRate(kIdleBubbleRate);
    WashingTool::pickedUp();
}

void WashingSponge::touches(Collider& other) {
    if (other.name() != "stain") return;
    rub();
    other.get<WashingStain>()->reducePower(1);
    restartTimeProgress();
}

Sequence WashingSponge::DoTimeProgress() {
    while (true) {
        co_await seconds(kSpongeTimeStep);
        WashingStain* stain = firstWithPower(Dino->AllStains);
        // All ten scrubs go to one stain, and none happen when no stain has power left.
        for (int i = 0; stain && i < kScrubsPerTimeStep; ++i) stain->reducePower(1);
    }
}

void WashingTowel::touches(Collider& other) {
    if (other.name() != "water") return;
    rub();
    other.get<WashingWater>()->reducePower(1);
    restartTimeProgress();
}

Sequence WashingTowel::DoTimeProgress() {
    while (true) {
        co_await seconds(kTowelTimeStep);
        if (WashingWater* water = firstWithPower(Dino->AllWater)) water->removeWater();
    }
}

void WashingStickerSponge::pickedUp() {
    setBubbleRate(kSoakingBubbleRate);
    WashingTool::pickedUp();
}

void WashingStickerSponge::touches(Collider& other) {
    if (other.name() != "SelectedSticker") return;
    rub();
    // There is no timed progress for this tool: the paper thins only while it is rubbed.
    onStickerProgress(other.get<WashingSticler>()->reduceAlpha());
}

}  // namespace playnest::washing
