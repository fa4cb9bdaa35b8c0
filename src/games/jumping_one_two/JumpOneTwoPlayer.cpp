/*
 * Moves the dinosaur by tweens and lets the names of the colliders it touches decide what follows.
 * A landing stores the place to return to, and a miss goes through rollBack, which brings the
 * dinosaur back there or ends the round. Two flags guard this: canJump lets one hop run at a time,
 * and feelsContacts_ shuts out contacts during a return and after the end. initPlayer must run
 * first, as hops take their height from it.
 */
#include "games/jumping_one_two/JumpOneTwoPlayer.h"

#include "games/jumping_one_two/JumpOneTwoStage.h"

namespace playnest::jumping_one_two {
namespace {

constexpr float JumpYOffset = 0.3f;
constexpr float JumpYOffsetLong = 0.5f;
constexpr float kLandingDip = 0.05f;
constexpr float kSettleShare = 0.3f;

constexpr float kCrabDelay = 1;
constexpr float kSharkDelay = 0.2f;
constexpr float kWaterDelay = 1;
constexpr float kRollBackSeconds = 0.2f;
constexpr float kRespawnSeconds = 1.5f;
constexpr float kGameEndVolume = 0.75f;

}  // namespace

struct JumpOneTwoPlayer::Hop {
    const char* trigger;
    const char* sound;
    int steps;
    float seconds, height;
    Ease forwards, down;
};

void JumpOneTwoPlayer::initPlayer() {
    initY = y();
    lastPosition = position();
}

void JumpOneTwoPlayer::JumpOne() {
    hop({"Jump1", "jumping_one_two/hop-1", 1, JumpTime, JumpYOffset, Ease::OutExpo, Ease::OutExpo});
}

void JumpOneTwoPlayer::JumpTwo() {
    hop({"Jump2", "jumping_one_two/hop-2", 2, JumpTimeLong, JumpYOffsetLong, Ease::OutSine, Ease::InExpo});
}

void JumpOneTwoPlayer::hop(const Hop& hop) {
    // Reads and clears the flag in one step, so a press in mid-hop is ignored.
    if (!std::exchange(canJump, false)) return;
    PlayerAnimation->setTrigger(hop.trigger);
    audioSource->playOneShot(hop.sound);

    const float half = hop.seconds / 2;
    const float settle = hop.seconds * kSettleShare;
    tween().moveX(x() + StepSize * hop.steps, hop.seconds).ease(hop.forwards);
    tween().moveY(initY + hop.height, half).ease(Ease::OutExpo);
    // Begins when the rise ends, dips 0.05 under the base height and then settles. Hopping is
    // allowed again only after the settling: 0.4 + 0.12 = 0.52 seconds for one step, 0.6 + 0.18 =
    // 0.78 for two. Heights count from initY, not y(), so they don't add up over many hops.
    tween().moveY(initY - kLandingDip, half).delay(half).ease(hop.down).then([this, settle] {
        tween().moveY(initY, settle).then([this] { canJump = true; });
    });
}

void JumpOneTwoPlayer::triggerBegan(Collider& other) {
    if (!feelsContacts_) return;
    if (other.name() == "Platform") {
        landOn(other);
    } else if (other.name() == "LastPlatform") {
        // Landing comes first, so that progress is reported for the last float before the round is
        // won.
        landOn(other);
        finish();
    } else if (other.name() == "EmptyPlatform") {
        other.get<JumpOneTwoEmpty>()->doSplash();
        RollBackFromWater();
    } else if (other.name() == "Crab") {
        other.get<JumpOneTwoCrab>()->showFight();
        RollBackFromCrab();
    } else if (other.name() == "Shark") {
        RollBackFromShark();
    }
}

void JumpOneTwoPlayer::landOn(Collider& platform) {
    lastPosition = position();
    platform.get<JumpOneTwoPlatform>()->doRippeEffect();
    audioSource->playOneShot("jumping_one_two/plop");
    onProgress(x());
}

void JumpOneTwoPlayer::finish() {
    feelsContacts_ = false;
    onComplete();
    after(1, [this] { audioSource->playOneShot("voice/giggle", kGameEndVolume); });
}

void JumpOneTwoPlayer::RollBackFromCrab() {
    PlayerAnimation->setTrigger("Bitten");
    audioSource->playOneShot("jumping_one_two/crab-bite");
    rollBack(kCrabDelay, [] {});
}

void JumpOneTwoPlayer::RollBackFromShark() {
    PlayerAnimation->setTrigger("Bitten");
    SharkHitEffect->setActive(true);
    audioSource->playOneShot("sfx/chomp");
    rollBack(kSharkDelay, [this] { SharkHitEffect->setActive(false); });
}

void JumpOneTwoPlayer::RollBackFromWater() {
    PlayerAnimation->setTrigger("FallWater");
    audioSource->playOneShot("sfx/splash");
    rollBack(kWaterDelay, [this] {
        PlayerAnimation->setTrigger("FallWaterReset");
        RespawnEffect->setActive(true);
        after(kRespawnSeconds, [this] { RespawnEffect->setActive(false); });
    });
}

void JumpOneTwoPlayer::rollBack(float delay, std::function<void()> onReturn) {
    // Ends the hop under way, along with the callback that would have allowed the next one, so
    // this method has to restore canJump itself. The shark may also strike between hops, when
    // canJump is still true.
    killTweens(this);
    canJump = false;
    feelsContacts_ = false;
    onMissed();
    // With one free miss, the first finds 1 here and rolls back, and the second finds 0 and fails.
    // After that both flags stay false and onReturn is not run.
    if (LivesCount <= 0) {
        onFailed();
        return;
    }
    tween()
        .move(lastPosition, kRollBackSeconds)
        .delay(delay)
        .onStart([this] { audioSource->playOneShot("jumping_one_two/going-back"); })
        .then([this, onReturn = std::move(onReturn)] {
            // Runs on arrival, after the delay and the way back: 1 + 0.2 = 1.2 seconds for water.
            // The miss is counted only here, and no second one can come in between, because
            // contacts are off until now.
            onReturn();
            canJump = true;
            feelsContacts_ = true;
            --LivesCount;
        });
}

}  // namespace playnest::jumping_one_two
