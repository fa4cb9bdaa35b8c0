/*
 * Runs the climb as a chain of jumps, touches and landing checks. A jump tweens the dinosaur one
 * step up; the colliders it meets on the way set hasCollided and collidedObject, and the check
 * after landing reads them to allow the next jump, celebrate or start a fall. A fall costs a life,
 * and while one is left the dinosaur returns to the last safe point with the ledges touched since
 * then switched on again. canJump is true only while it waits for a button.
 */
#include "games/jump_up/JumpUpPlayer.h"

#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"

namespace playnest::jump_up {
namespace {

constexpr std::array dinoJump{"jump_up/jump-1", "jump_up/jump-2", "jump_up/jump-3"};
constexpr auto fail = "jump_up/fall";
constexpr auto gameFail = "sfx/lose";
constexpr auto redBreak = "jump_up/crumble";
constexpr auto endSound = "voice/happy-2";
constexpr auto trampolineSound = "jump_up/spring";
constexpr auto batHit = "jump_up/bump";

// The rise and the settling take 0.425 seconds, so the landing check comes at 0.525, when the
// sideways tween of 0.5 is over too.
constexpr float jumpTime = 0.5f;
constexpr float kRiseSeconds = 0.375f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kOvershoot = 0.5f;
constexpr float kLandingCheckSeconds = 0.1f;
constexpr float kThrowSeconds = 0.3f;

constexpr float kMissSeconds = 0.75f;
constexpr float kDazeSeconds = 1;
// For the left wall, towards the wall and down; touchBat mirrors it for the right.
constexpr Vec2 kBatKnock{-0.5f, -1};
constexpr float kFallDepth = 8;
constexpr float kResetSeconds = 1;

constexpr float kStepBackAtTop = 0.35f;
constexpr float kHappySeconds = 3;
constexpr float kCameraPace = 3;

/// The name of all that waits for the dinosaur to stay where it is: the landing check, a throw, the crumble timer.
constexpr auto kOnThisLedge = "ledge";

}  // namespace

void JumpUpCamera::lateUpdate() {
    if (doFollow) setPosition(approach(position(), Vec2(0, Player->y() + lookAhead), kCameraPace));
}

void JumpUpCamera::shakeShort() {
    shakeCamera(0.4f, 0.2f, 10);
}

// The dinosaur must already stand in its place, since its side and its first safe point are read
// from there. ResetPlayer then restores that point, so it has to come after markSafePoint.
void JumpUpPlayer::InitPositions(float left, float right) {
    moveXLeft = left;
    moveXRight = right;
    playerSide = sideOf(x());
    markSafePoint();
    ResetPlayer();
}

void JumpUpPlayer::jumpTo(Side side) {
    if (canJump) PlayerJump(spotOn(side), side, false);
}

float JumpUpPlayer::spotOn(Side side) const {
    // A jump up the same wall goes straight up from wherever it stands, which at the start need
    // not be one of the two spots.
    if (side == playerSide) return landing_.x;
    return side == Side::Left ? moveXLeft : moveXRight;
}

void JumpUpPlayer::PlayerJump(float toX, Side side, bool trampoline) {
    canJump = false;
    stop(kOnThisLedge);
    killTweens(this);
    // A thrown jump keeps the true that the trampoline's touch left, so its landing check cannot
    // find a miss.
    if (!trampoline) hasCollided = false;
    audioSource->playOneShot(rng::pick(dinoJump));
    trigger(trampoline ? "Thrown" : "onJump");

    playerSide = side;
    // With a step of 2.4, a jump from y = 0.65 lands at 3.05, after rising to 3.55.
    landing_ = {toX, landing_.y + stepSize};
    tween().moveX(toX, jumpTime).ease(Ease::OutExpo);
    tween().moveY(landing_.y + kOvershoot, kRiseSeconds).ease(Ease::OutExpo);
    tween().moveY(landing_.y, kSettleSeconds).delay(kRiseSeconds).ease(Ease::OutExpo).then([this, side] {
        endJump(side);
    });
}

void JumpUpPlayer::endJump(Side side) {
    // Both tests are needed: after a miss collidedObject still holds the ledge before, and after a
    // decoy it is empty although something was touched.
    if (hasCollided && collidedObject) {
        dino->play(DinoClip::Land);
        audioSource->playOneShot("sfx/land");
        if (collidedObject->name() == kStatic) {
            collidedObject->animator->setTrigger("onLand");
            collidedObject->doGround();
        }
    }
    face(side);
    run(kOnThisLedge, WaitToCheckCollided());
}

// A trampoline and a decoy pass through without a branch, and canJump stays false: the throw or
// the fall is already on its way.
Sequence JumpUpPlayer::WaitToCheckCollided() {
    co_await seconds(kLandingCheckSeconds);
    if (!hasCollided) {
        trigger("onDown");
        audioSource->playOneShot("voice/surprised-1");
        PlayerFallDown(kMissSeconds);
    } else if (collidedObject && collidedObject->name() != kTrampoline) {
        // A haunted ledge lets the dinosaur jump on, but a later fall takes it back to the safe
        // point before.
        if (collidedObject->name() == kStatic && !collidedObject->hasGhost) markSafePoint();
        canJump = !collidedObject->isLast;
        if (collidedObject->isLast) celebrate();
    }
}

void JumpUpPlayer::markSafePoint() {
    previousSide = playerSide;
    previousPosition = position();
    previousIndex = currentPlatform;
    // Ledges up to here keep their colliders off, so a return to this point does not touch and
    // count its ledge again.
    previousCollided.clear();
}

void JumpUpPlayer::celebrate() {
    get<Collider>()->setEnabled(false);
    collidedObject->AnimateEndDino();
    trigger("onCelebrate");
    after(kHappySeconds, [this] { replayEffect(happyEffect); });
    onGameCompleted();
    face(opposite(playerSide));
    // A step towards the middle, while it faces the wall where the other dinosaur waits.
    moveBy({inward(playerSide) * kStepBackAtTop, 0});
    audioSource->playOneShot(endSound);
}

void JumpUpPlayer::triggerBegan(Collider& other) {
    hasCollided = true;
    // Each thing counts once, until WaitBeforeReset switches a ledge on again.
    other.setEnabled(false);
    // Bats, ghosts and decoys raise this too, but they lead to a fall, and ResetPlayer puts the
    // index back.
    ++currentPlatform;
    if (other.name() == kBat) {
        touchBat(*other.get<JumpUpBat>());
    } else if (other.name() == kGhost) {
        takeHit();
        other.get<JumpUpGhost>()->DoHit();
    } else if (other.name() == kFake) {
        touchFake(*other.get<JumpUpFakePlatform>());
    } else {
        touchPlatform(*other.get<JumpUpPllatform>());
    }
}

void JumpUpPlayer::touchPlatform(JumpUpPllatform& platform) {
    collidedObject = platform;
    // Even a plain ledge is no safe point until the landing check says so: a bat may come first.
    previousCollided.emplace_back(platform);
    dino->setFace(platform.name() == kDanger ? DinoFace::Surprised : DinoFace::Happy);
    if (platform.name() == kTrampoline) {
        // triggerBegan has already counted this trampoline, so one more is the ledge above it.
        const Side nextSide = stage->GetNextPosition(currentPlatform + 1);
        run(kOnThisLedge, WaitBeforeTrampolineJump(platform, spotOn(nextSide), nextSide));
        ++currentBlock;
    } else if (platform.name() == kDanger) {
        platform.doGround();
        platform.doRocks();
        // The landing spot serves because the dinosaur is still in flight. With the 0.25 that
        // SetTimerPosition adds, the timer ends 0.25 nearer the middle than that spot, on either
        // wall.
        platform.SetTimerPosition(landing_.x - (playerSide == Side::Right ? 0.5f : 0));
        audioSource->playOneShot("jump_up/creak");
        run(kOnThisLedge, StartDangerTimer(platform));
    }
    OnProgress(++currentBlock);
}

Sequence JumpUpPlayer::WaitBeforeTrampolineJump(Ref<JumpUpPllatform> trampoline, float toX, Side nextSide) {
    co_await seconds(kThrowSeconds);
    trampoline->animator->setTrigger("onLand");
    trampoline->doBoing();
    mainCamera->shakeShort();
    audioSource->playOneShot(trampolineSound);
    // This stops all that runs under kOnThisLedge, this sequence too, so it belongs last.
    PlayerJump(toX, nextSide, true);
}

// Ticks after one and two seconds and breaks after three. A jump away in time stops it through
// kOnThisLedge.
Sequence JumpUpPlayer::StartDangerTimer(Ref<JumpUpPllatform> platform) {
    for (int second = 1; second <= kCrumbleSeconds; ++second) {
        co_await seconds(1);
        audioSource->playOneShot(second < kCrumbleSeconds ? "sfx/tick" : redBreak);
    }
    platform->animator->setTrigger("onDown");
    trigger("onDown");
    PlayerFallDown(0);
}

void JumpUpPlayer::touchFake(JumpUpFakePlatform& fake) {
    collidedObject = {};
    trigger("onDown");
    audioSource->playOneShot("jump_up/creak");
    audioSource->playOneShot("voice/surprised-2");
    fake.doRocks();
    fake.after(kDazeSeconds, [&fake] {
        playSound(redBreak);
        fake.FallDown();
    });
    PlayerFallDown(kDazeSeconds);
}

void JumpUpPlayer::touchBat(JumpUpBat& bat) {
    // Comes before the knock, which its killTweens would otherwise cancel.
    takeHit();
    replayEffect(batHitEffect);
    tween().moveBy(kBatKnock * Vec2(inward(playerSide), 1), 0.5f).ease(Ease::OutBack);
    bat.HitBat();
}

void JumpUpPlayer::takeHit() {
    killTweens(this);
    // A landing check or crumble timer still waiting could start a second fall and cost a second
    // life.
    stop(kOnThisLedge);
    canJump = false;
    get<Collider>()->setEnabled(false);
    audioSource->playOneShot(batHit);
    audioSource->playOneShot("voice/ouch-1");
    dino->play(DinoClip::Hit, DinoClip::Fall);
    after(kDazeSeconds, [this] {
        trigger("onDown");
        PlayerFallDown(0);
    });
}

void JumpUpPlayer::PlayerFallDown(float delay) {
    canJump = false;
    // The camera stays behind, so that the dinosaur drops out of view.
    mainCamera->doFollow = false;
    get<Collider>()->setEnabled(false);
    tween()
        .moveBy({0, -kFallDepth}, 1)
        .delay(delay)
        .ease(Ease::OutSine)
        .onStart([this] { audioSource->playOneShot(fail); })
        .then([this] { loseLife(); });
}

void JumpUpPlayer::loseLife() {
    if (--lives > 0) {
        OnLiveLost();
        run(WaitBeforeReset(kResetSeconds));
    } else {
        audioSource->playOneShot(gameFail);
        onGameLost();
    }
}

Sequence JumpUpPlayer::WaitBeforeReset(float delay) {
    co_await seconds(delay);
    for (const auto& platform : previousCollided) {
        // The crumble timer may still be running if the fall came from a ledge further up.
        if (platform->name() == kDanger) {
            platform->RemoveRocks();
            platform->ResetTimer();
        }
        platform->get<Collider>()->setEnabled(true);
    }
    currentBlock -= static_cast<int>(previousCollided.size());
    OnProgress(currentBlock);
    ResetPlayer();
}

void JumpUpPlayer::ResetPlayer() {
    // The next jump is measured from landing_, not from the position, so both must go back.
    landing_ = previousPosition;
    setPosition(previousPosition);
    currentPlatform = previousIndex;
    // Only after the move, or it could touch something at the foot of its fall.
    get<Collider>()->setEnabled(true);
    previousCollided.clear();
    playerSide = previousSide;
    face(playerSide);
    mainCamera->doFollow = true;
    canJump = true;

    batHitEffect->setActive(false);
    dino->setFace(DinoFace::Happy).play(DinoClip::Land);
    spawnEffect(Effect::Poof, position());
    audioSource->playOneShot("sfx/poof");
}

}  // namespace playnest::jump_up
