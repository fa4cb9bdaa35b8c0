/*
 * Decides what happens when the ball, a crate, the boulder or a finger meets a piece of the stage.
 * The soft ball is made of several bodies, each of which can report the same touch, so most
 * handlers check a tag first and then note by a flag, a disabled collider or a time that they have
 * acted. Pieces that move the ball find its SquezePlayer through ballOf and call ApplyImpulse,
 * ActivateBubble or moveTo. Pieces that break hide their picture but stay in the stage, so that
 * effect and sound can play.
 */
#include "games/squeze/SquezePieces.h"

#include <glm/trigonometric.hpp>

#include "games/squeze/SquezePlayer.h"
#include "kit/effects/Effects.h"

namespace playnest::squeze {
namespace {

/// The ball that a piece has met, found through any of its parts.
SquezePlayer* ballOf(const Node& part) {
    // Gives null for a part with no SquezePlayer above it; the callers check for that before they
    // act.
    return part.object().getInParents<SquezePlayer>();
}

void play(const Ref<AudioSource>& source, const std::string& sound, float volume = kEffectVolume) {
    if (source && !sound.empty()) source->playOneShot(sound, volume);
}

constexpr float kPressPunchSeconds = 0.2f;
/// Honey takes the ball more quietly than it lets it go.
constexpr float kStickVolume = 0.3f;

/// A landing this hard raises a puff.
constexpr float kPuffSpeed = 3;
constexpr float kPuffScale = 0.5f;

}  // namespace

void SquezeBalloon::triggerBegan(Collider& other) {
    if (IsPoped || !isBallPart(other)) return;
    BalloonGraphics->setActive(false);
    // Switching the effect off and on again starts it afresh even if it was already active. The
    // other pieces do the same.
    PopEffect->setActive(false);
    PopEffect->setActive(true);
    collider->setEnabled(false);
    OnPoped();
    IsPoped = true;
    play(aSource, SndBurst);
}

void SquezeBreakablePlatform::pressed() {
    pressedOn_ = true;
    // It gives a little under the finger before it breaks.
    if (!broken_) tween(Graphics).punchScale({0.08f, -0.12f}, kPressPunchSeconds, 2);
}

void SquezeBreakablePlatform::released() {
    // The exchange clears the press whatever follows, so one press can break the platform only
    // once, and a release without a press does nothing.
    if (!std::exchange(pressedOn_, false) || broken_) return;
    breakUp();
}

void SquezeBreakablePlatform::breakUp() {
    broken_ = true;
    BreakEffect->setActive(false);
    BreakEffect->setActive(true);
    Graphics->setActive(false);
    // The grip goes too, so the broken platform takes no more presses. Which shapes exist depends
    // on how the piece was built, hence the check.
    for (const Ref<Collider>& collider : {capsule, circle, box, grip}) {
        if (collider) collider->setEnabled(false);
    }
    // This lets go of whatever hangs here: the ball on honey, or the plank that a latch holds.
    if (hinge) hinge->setEnabled(false);
    play(aSource, SndBurst);
}

void SquezeBreakablePlatform::collisionBegan(const Collision& hit) {
    // Once the hinge is connected, touches by the ball's other parts are ignored, so the first
    // point of contact stays the pin.
    if (!IsSticky || broken_ || !hinge || hinge->connected || !isBallPart(hit.other)) return;
    SquezePlayer* ball = ballOf(hit.other);
    if (!ball) return;
    // The pin goes where they met, so that the ball hangs from the spot that it touched.
    hinge->anchor = object().toLocal(hit.point);
    hinge->connected = ball->MainWeight;
    hinge->setEnabled(true);
    play(aSource, "squeze/squelch", kStickVolume);
}

void SquezePlatform::collisionBegan(const Collision& hit) {
    const float speed = glm::length(hit.relativeVelocity);
    if (!isBallPart(hit.other) || !CanPlayHit || speed <= kLeastHitSpeed || SndHit.empty()) return;
    // Volume grows with speed up to 5: a hit at 2 plays at 0.4 without a puff, one at 4 plays at
    // 0.8 with a puff.
    play(aSource, SndHit[rng::integer(0, static_cast<int>(SndHit.size()))], std::min(speed / kLoudHitSpeed, 1.0f));
    if (speed > kPuffSpeed) spawnEffect(Effect::DustPuff, hit.point, kPuffScale);
    CanPlayHit = false;
    // The pause keeps the ball's other bodies, landing just after the first, from repeating the
    // knock.
    after(kQuietSeconds, [this] { CanPlayHit = true; });
}

void SquezeHingedPlatform::update() {
    if (!CanPlaySound || !rb || rb->angularVelocity <= kTurning) return;
    CanPlaySound = false;
    play(aSource, SndRotate);
}

Vec2 springLaunch(float degrees) {
    // The second fmod brings negative angles into 0 to 360: -30 becomes 330.
    const float z = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    const float a = std::nearbyint(std::fmod(z, 180.0f));  // halves go to the even degree
    const float x = std::sin(glm::radians(a));
    // At 30 degrees this gives (-0.5, 0.87). At 330, a is 150 and the result is (0.5, 0.87). The
    // absolute cosine keeps the throw from ever pointing down, even for a spring turned over.
    return {z < 180 ? -x : x, std::abs(std::cos(glm::radians(a)))};
}

void SquezeSpringPlatform::start() {
    // Read once at the start, so turning the spring later does not change its throw.
    const Vec2 launch = springLaunch(object().angle());
    XVal = launch.x;
    YVal = launch.y;
}

void SquezeSpringPlatform::triggerBegan(Collider& other) {
    const bool ball = isBallPart(other);
    if (!ball && other.tag() != kCrateTag) return;
    // ApplyImpulse clears the speed first, so a second part arriving in this time would begin the
    // throw again. A negative firedAt_ means that the spring has not fired yet.
    if (ball && firedAt_ >= 0 && gameClock() - firedAt_ < kOneLandingSeconds) return;
    animation->setTrigger("FireSpring");
    if (!ball) return;
    SquezePlayer* player = ballOf(other);
    if (!player) return;
    firedAt_ = gameClock();
    player->ApplyImpulse({force * XVal, force * YVal});
    play(aSource, SndBurst);
}

void SquezeBubble::triggerBegan(Collider& other) {
    if (!isBallPart(other)) return;
    SquezePlayer* player = ballOf(other);
    if (!player) return;
    player->ActivateBubble();
    // Each bubble can be taken only once.
    collider->setEnabled(false);
    picture->setActive(false);
    play(aSource, "squeze/bubble");
}

void SquezeVortex::triggerBegan(Collider& other) {
    if (!isBallPart(other) || (usedAt_ >= 0 && gameClock() - usedAt_ < kOneTripSeconds)) return;
    SquezePlayer* player = ballOf(other);
    if (!player) return;
    // Noted before the move, so that other parts touching the entry within 0.3 seconds don't send
    // the ball through again.
    usedAt_ = gameClock();
    for (const Ref<Object>& effect : {EntryEffect, ExitEffect}) {
        effect->setActive(false);
        effect->setActive(true);
    }
    player->moveTo(Exit->position());
    pulse(*Entry, 0.8f);
    pulse(*Exit, 1.2f);
    if (aSource) aSource->playOneShot("squeze/whoosh");
}

void SquezeVortex::pulse(Object& end, float scale) {
    // The way back starts later, when the end may be gone with its stage, so it is held by a Ref
    // and checked.
    tween(end).scale(scale, kPulseSeconds).ease(Ease::OutExpo).then([this, end = Ref<Object>(end)] {
        if (end) tween(end).scale(1, kPulseSeconds).ease(Ease::OutExpo);
    });
}

void SquezeCrate::collisionBegan(const Collision& hit) {
    // The disabled collider doubles as the mark of a smashed crate, so a further hit does nothing.
    if (hit.other.tag() != kBallTag || !collider->enabled()) return;
    Graphics->setActive(false);
    BreakEffect->setActive(false);
    BreakEffect->setActive(true);
    collider->setEnabled(false);
    play(aSource, SndBurst);
}

}  // namespace playnest::squeze
