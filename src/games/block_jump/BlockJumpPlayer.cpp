/*
 * Moves the dinosaur and settles what each touch means. Every update writes the horizontal
 * velocity from its pace, unless a hit has released it, and leaves the vertical to physics until
 * the end is reached. Jumping, landing, pausing and hits set the flags that this depends on.
 * Trigger contacts are checked on entry and while they last, so the handlers must bear being
 * called again for the same contact. After the end or the last life, presses and pieces other than
 * walls have no effect.
 */
#include "games/block_jump/BlockJumpPlayer.h"

#include "games/block_jump/BlockJumpPieces.h"
#include "kit/play/Motions.h"

namespace playnest::block_jump {
namespace {

/// A body at rest still trembles by less than this.
constexpr float kLeastRise = 0.01f;
constexpr Vec2 kPuffOffset{0, -0.35f};

constexpr float kKnockBackForce = 150;
constexpr float kKnockBackSeconds = 0.7f;
constexpr float kBatLift = 0.5f;

constexpr float kSpeedUp = 2;
constexpr float kSpeedUpSeconds = 5;

constexpr float kMeetingHopHeight = 0.4f;
constexpr float kMeetingHopSeconds = 0.5f;
constexpr float kJoyDelay = 1;

}  // namespace

// Only a jump sets isJumping, so a dinosaur that walks off a ledge still has both jumps in hand.
// The second press adds its force in mid-air, and a third is ignored until it lands.
void BlockJumpPlayer::Jump() {
    if (isOut()) return;
    isPaused = false;
    if (!isJumping) {
        isJumping = isSingleJump = true;
        Graphics->animator().setTrigger("JumpStart");
        showJumpFX();
    } else if (!isInDoubleJump) {
        isSingleJump = false;
        isInDoubleJump = true;
    } else {
        return;
    }
    PlayerRB->addRelativeForce({0, jumpForce * PlayerRB->gravityScale});
    audioSource->playOneShot("sfx/jump");
    loopSource->stopPlaying();
}

void BlockJumpPlayer::showJumpFX() {
    instantiate(JumpFX, parent(), position() + kPuffOffset);
}

void BlockJumpPlayer::update() {
    if (isFinished) {
        // Physics must not pull it away from the tween that carries it to the meeting place.
        PlayerRB->velocity = {0, 0};
        return;
    }
    if (isVelocityLocked) PlayerRB->velocity.x = pace();
    PlayerColider->isTrigger = isRising();
}

bool BlockJumpPlayer::isRising() const {
    return PlayerRB->velocity.y > kLeastRise;
}

// At a speed of 1.5 this gives 1.5 on foot, 2.625 in a single jump and 2.25 in a double one; a
// speed-up doubles each. Walking left makes them negative.
float BlockJumpPlayer::pace() const {
    if (isPaused) return 0;
    const float walking = speed * speedMultiplier;
    if (!isJumping) return walking;
    return walking * (isSingleJump ? kSingleJumpPace : kDoubleJumpPace);
}

void BlockJumpPlayer::collisionBegan(const Collision&) {
    if (isJumping) land();
}

void BlockJumpPlayer::collisionStays(const Collision& collision) {
    // The block it takes off from can still be in contact after the jump, so a rising body must
    // not count as landed.
    if (isJumping && !isRising() && collision.other.tag() == "BlockPlatform") land();
}

void BlockJumpPlayer::land() {
    audioSource->playOneShot("sfx/land");
    isJumping = isSingleJump = isInDoubleJump = false;
    // Landing from a jump ends a throw-back early, even if its 0.7 s have not run out.
    isVelocityLocked = true;
    if (isOut()) return;
    Graphics->animator().setTrigger("JumpEnd");
    loopSource->play();
}

void BlockJumpPlayer::turn(float direction) {
    if (scale().x * direction < 0) audioSource->playOneShot("block_jump/turn");
    speed = std::copysign(speed, direction);
    setScale({std::copysign(scale().x, direction), scale().y});
}

void BlockJumpPlayer::PausePlayer() {
    if (std::exchange(isPaused, true)) return;
    loopSource->stopPlaying();
    Graphics->animator().setTrigger("Stand");
}

void BlockJumpPlayer::triggerBegan(Collider& other) {
    CheckForTriggerEvent(other);
    if (other.name() == "SnailBody" || other.name() == "Fence" || other.name() == "Flower") {
        audioSource->playOneShot("block_jump/touch");
        if (auto* animator = other.get<Animator>()) animator->setTrigger("Touch");
    }
}

void BlockJumpPlayer::CheckForTriggerEvent(Collider& other) {
    if (other.name() == "LeftWall" || other.name() == "RightWall") return meetWall(other);
    if (isOut()) return;

    // Arrow and pause blocks work from above: one touched in mid-air does nothing until the
    // dinosaur has landed with the block below it.
    const bool underfoot = !isJumping && other.y() < y();
    if (other.tag() == "BlockBackLeft") {
        if (underfoot) ToLeft();
    } else if (other.tag() == "BlockBackRight") {
        if (underfoot) ToRight();
    } else if (other.tag() == "BlockPause") {
        if (underfoot) PausePlayer();
    } else if (other.name() == "SpeedIcon") {
        other.get<BlockJumpSpeedUpIcon>()->DoCollect();
        // A second icon starts the five seconds afresh: with icons taken at 0 s and 3 s, the
        // speed-up ends at 8 s and not at 5.
        restart("SpeedCoolDown", SpeedCoolDown());
        audioSource->playOneShot("block_jump/speed-up");
    } else if (other.name() == "GameEnd") {
        finish(*other.get<BlockJumpGameEnd>());
    } else if (!isBlinking) {
        meetHazard(other);
    }
}

void BlockJumpPlayer::meetWall(Collider& wall) {
    const float inwards = wall.x() < x() ? 1 : -1;
    turn(inwards);
    // Nothing steers a dinosaur that is thrown back, and it would fly through the wall and out of the level.
    if (PlayerRB->velocity.x * inwards < 0) PlayerRB->velocity.x = 0;
}

void BlockJumpPlayer::meetHazard(Collider& other) {
    if (other.name() == "CanonBall") {
        other.get<BlockJumpCanonBall>()->DoHit();
        hit();
    } else if (other.name() == "GhostBody") {
        audioSource->playOneShot("block_jump/ghost");
        other.getInParents<BlockJumpGhost>()->DoHit();
        hit();
    } else if (other.name() == "Spikes") {
        other.getInParents<BlockJumpSpikes>()->DoHit();
        hit();
    } else if (other.name() == "Bat") {
        audioSource->playOneShot("block_jump/bat");
        other.getInParents<BlockJumpBat>()->DoHit();
        hit(kBatLift);
    } else if (other.name() == "Cactus" || other.name() == "Plant") {
        audioSource->playOneShot("block_jump/flower");
        other.getInParents<BlockJumpPlant>()->DoHit();
        hit();
    }
}

void BlockJumpPlayer::hit(float lift) {
    run(unlockVelocity());
    // With the lock on, the next update would overwrite the thrown-back speed. At a scale of 1 and
    // a gravity scale of 1.5 the force is -150 across and 225 up, or 112.5 up for a bat.
    isVelocityLocked = false;
    PlayerRB->addForce({-kKnockBackForce * scale().x, lift * jumpForce * PlayerRB->gravityScale});
    run(Blink());
    // Lowered before onLifeLost, whose subscriber reads it to show the lives.
    --Lives;
    audioSource->playOneShot("voice/ouch-1");
    Graphics->play(DinoClip::Hit, isPaused ? DinoClip::Idle : DinoClip::Run);
    onLifeLost();
    CheckForDeath();
}

Sequence BlockJumpPlayer::unlockVelocity() {
    co_await seconds(kKnockBackSeconds);
    isVelocityLocked = true;
}

Sequence BlockJumpPlayer::Blink() {
    isBlinking = true;
    co_await blinkAfterHit(Graphics);
    isBlinking = false;
}

void BlockJumpPlayer::CheckForDeath() {
    if (Lives > 0) return;
    loopSource->stopPlaying();
    audioSource->playOneShot("block_jump/die");
    onGameFailed();
}

void BlockJumpPlayer::finish(BlockJumpGameEnd& end) {
    audioSource->playOneShot("block_jump/finish");
    isFinished = true;
    PlayerColider->isTrigger = false;  // If it was rising, it would sink through the floor while it dances.
    onGameCompleted();
    end.PlayEndAnimation();
    PausePlayer();
    stop("SpeedCoolDown");
    setSpeedMultiplier(1);
    // Set apart from the call above, which brings sound and animation back to normal speed:
    // passing 0 there would freeze the dance too.
    speedMultiplier = 0;
    // It may have arrived in mid-air or from behind.
    turn(end.x() - end.MeetingPlace->x());
    // Subtracting the offset adds 0.35, half the height of its collider, so that its feet and not
    // its centre come to the meeting place.
    tween().jump(end.MeetingPlace->position() - kPuffOffset, kMeetingHopHeight, kMeetingHopSeconds);
    run(PlayerJumpForJoy());
}

Sequence BlockJumpPlayer::PlayerJumpForJoy() {
    // Longer than the half-second hop, so the dance begins after it has landed.
    co_await seconds(kJoyDelay);
    Graphics->animator().setTrigger("GoHappy");
    audioSource->playOneShot("voice/giggle");
}

Sequence BlockJumpPlayer::SpeedCoolDown() {
    setSpeedMultiplier(kSpeedUp);
    co_await seconds(kSpeedUpSeconds);
    setSpeedMultiplier(1);
}

void BlockJumpPlayer::setSpeedMultiplier(float multiplier) {
    speedMultiplier = loopSource->pitch = Graphics->animator().speed = multiplier;
    multiplier > 1 ? SpeedFX->play() : SpeedFX->stopEmitting();
}

}  // namespace playnest::block_jump
