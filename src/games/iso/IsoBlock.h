#pragma once

#include <map>

#include "engine/Engine.h"
#include "kit/play/Side.h"

namespace playnest::iso {

constexpr Vec2 stepTo(Side side) {
    return {0.455f * signOf(side), -0.375f};
}

inline Side sideOf(Vec2 from, Vec2 to) {
    return to.x < from.x ? Side::Left : Side::Right;
}

/// From a block to the player who stands on it.
inline constexpr Vec2 kPlayerSpot{0, 0.5f};

/// A trap that rises and sinks. All of a stage's traps keep the same time, so a child can learn the beat.
class IsoSpike : public Component {
public:
    static constexpr float timeToActive = 3.5f;
    static constexpr float timeActive = 1.5f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kSunkScale = 0.5f;

    Ref<Sprite> spike;
    /// From when it has fully risen until it has fully sunk.
    bool spikeActive = false;
    /// From its first wriggle until it has sunk.
    bool awake = false;
    Event<> onSpikeActivated;

    void start() override { run(cycle()); }

private:
    Sequence cycle();
};

/// The look of a block, which is hidden until the player comes near.
class IsoBlockGraphics : public Component {
public:
    /// Holds all the pictures, and their animator.
    Ref<Animator> look;
    Ref<Object> boingEffect;
    bool isShown = false;
    bool isDropped = false;

    /// Only the first call counts.
    void ShowGraphics(float delay);
    /// Lets a block the player has left far behind fall out of the sky, so the path it has walked leaves the top of
    /// the screen clear. Only the first call counts.
    void DropGraphics();
    void OnLand() { look->setTrigger("Land"); }
    void onBoing();
};

/// A block of the path, or a tree beside it. Its object is named after its kind.
class IsoBlock : public Component {
public:
    using Templates = std::map<std::string, Template>;

    /// Steps to the right minus steps to the left, since the app started.
    static inline int BlockXIndex = 0;

    Ref<IsoBlockGraphics> BlockGraphics;
    /// Empty for the finish.
    Ref<IsoBlock> NextBlock;
    Ref<IsoBlock> treeBlock;

    void InitBlock(const std::string& kind, const Templates& BlockGraphicsHash);
    /// Puts the next block of the path to one side, and its tree, if it has one, to the other.
    void attach(IsoBlock& child, Side side, IsoBlock* tree = nullptr);
    /// Where the next segment begins: to that side, unless the path has strayed too far there.
    Vec2 getNextPosition(Side side) const;

    /// Reveals the block with its tree.
    void ShowBlock(float delay);
    /// Drops the block with its tree; it takes no landing afterwards.
    void DropBlock();
    void ShowOnLand() { BlockGraphics->OnLand(); }
    void ShowOnBoing() { BlockGraphics->onBoing(); }
    /// Whether the player's landing on it is noticed.
    void setLandable(bool landable) { get<Collider>()->setEnabled(landable); }
};

}  // namespace playnest::iso
