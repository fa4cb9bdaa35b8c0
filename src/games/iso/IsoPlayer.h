#pragma once

#include "games/iso/IsoStage.h"
#include "kit/cast/Dino.h"

namespace playnest::iso {

/// Keeps the player in view, a little above the middle.
class IsoCamera : public Component {
public:
    Ref<Object> Player;
    bool doFollow = true;
    float camDown = 0;

    void lateUpdate() override;
};

/// The hopping dinosaur, and what each kind of block does to it.
class IsoPlayer : public Component {
public:
    static constexpr int kLives = 2;
    static constexpr int kOrder = 500;

    Ref<IsoCamera> mainCamera;
    Ref<IsoStage> stage;
    /// It faces left, so the player's own scale is mirrored for a hop to the right.
    Ref<Dino> dino;
    Ref<AudioSource> audioSource;
    Ref<Object> onFireEffect, onExplodeEffect, onLandEffect, onSlashEffect, onIceEffect, fallingEffect, returnEffect;

    bool canJump = true;
    int lives = kLives;
    /// Landings counted from the start.
    int currentBlock = 0;
    /// The block that it last landed on, or was put back on.
    Ref<IsoBlock> collidedObject;

    /// Raised with `currentBlock` whenever that changes.
    Event<int> onBlockAction;
    /// Raised with the lives that are left.
    Event<int> onLifeLost;
    Event<> onGameCompleted, onGameLost;

    /// Once the stage is built.
    void initPlayer();
    void JumpLeft() { jump(Side::Left); }
    void JumpRight() { jump(Side::Right); }

    void triggerBegan(Collider& other) override;

private:
    /// What a landing adds to the progress, and how many blocks it reveals.
    struct Advance {
        int count = 1;
        int numNewBlocks = 1;
    };

    void jump(Side side);
    void PreJump();
    void face(Side side);
    void checkLanding() { run(WaitToCheckCollided()); }
    Sequence WaitToCheckCollided();

    Advance landOn(IsoBlock& block);
    Advance landOnGreen(IsoBlock& block);
    Advance landOnIce(IsoBlock& block);
    Advance landOnLava(IsoBlock& block);
    Advance landOnTrampoline(IsoBlock& block);
    Advance landOnSpike(IsoBlock& block);
    Advance landOnFinish(IsoBlock& block);

    Sequence StartLavaTimer();
    void OnSpike();
    void leaveSpike();
    void leavePath();
    void PlayerFallDown();
    void PlayerGoesUp();
    void loseLife();
    Sequence WaitBeforeReset(float delay);
    void ResetPlayer();

    bool hasCollided = false;
    bool isOnSpike = false;
    /// The trap underfoot.
    Ref<IsoSpike> spikeObject;
    /// Where a mishap leads back to, and the blocks that were counted since.
    Ref<IsoBlock> lastGreen_;
    std::vector<Ref<IsoBlock>> previousCollided;
};

}  // namespace playnest::iso
