/*
 * Holds the pieces that react to a throw. A ball's first touch ends its tweens, hands it to
 * physics and tells either the target or the dino. The target passes its hit on as an event, while
 * a direct hit on the dino only makes it angry for a moment. The dino, platform, pool and drops
 * wait to be told when to dunk, splash and reset.
 */
#include "games/swipe_throw/ThrowPieces.h"

#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"

namespace playnest::swipe_throw {
namespace {

constexpr float kHitJolt = 0.2f;
constexpr float kSecondsBeforeAngry = 0.15f;
constexpr float kAngrySeconds = 1;
constexpr float kDunkSeconds = 0.25f;
constexpr float kSplashWait = 0.5f;
constexpr float kDropGoneAfter = 0.1f;

constexpr std::array dinoHitSounds{"swipe_throw/dino-hit-1", "swipe_throw/dino-hit-2"};

/// Plays an effect again at a point of the world.
void replayAt(Object& effect, Vec2 at) {
    effect.setPosition(at);
    replayEffect(effect);
}

}  // namespace

void ThrowCamera::shakeShort() {
    shakeCamera(kShakeSeconds, kShakeAmount, kDecreaseFactor);
}

void ThrowBall::triggerBegan(Collider& other) {
    // Only the first touch counts, so a ball that meets both target and dino acts on just one of
    // them.
    if (std::exchange(hasCollided, true)) return;
    // The tweens would otherwise go on moving the ball against the body that takes over below.
    killTweens(object());
    picture->order = 99;
    collider->setEnabled(false);
    // The ball is knocked off to the left or the right at random, never straight down.
    const float sideways = rng::integer(0, 100) >= 50 ? rng::real(120, 150) : rng::real(-150, -120);
    rb->type = BodyType::Dynamic;
    rb->continuous = true;
    rb->addForce({sideways, rng::real(-5, -3)});
    // Both the component and the object's name must match. The dino is looked for up through the
    // parents, so a collider on one of its parts counts too.
    if (ThrowTargetCircle* circle = other.get<ThrowTargetCircle>(); circle && other.name() == "targetCircle") {
        circle->OnTargetHit(x(), y());
    } else if (ThrowDino* dino = other.getInParents<ThrowDino>(); dino && dino->name() == "Dino") {
        dino->HitDinoDirect(x(), y());
    }
}

void ThrowTarget::start() {
    initPos = position();
    circleCollider->get<ThrowTargetCircle>()->OnTargetHit.subscribe(this, &ThrowTarget::HitTarget);
}

void ThrowTarget::HitTarget(float x, float y) {
    replayAt(*hitEffect, {x, y});
    OnTargetHit();
    // The punch lies between -0.25 and 0.25, so the target may shrink or swell.
    tween(circleCollider).punchScale(Vec2(rng::real(0.75f, 1.25f) - 1), kHitJolt, 2).ease(Ease::OutBack);
}

void ThrowTarget::StartRotate() {
    // The speed is passed as the tween's seconds, so a larger value swings more slowly. The angle
    // changes sign after each swing: 50, -50, 50. Each outside call starts a chain of its own.
    tween().rotate(static_cast<float>(rotationValue), rotationSpeed).then([this] {
        rotationValue = -rotationValue;
        if (rotationEnabled) StartRotate();
    });
}

void ThrowTarget::EndTarget() {
    killTweens(object());
    rotationEnabled = false;
}

void ThrowDino::DinoHit() {
    figure->get<Dino>()->play(DinoClip::Fall);
    tween().moveY(startY - kDunkDepth, kDunkSeconds).then([this] { figure->setActive(false); });
}

void ThrowDino::RestartDino() {
    // An angry spell still waiting would bring the Ouch face back after this reset, and a dunk
    // still running would pull the dino down again.
    stop("angry");
    killTweens(object());
    figure->setActive(true);
    figure->get<Dino>()->setFace(DinoFace::Happy).play(DinoClip::Idle);
    setY(startY);
}

void ThrowDino::HitDinoDirect(float x, float y) {
    replayAt(*hitEffect, {x, y});
    audioSource->playOneShot(rng::pick(dinoHitSounds));
    // A further hit starts the spell over instead of running two at once.
    restart("angry", angryFor());
}

Sequence ThrowDino::angryFor() {
    co_await seconds(kSecondsBeforeAngry);
    figure->get<Dino>()->setFace(DinoFace::Ouch).play(DinoClip::HeadShake);
    co_await seconds(kAngrySeconds);
    RestartDino();
}

void ThrowDrop::activate() {
    setActive(true);
    drop->get<Sprite>()->setSprite(rng::pick(dropSprites));
    // The fall is relative, so the drop must start from its noted place each time.
    setLocalPosition(dropPos);
    // With the random delay, a drop lands 1.75 to 2.75 seconds after this call.
    tween().moveBy({0, -kFall}, rng::real(1.25f, 1.75f)).delay(rng::real(0.5f, 1)).ease(Ease::InExpo).then([this] {
        after(kDropGoneAfter, [this] {
            setActive(false);
            setLocalPosition(dropPos);
        });
    });
}

void ThrowDrops::start() {
    for (const Ref<ThrowDrop>& drop : drops) drop->setActive(false);
}

void ThrowDrops::ActivateDrops() {
    // A new hit during the half-second wait replaces the waiting splash.
    restart("splash", afterSplash());
}

Sequence ThrowDrops::afterSplash() {
    co_await seconds(kSplashWait);
    for (const Ref<ThrowDrop>& drop : drops) drop->activate();
}

void ThrowPool::DinoInPool() {
    dinoInPool->setActive(true);
    replayEffect(waterEffect);
}

void ThrowPool::RestartPool() {
    dinoInPool->setActive(false);
}

// Opening and closing swap two objects, so after either call exactly one of them shows.
void ThrowPlatform::OpenPlatform() {
    platformOpened->setActive(true);
    platformClosed->setActive(false);
}

void ThrowPlatform::ClosePlatform() {
    platformOpened->setActive(false);
    platformClosed->setActive(true);
}

}  // namespace playnest::swipe_throw
