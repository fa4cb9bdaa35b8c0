/*
 * Moves the dinosaur by chained tweens, in which each stroke starts the next as it ends. A dive, a
 * knock or the end cuts the chain with killTweens and must then start a new one or settle the
 * round, or the dinosaur would hang still. Contacts come in through triggerBegan, and the flags
 * is_locked, isEscaping, finished_ and dead_ decide which taps and contacts still count. Clips run
 * beside the tweens, and the end of the dive's clip gives steering back through onDiveFinished.
 */
#include "games/dive/DivePlayer.h"

#include "games/dive/DiveStage.h"
#include "kit/effects/Effects.h"
#include "kit/play/Motions.h"

namespace playnest::dive {
namespace {

// Angles are in degrees, positive with the nose up; the shares are parts of swimTime and diveTime.
constexpr float kSwimAngle = 10;
constexpr float kSwimTurnShare = 0.35f;
constexpr float kDiveAngle = -50;
constexpr float kDiveTurnShare = 0.3f;

constexpr float kEscapeBack = 2;
constexpr float kEscapeRise = 2;
constexpr float kEscapeRiseAngle = 40;
constexpr float kEscapeDrop = -3;
constexpr float kEscapeDropAngle = -90;
// Delay and turn add up to 0.3 + 0.2 = 0.5 seconds, so the turn ends just as the move back does
// and the dodge sets off already facing its way.
constexpr float kEscapeTurnDelay = 0.3f;
constexpr float kEscapeTurnSeconds = 0.2f;
constexpr float kEscapeBackSeconds = 0.5f;
constexpr float kEscapeDodgeSeconds = 0.3f;
constexpr BlinkOptions kBlink{.times = 4, .fadeSeconds = 0.5f, .opacity = 0.5f};

constexpr float kShieldGrowSeconds = 0.6f;
constexpr float kShieldShrinkSeconds = 0.4f;

constexpr float kDiveBubbles = 28;
constexpr int kDiveSplash = 6;
constexpr int kKnockSparks = 14;
constexpr Vec2 kKnockSquash{0.28f, -0.22f};
constexpr float kKnockSquashSeconds = 0.45f;
constexpr int kShieldRings = 3;
constexpr float kShieldSparkleScale = 1.6f;

constexpr float kEndTurnSeconds = 1;
constexpr float kEndSwimSeconds = 2;

/// A dazed dinosaur floats slowly up, as if it had given up and let the sea carry it.
constexpr float kDazedRise = 0.8f;
constexpr float kDazedSeconds = 2;

}  // namespace

void DinoDivePlayer::StartSwim() {
    // A second call does nothing; otherwise two chains of strokes would pull at the same position.
    if (std::exchange(isSwimming, true)) return;
    animCon->setTrigger("Swim");
    swimCycle();
}

void DinoDivePlayer::swimCycle() {
    // The flag is used up here, so just one stroke stays level. The clamp flattens strokes near
    // the top: from y 6 a rise of 2 stops at 7.
    const float rise = std::exchange(firstDtraight, false) ? 0 : swimDistanceY;
    tween()
        .move({x() + swimDistanceX, std::clamp(y() + rise, kLowestSwimY, kHighestY)}, swimTime)
        .ease(Ease::Linear)
        .then([this] { swimCycle(); });
    if (angle() != kSwimAngle) turnTo(kSwimAngle, swimTime * kSwimTurnShare);
}

void DinoDivePlayer::turnTo(float degrees, float seconds) {
    // Any spin left on the body would work against the tween, which alone should set the angle.
    if (Body* body = get<Body>()) body->angularVelocity = 0;
    tween().rotate(degrees, seconds).ease(Ease::OutSine);
}

void DinoDivePlayer::doDive() {
    if (is_locked || isEscaping || finished_ || dead_) return;
    audioSource->playOneShot("dive/dive");
    animCon->setTrigger("Dive");
    is_locked = true;
    killTweens(this);
    restart("Wake", pourBubbles());
    const float turnIn = diveTime * kDiveTurnShare;
    turnTo(kDiveAngle, turnIn);
    // The nose goes down for 0.195 of the 0.65 seconds and comes level over the remaining 0.455.
    tween().rotate(0, diveTime - turnIn).delay(turnIn).ease(Ease::OutSine);
    // Depth is limited but the way forward is not: from y -3 the dive ends at -4.4, not -5, and
    // still covers 2 in x.
    tween()
        .move({x() + diveDistance, std::max(y() - diveDistance, kLowestDiveY)}, diveTime)
        .ease(Ease::OutSine)
        .then([this] { swimCycle(); });
}

Sequence DinoDivePlayer::pourBubbles() {
    if (!Wake) co_return;
    Wake->emit(kDiveSplash);
    Wake->style.rate = kDiveBubbles;
    co_await seconds(diveTime);
    Wake->style.rate = kBreathBubbles;
}

void DinoDivePlayer::onDiveFinished() {
    // A clip that ends after the outcome must not unlock steering or replace the dazed clip with
    // swimming.
    if (finished_ || dead_) return;
    animCon->setTrigger("Swim");
    is_locked = false;
}

void DinoDivePlayer::triggerBegan(Collider& other) {
    // Past the end, and once dazed, the dinosaur feels nothing more: the round has its outcome.
    if (finished_ || dead_) return;
    if (other.name() == "Enemy") {
        if (canBeHit && !isShieldActive) hitByEnemy(other);
    } else if (other.name() == "BeforeGameEnd") {
        // This does not set finished_, so enemies can still knock the dinosaur between here and
        // "GameEnd".
        onBeforeComplete();
    } else if (other.name() == "GameEnd") {
        finished_ = true;
        PlayGameEnd(other.position(), other.object());
    } else if (other.name() == "ShieldIcon") {
        if (auto* icon = other.get<DinoDiveShieldIcon>(); icon && !icon->collected()) {
            audioSource->playOneShot("dive/shield-collect");
            activateShield();
            icon->doCollect();
        }
    }
}

void DinoDivePlayer::hitByEnemy(const Collider& enemy) {
    audioSource->playOneShot("dive/hit");
    Poof->setActive(true);
    showKnock(enemy);
    // With 2 lives, the first knock leaves 1 and leads to the escape; the second leaves 0 and ends
    // here, with Poof still on, as the escape's last step is what turns it off.
    if (--livesCount <= 0) return die();
    killTweens(this);
    is_locked = true;
    canBeHit = false;
    PlayerEscapeEnemy();
}

/// Sparks fly from where the two met, and the dinosaur is squashed by the bump.
void DinoDivePlayer::showKnock(const Collider& enemy) {
    if (Knock) {
        Knock->object().setPosition((position() + enemy.position()) / 2.0f);
        Knock->emit(kKnockSparks);
    }
    if (Figure) tween(Figure).punchScale(kKnockSquash, kKnockSquashSeconds);
}

void DinoDivePlayer::die() {
    dead_ = true;
    canBeHit = false;
    is_locked = true;
    killTweens(this);
    animCon->setTrigger("Dazed");
    turnTo(0, kDazedSeconds / 2);
    tween().moveY(y() + kDazedRise, kDazedSeconds).ease(Ease::OutSine);
    // Listeners hear of the loss as the drift begins, not after its two seconds.
    onFailed();
}

void DinoDivePlayer::PlayerEscapeEnemy() {
    isEscaping = true;
    // Below the middle it darts up and away; above it, down, and the next stroke stays level.
    float offset = kEscapeRise;
    float turn = kEscapeRiseAngle;
    // Dodging towards the middle needs no clamp: from y 3 it drops to 0, from y -2 it rises to 0.
    // A y of exactly 0 counts as below.
    if (y() > 0) {
        offset = kEscapeDrop;
        turn = kEscapeDropAngle;
        firstDtraight = true;
    }
    animCon->setTrigger("Escape");
    tween().rotate(turn, kEscapeTurnSeconds).delay(kEscapeTurnDelay);
    tween().moveX(x() - kEscapeBack, kEscapeBackSeconds).ease(Ease::OutSine).then([this, offset] {
        animCon->setTrigger("Dive");
        tween().moveBy({0, offset}, kEscapeDodgeSeconds).ease(Ease::OutExpo).then([this] {
            Poof->setActive(false);
            is_locked = false;
            swimCycle();
            restart("Blink", blinkPlayer());
            isEscaping = false;
        });
    });
}

Sequence DinoDivePlayer::blinkPlayer() {
    co_await blinkAfterHit(dino->object(), kBlink);
    // Steering came back before the blinking began, so the dinosaur can reach the end meanwhile;
    // the check keeps it from becoming open to hits again.
    if (!dead_ && !finished_) canBeHit = true;
}

void DinoDivePlayer::activateShield() {
    audioSource->playOneShot("dive/shield-on");
    ShieldGraphics->setActive(true);
    ShieldEffectGraphics->setActive(false);
    isShieldActive = true;
    tween(ShieldGraphics).scale(1, kShieldGrowSeconds).ease(Ease::OutElastic);
    if (ShieldRing) ShieldRing->emit(kShieldRings);
    spawnEffect(*this, Effect::Sparkle, {.scale = kShieldSparkleScale});
    // Restarting under the same name gives a shield picked up while another is on its full five
    // seconds, instead of letting the earlier countdown cut it short.
    restart("Shield", DeactivateShield());
}

Sequence DinoDivePlayer::DeactivateShield() {
    co_await seconds(kShieldSeconds);
    audioSource->playOneShot("dive/bubbles");
    ShieldGraphics->setActive(false);
    isShieldActive = false;
    tween(ShieldGraphics).scale(0, kShieldShrinkSeconds).ease(Ease::InBack);
    ShieldEffectGraphics->setActive(true);
    replayEffect(ShieldEffectGraphics);
}

void DinoDivePlayer::PlayGameEnd(Vec2 end, Object& endObject) {
    killTweens(this);
    is_locked = true;
    animCon->setTrigger("Swim");
    turnTo(0, kEndTurnSeconds);
    // The swim to the end takes two seconds, so the callback holds a Ref and tests it before use;
    // onComplete fires whether or not the target is still there.
    Ref<Object> target = endObject;
    tween().move(end, kEndSwimSeconds).ease(Ease::OutSine).then([this, target] {
        if (target) {
            if (auto* animator = target->get<Animator>()) animator->setTrigger("ShowEnd");
        }
        onComplete();
    });
}

}  // namespace playnest::dive
