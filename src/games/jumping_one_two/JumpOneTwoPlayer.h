#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::jumping_one_two {

/// The dinosaur. It hops one step or two, and is rolled back once for free after a miss.
class JumpOneTwoPlayer : public Component {
public:
    static constexpr float JumpTime = 0.4f;
    static constexpr float JumpTimeLong = 0.6f;

    Ref<Animator> PlayerAnimation;
    Ref<Object> SharkHitEffect, RespawnEffect;
    Ref<AudioSource> audioSource;
    Event<float> onProgress;
    Event<> onMissed, onComplete, onFailed;

    bool canJump = true;

    void initPlayer();
    void JumpOne();
    void JumpTwo();
    void goHappy() { PlayerAnimation->setTrigger("Happy"); }
    /// The free misses that are left.
    int GetLivesCount() const { return LivesCount; }

    void triggerBegan(Collider& other) override;

private:
    struct Hop;

    void hop(const Hop& hop);
    void landOn(Collider& platform);
    void finish();
    void RollBackFromCrab();
    void RollBackFromShark();
    void RollBackFromWater();
    void rollBack(float delay, std::function<void()> onReturn);

    float initY = 0;
    Vec2 lastPosition{0};
    int LivesCount = 1;
    /// False from a miss until the dinosaur is back, and once the round is over.
    bool feelsContacts_ = true;
};

}  // namespace playnest::jumping_one_two
