/*
 * Moves and animates the ledges, decoys, bats and ghosts of the shaft. Ledges and decoys wait to
 * be told, then replay an effect or fire an animator trigger. Bats and ghosts keep up rounds of
 * their own, the bat by a tween whose end starts the next one, the ghost by a looping sequence,
 * and a hit breaks the round off.
 */
#include "games/jump_up/JumpUpPieces.h"

#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"

namespace playnest::jump_up {
namespace {

constexpr float kTimerShift = 0.25f;
constexpr float kEndDinoOnRight = 0.3f;
constexpr float kEndDinoOnLeft = -0.4f;

constexpr float kBatWallGap = 1;
constexpr float kBatHoverSeconds = 0.5f;
constexpr float kBatStunSeconds = 1.5f;
constexpr float kBatDropSeconds = 3;

constexpr float kGhostSlide = 1.35f;
constexpr float kGhostSlideSeconds = 1;
constexpr float kGhostOutSeconds = 2;
constexpr float kGhostAwaySeconds = 3.5f;
/// In the wall it is only a glimmer, so that a child can tell that the ledge is free.
constexpr float kGhostAwayOpacity = 0.2f;

}  // namespace

void JumpUpPllatform::doGround() {
    replayEffect(groundEffect);
}

void JumpUpPllatform::doRocks() {
    replayEffect(rocksEffect);
}

void JumpUpPllatform::doBoing() {
    replayEffect(boing1Effect);
}

void JumpUpPllatform::SetTimerPosition(float x) {
    timer->setActive(true).setX(x + kTimerShift);
    timer->get<Animator>()->setTrigger("start");
    animator->setTrigger("Tremble");
    // The name lets ResetTimer call this off, so that a wait left from an earlier landing cannot
    // hide the dial of a later one.
    after(
        kCrumbleSeconds, [this] { ResetTimer(); }, "timer");
}

void JumpUpPllatform::ResetTimer() {
    stop("timer");
    timer->get<Animator>()->resetTrigger("start");
    timer->setActive(false);
}

void JumpUpPllatform::ActivateEndDino(Side side) {
    const float shift = side == Side::Right ? kEndDinoOnRight : kEndDinoOnLeft;
    endDino = instantiate(endDinoPrefab, this, position() + Vec2(shift, 0));
}

void JumpUpPllatform::AnimateEndDino() {
    endDino->getAll<Dino>().front()->animator().setTrigger("celebrate");
}

void JumpUpFakePlatform::doRocks() {
    replayEffect(rocks);
    get<Animator>()->setTrigger("Tremble");
}

void JumpUpFakePlatform::FallDown() {
    get<Animator>()->setTrigger("onFake");
    // One second is the length of the onFake clip, so the decoy goes as its fall ends.
    destroy(1);
}

void JumpUpBat::created() {
    leave(rng::chance(0.5f) ? Side::Left : Side::Right);
}

void JumpUpBat::leave(Side side) {
    currentSide = side;
    // With a half-width of 2.7, a bat leaving the left wall heads for x = 1.7, and one leaving the
    // right for -1.7.
    targetX = inward(side) * (mainCamera().halfExtent().x - kBatWallGap);
    setScale({inward(side), 1});
}

void JumpUpBat::StartMoving() {
    const float timeToMove = rng::real(2, 4.5f);
    get<Animator>()->setTrigger("BatFly");
    tween().moveX(targetX, timeToMove).delay(kBatHoverSeconds).then([this] {
        get<Animator>()->setTrigger("BatHover");
        leave(opposite(currentSide));
        StartMoving();
    });
}

void JumpUpBat::HitBat() {
    // Otherwise the end of the flight would send the stunned bat off on its next one.
    killTweens(this);
    get<Animator>()->setTrigger("BatHover");
    replayEffect(StunEffect);
    tween().moveY(-mainCamera().size, kBatDropSeconds).delay(kBatStunSeconds).then([this] { setActive(false); });
}

void JumpUpGhost::SetSide(Side side) {
    moveX = -inward(side) * kGhostSlide;
    Graphics->setScale({inward(side), 1});
    // Both slides are measured from here, so the ghost must be in its place before its side is
    // set.
    initX = x();
}

// After a random wait, a round takes 2 + 1 + 3.5 + 1 = 7.5 seconds. The collider is off only for
// the 3.5 in the wall, so the ghost still hits while it slides.
Sequence JumpUpGhost::haunt() {
    co_await seconds(rng::real(1, 4));
    while (true) {
        co_await seconds(kGhostOutSeconds);
        tween(Graphics).opacity(kGhostAwayOpacity, kGhostSlideSeconds).ease(Ease::InQuad);
        co_await tween().moveX(initX + moveX, kGhostSlideSeconds);
        get<Collider>()->setEnabled(false);
        co_await seconds(kGhostAwaySeconds);
        get<Collider>()->setEnabled(true);
        tween(Graphics).opacity(1, kGhostSlideSeconds).ease(Ease::OutExpo);
        co_await tween().moveX(initX, kGhostSlideSeconds);
    }
}

void JumpUpGhost::DoHit() {
    get<Collider>()->setEnabled(false);
    HitFX->setActive(true);
    SmokeFX->setActive(true);
    // Ends the haunt, whose next step could switch the collider on again.
    stopAll();
    Graphics->setActive(false);
    remove();
}

}  // namespace playnest::jump_up
