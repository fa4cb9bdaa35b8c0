/*
 * Walks the dinosaur from tile to tile and settles what happens when it touches something. A swipe
 * stores a direction; Move starts a tween to the linked tile, and arriveAt either goes on from
 * there or lets the dinosaur wait. Contacts come in through triggerBegan, which tells things apart
 * by name and starts the timed sequences for a hit, a shield or a blast. ActivatePlayer must come
 * first, since it sets the current tile and isActive.
 */
#include "games/pacman/PacmanPlayer.h"

#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"

namespace playnest::pacman {
namespace {

constexpr float kPlayerDepth = -0.2f;
/// A tile with this many links is a crossing, where the dinosaur waits to be told the way.
constexpr int kCrossingOptions = 3;

constexpr float kHiddenSeconds = 1;
constexpr float kUntouchableSeconds = 1;
constexpr float kShieldSeconds = 10;
constexpr float kBlastSeconds = 0.5f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeAmount = 0.02f;

constexpr float kCelebrationScale = 2;
constexpr float kCelebrationLift = 0.5f;
constexpr float kCelebrationTilt = 25;
constexpr float kBeat = 0.5f;

}  // namespace

void PacmanPlayer::ActivatePlayer(PacmanTile& startTile) {
    currentTile = startTile;
    logging::debug("firstColSet");
    setPosition3({startTile.position(), kPlayerDepth});
    playerSprite->setActive(true);
    animator->setTrigger("onShow");
    dino->play(DinoClip::Wave);
    col->setEnabled(true);
    isActive = true;
}

void PacmanPlayer::retire() {
    col->setEnabled(false);
    isActive = false;
}

void PacmanPlayer::SetDirection(Direction direction) {
    nextDirection = direction;
    if (isMoving || !isActive) return;
    Move();
    if (!isMoving) audioSource->playOneShot("pacman/bump");
}

// With no open link the dinosaur still turns and runs on the spot. isMoving then stays false,
// which SetDirection answers with a bump and which lets walkFrames end after moveTime.
void PacmanPlayer::Move() {
    if (!isActive) return;
    faceTowards(*this, nextDirection);
    restart("walkFrames", walkFrames());
    const Ref<PacmanTile> next = currentTile->openLink(nextDirection);
    if (!next) return;
    isMoving = true;
    audioSource->playOneShot("pacman/step");
    tween().move(next->position(), moveTime).ease(Ease::Linear).then([this, next] { arriveAt(*next); });
}

void PacmanPlayer::arriveAt(PacmanTile& tile) {
    isMoving = false;
    currentTile = tile;
    // A corridor tile has two links, so the dinosaur goes on in the direction last swiped. At a
    // bend that was not swiped for, this direction has no link, and Move leaves it standing.
    if (tile.numOptions < kCrossingOptions) Move();
}

// Each step restarts this sequence, so the legs keep running across tiles with no Idle in between.
Sequence PacmanPlayer::walkFrames() {
    if (!dino->playing(DinoClip::Eat)) dino->play(DinoClip::Run);
    co_await seconds(moveTime);
    while (isMoving) co_await nextFrame();
    if (dino->playing(DinoClip::Run)) dino->play(DinoClip::Idle);
}

void PacmanPlayer::triggerBegan(Collider& other) {
    if (bombColliderActive) return;
    if (other.name() == "Enemy" && !shildActive) {
        takeHit();
        audioSource->playOneShot("pacman/caught");
        other.get<PacmanEnemy>()->DisableEnemy();
    } else if (other.name() == "BombObstacle" && !shildActive) {
        takeHit();
        audioSource->playOneShot("pacman/bomb");
        other.get<PacmanBomb>()->TriggerBomb();
    } else if (other.name() == "Meat") {
        eat(other);
    } else if (other.name() == "Shild") {
        restart("shield", shield());
        other.destroy();
    } else if (other.name() == "Bomb") {
        run(blast());
        other.get<PacmanBomb>()->TriggerBomb();
    }
}

void PacmanPlayer::eat(Collider& meat) {
    audioSource->playOneShot("pacman/eat");
    replayEffect(eatEffect);
    dino->play(DinoClip::Eat);
    OnMeatEat();
    meat.setEnabled(false);
    meat.destroy();
}

void PacmanPlayer::takeHit() {
    --lives;
    OnEnemyHit();
    replayEffect(enemyHitEffect);
    shakeCamera(kShakeSeconds, kShakeAmount);
    playerSprite->setActive(false);
    // This also drops the other contacts of the same step, so a hit never comes together with a win.
    col->setEnabled(false);
    run(respawn());
}

Sequence PacmanPlayer::respawn() {
    co_await seconds(kHiddenSeconds);
    // With two lives, the first hit leaves 1 and the dinosaur comes back. The second leaves 0, and
    // it stays hidden with its collider off.
    if (lives <= 0) co_return;
    playerSprite->setActive(true);
    audioSource->playOneShot("pacman/dino-show");
    animator->setTrigger("onRestart");
    dino->play(DinoClip::HeadShake);
    // The collider returns 2 s after the hit: 1 s hidden, then 1 s in sight but untouchable.
    co_await seconds(kUntouchableSeconds);
    col->setEnabled(true);
}

Sequence PacmanPlayer::shield() {
    audioSource->playOneShot("pacman/shield");
    // Off and on again, so that a second shield taken in time starts the bubble afresh along with
    // its ten seconds.
    shildEffect->setActive(false).setActive(true);
    shildActive = true;
    co_await seconds(kShieldSeconds);
    shildActive = false;
    shildEffect->setActive(false);
    audioSource->playOneShot("pacman/shield-gone");
}

Sequence PacmanPlayer::blast() {
    audioSource->playOneShot("pacman/blast");
    shakeCamera(kShakeSeconds, kShakeAmount);
    bombCollider->setActive(true);
    bombColliderActive = true;
    co_await seconds(kBlastSeconds);
    bombCollider->setActive(false);
    bombColliderActive = false;
}

Sequence PacmanPlayer::PlayerCelebrate() {
    dino->play(DinoClip::Dance);
    co_await tween().scale(kCelebrationScale, 2 * kBeat).ease(Ease::OutExpo);
    co_await tween().moveBy({0, kCelebrationLift}, kBeat).ease(Ease::OutExpo);
    for (const float degrees : std::array{kCelebrationTilt, -kCelebrationTilt, 0.0f}) {
        co_await tween().rotate(degrees, kBeat).ease(Ease::OutExpo);
    }
    // These two are not awaited. The sequence ends after 3 s (1 s growing, 0.5 s rising, three
    // tilts of 0.5 s) while the dinosaur is still sinking back.
    tween().moveBy({0, -kCelebrationLift}, kBeat).ease(Ease::OutExpo);
    tween().scale(1, 2 * kBeat).ease(Ease::OutExpo);
}

}  // namespace playnest::pacman
