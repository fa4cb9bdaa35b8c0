/*
 * Runs the spikes' rise and fall, and builds, links, reveals and drops the blocks of the path. A
 * block keeps its look in a separate graphics component, made by InitBlock(), which must therefore
 * run before the block is shown or dropped. attach() chains the blocks through NextBlock, and
 * showing or dropping a block passes on to its tree.
 */
#include "games/iso/IsoBlock.h"

#include "kit/effects/Effects.h"

namespace playnest::iso {
namespace {

/// A spike wakes and wriggles for this long before it rises.
constexpr float kWarningSeconds = 0.7f;
constexpr float kWriggleDegrees = 16;
constexpr int kFarthestStray = 3;
constexpr float kDropDepth = 1.2f;
constexpr float kDropSeconds = 0.6f;

}  // namespace

// One round takes 6 seconds: 2.8 asleep, 0.7 of warning, 0.5 to rise, 1.5 up and 0.5 to sink.
// spikeActive is set before the event, so the flag already holds when subscribers are called.
Sequence IsoSpike::cycle() {
    while (true) {
        spike->setSprite("iso/spike-asleep");
        co_await seconds(timeToActive - kWarningSeconds);
        awake = true;
        spike->setSprite("iso/spike-awake");
        tween(spike).punchAngle(kWriggleDegrees, kWarningSeconds);
        co_await seconds(kWarningSeconds);
        co_await tween(spike).scale(2 * kSunkScale, kMoveSeconds).ease(Ease::OutBack);
        spikeActive = true;
        onSpikeActivated();
        co_await seconds(timeActive);
        co_await tween(spike).scale(kSunkScale, kMoveSeconds).ease(Ease::OutBack);
        spikeActive = awake = false;
    }
}

void IsoBlockGraphics::ShowGraphics(float delay) {
    if (std::exchange(isShown, true)) return;
    after(delay, [this] { look->setActive(true); });
}

void IsoBlockGraphics::DropGraphics() {
    // The exchange comes first, so a block that was never shown still counts as dropped, with
    // nothing to animate.
    if (std::exchange(isDropped, true) || !isShown) return;
    tween(look).moveLocalY(look->localPosition().y - kDropDepth, kDropSeconds).ease(Ease::InBack);
    tween(look).opacity(0, kDropSeconds).ease(Ease::InQuad).then([this] { look->setActive(false); });
}

void IsoBlockGraphics::onBoing() {
    OnLand();
    replayEffect(boingEffect);
}

void IsoBlock::InitBlock(const std::string& kind, const Templates& BlockGraphicsHash) {
    // IsoPlayer chooses what a landing does by this name. A kind that is not in the map makes at()
    // throw.
    setName(kind);
    BlockGraphics = instantiate<IsoBlockGraphics>(BlockGraphicsHash.at(kind), this);
}

void IsoBlock::attach(IsoBlock& child, Side side, IsoBlock* tree) {
    child.setPosition(position() + stepTo(side));
    BlockXIndex += side == Side::Left ? -1 : 1;
    NextBlock = child;
    treeBlock = tree;
    if (tree) tree->setPosition(position() + stepTo(opposite(side)));
}

Vec2 IsoBlock::getNextPosition(Side side) const {
    // Counts how far the path already lies towards the wanted side. At BlockXIndex 3 a step to the
    // right is still granted; at 4 it is turned to the left.
    const int stray = side == Side::Left ? -BlockXIndex : BlockXIndex;
    return position() + stepTo(stray > kFarthestStray ? opposite(side) : side);
}

void IsoBlock::ShowBlock(float delay) {
    BlockGraphics->ShowGraphics(delay);
    if (!treeBlock) return;
    treeBlock->ShowBlock(delay);
    // Only the path can be landed on, never the tree beside it.
    treeBlock->setLandable(false);
}

void IsoBlock::DropBlock() {
    setLandable(false);
    BlockGraphics->DropGraphics();
    if (treeBlock) treeBlock->DropBlock();
}

}  // namespace playnest::iso
