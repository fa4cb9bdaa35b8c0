/*
 * Drives the dino's body by switching it between kinematic, when it hangs or lies still, and
 * dynamic, when it flies. Activate() starts a wait that ends in the fall; from then on the name of
 * each trigger it meets decides whether it bounces or lies down. A catch by the main drum sets the
 * upward speed that the side drums reuse. After a fall, onDinoDown hands control to the game,
 * which must call Activate() for another try.
 */
#include "games/trampoline/TrampolinePlayer.h"

#include "kit/effects/Effects.h"

namespace playnest::trampoline {
namespace {

constexpr float kLoudVolume = 1;
constexpr float kFallVolume = 0.5f;
constexpr float kSecondsBeforeOuch = 1;
constexpr float kLaterStartSeconds = 2;

/// The poses that the dino takes in turn, one for each bounce.
constexpr std::array kPoses{DinoClip::Jump, DinoClip::Cheer, DinoClip::Wave};

constexpr std::array smileSounds{"trampoline/smile-1", "trampoline/smile-2", "trampoline/smile-3"};
constexpr std::array fallSounds{"trampoline/ouch-1", "trampoline/ouch-2"};

}  // namespace

void TrampolinePlayer::created() {
    if (screen::isSquarer()) maxYSpeed = kSquarerMaxYSpeed;
    rb->type = BodyType::Kinematic;
    greenDino->setActive(false);
    orangeDino->setActive(false);
    collider->setEnabled(false);
    // TrampolineBaloon::triggerBegan() pops only for this name.
    object().setName("Player");
}

void TrampolinePlayer::start() {
    dinoIndex = rng::integer(0, static_cast<int>(kPoses.size()));
    // One of the two dinosaurs, by chance.
    currentDino = rng::integer(1, 3) == 1 ? orangeDino : greenDino;
    ChangeDinoSprite();
}

void TrampolinePlayer::ChangeDinoSprite() {
    currentDino->play(DinoClip::Land, kPoses[dinoIndex]);
    dinoIndex = (dinoIndex + 1) % static_cast<int>(kPoses.size());
}

void TrampolinePlayer::Activate() {
    currentDino->setActive(true);
    // Restarted by name, so that Deactivate() and Completed() can cancel a wait still running;
    // otherwise its end would set a stopped dino falling.
    restart("bouncing", StartBouncing());
}

void TrampolinePlayer::Deactivate() {
    stop("bouncing");
    if (currentDino->active()) spawnEffect(Effect::Poof, position(), 0.8f);
    currentDino->setActive(false);
}

void TrampolinePlayer::Completed() {
    stop("bouncing");
    holdStill();
}

void TrampolinePlayer::holdStill() {
    rb->type = BodyType::Kinematic;
    rb->velocity = {0, 0};
    rb->angularVelocity = 0;
}

Sequence TrampolinePlayer::StartBouncing() {
    co_await seconds(timeToStart);
    collider->setEnabled(true);
    rb->type = BodyType::Dynamic;
    currentDino->play(DinoClip::Fall);
    // Only the first start finds gameStarted false: it waits 0.1 seconds, and all later ones wait
    // 2.
    if (!std::exchange(gameStarted, true)) timeToStart = kLaterStartSeconds;
}

void TrampolinePlayer::triggerBegan(Collider& other) {
    if (other.name() == "bottomWall") {
        hitTheFloor();
    } else if (other.name() == "MainDrum") {
        if (!hasFinished) bounceOffMainDrum();
    } else if (other.name() == "SideDrum") {
        bounceOffSideDrum(false);
    } else if (other.name() == "SideDrumLeft") {
        bounceOffSideDrum(true);
    }
}

void TrampolinePlayer::bounceOffMainDrum() {
    mainDrum->setTrigger("onMainDrumBounce");
    mainDrumObj->makeBounceEffect(x());
    rb->velocity = {0, 0};
    rb->angularVelocity = 0;
    ChangeDinoSprite();
    const float offCentre = x() - mainDrumObj->x();
    // The cube keeps catches near the middle almost straight: 0.2 off gives 0.07 sideways, 0.5
    // gives 1.1 and 1 gives 9. The sign is put back from offCentre, as the power is taken of its
    // absolute value.
    currentXSpeed = kSidewaysPerCube * std::pow(std::abs(offCentre), 3.0f) * (offCentre < 0 ? -1.0f : 1.0f);
    currentYSpeed = maxYSpeed * rb->gravityScale;
    rb->velocity = {currentXSpeed, currentYSpeed};
    audioSource->playOneShot(rng::pick(smileSounds), kLoudVolume);
    audioSource->playOneShot("trampoline/bong", kLoudVolume);
}

void TrampolinePlayer::bounceOffSideDrum(bool fromLeft) {
    sideDrum->setTrigger("onSecondDrumBounce");
    // Only the left drum damps the bounce.
    if (fromLeft) currentYSpeed *= kLeftDrumDamping;
    // maxXSpeed is negative, so the left drum sends the dino right at 4.8 and the right drum sends
    // it left.
    rb->velocity = {fromLeft ? -maxXSpeed : maxXSpeed, currentYSpeed};
    currentDino->play(DinoClip::Hit, DinoClip::Fall);
    audioSource->playOneShot("trampoline/bong");
}

void TrampolinePlayer::hitTheFloor() {
    hasFinished = true;
    collider->setEnabled(false);
    // The floor is a trigger and stops nothing by itself; without this the dino would fall on
    // through it.
    holdStill();
    effect->setActive(false);
    effect->setActive(true);
    starsEffect->setActive(true);
    currentDino->play(DinoClip::Sad);
    audioSource->playOneShot("trampoline/bottom-hit", kLoudVolume);
    run("down", DinoDown());
}

Sequence TrampolinePlayer::DinoDown() {
    co_await seconds(kSecondsBeforeOuch);
    audioSource->playOneShot(rng::pick(fallSounds), kFallVolume);
    co_await seconds(kSecondsOnTheFloor - kSecondsBeforeOuch);
    starsEffect->setActive(false);
    hasFinished = false;
    // Comes last, because the handler may put the dino back and activate it at once, and by then
    // hasFinished must be false for the main drum to catch it.
    onDinoDown();
}

}  // namespace playnest::trampoline
