/*
 * Carries out what a level's pieces do when the dinosaur meets them, and keeps cannons and roamers
 * going from their start. A hit hides the piece's picture and switches its effects on, so the
 * object itself stays behind to show them.
 */
#include "games/block_jump/BlockJumpPieces.h"

#include "kit/play/Motions.h"

namespace playnest::block_jump {
namespace {

constexpr int kBallOrder = 2200;
constexpr float kBurstSeconds = 1;

/// Takes a piece out of play, and leaves its children to show their effects.
void vanish(Node& piece) {
    piece.get<Collider>()->setEnabled(false);
    piece.get<Sprite>()->setEnabled(false);
}

}  // namespace

void BlockJumpCanonBall::DoHit() {
    // The flight ends by destroying the ball, so it has to stop first: a ball hit 3.8 s into its 4
    // s would otherwise show 0.2 s of its burst.
    killTweens(this);
    ExplosionFX->setActive(true);
    vanish(*this);
    destroy(kBurstSeconds);
}

void BlockJumpCanon::start() {
    CanonAnimator = CanonGraphics->get<Animator>();
    run(timedFire());
}

Sequence BlockJumpCanon::timedFire() {
    while (true) {
        CanonAnimator->setTrigger("Fire");
        // Switched off during the fuse so that switching it on with the shot starts it afresh.
        CanonFireFX->setActive(false);
        co_await seconds(kFuseSeconds);
        SpawnBullet();
        CanonFireFX->setActive(true);
        co_await seconds(kReloadSeconds);
        CanonAnimator->rebind();
    }
}

void BlockJumpCanon::SpawnBullet() {
    audioSource->playOneShot("block_jump/canon");
    Object& ball = instantiate(CanonBullet, parent(), CanonFireFX->position()).setName("CanonBall");
    ball.get<Sprite>()->order = kBallOrder;
    ball.get<Sprite>()->flipX = scale().x < 0;
    const float target = x() + std::copysign(kRange, scale().x);
    tween(ball).moveX(target, kFlightSeconds).ease(Ease::Linear).then([&ball] { ball.destroy(); });
}

void Roamer::DoRoam() {
    run(patrolBetween(Graphics, LeftBorder->x(), RightBorder->x(), animTime));
}

// The patrol moves the picture alone, so the effect takes its x at the moment of the hit and keeps
// its own height.
void Roamer::showWhereItIs(Object& effect) const {
    effect.setX(Graphics->x()).setActive(true);
}

void BlockJumpBat::DoHit() {
    showWhereItIs(*ExplodeFx);
    Graphics->setActive(false);
}

void BlockJumpGhost::DoHit() {
    showWhereItIs(*HitFX);
    showWhereItIs(*SmokeFX);
    Graphics->setActive(false);
}

void BlockJumpPlant::DoHit() {
    ExplodeFx->setActive(true);
    Graphics->setActive(false);
}

void BlockJumpSpikes::DoHit() {
    HitFx->setActive(true);
    vanish(*Graphics);
}

void BlockJumpSpeedUpIcon::DoCollect() {
    vanish(*this);
    CollectFX->setActive(true);
}

void BlockJumpGameEnd::PlayEndAnimation() {
    AnimGraphics->setTrigger("GoHappy");
    Hearts->setActive(true);
}

}  // namespace playnest::block_jump
