/*
 * Moves the dinosaur and the sea monster with tweens and settles what happens when they touch. A
 * touch takes a life and shuts the dinosaur's collider; with a life left it is knocked clear and
 * recovers after a cool-down, otherwise it spins off sideways and onFailed is raised at the end.
 * The monster drives itself through two loops, one for moving and one for turning, that restart
 * when their tween ends. Both FinishGame methods kill the running tweens before they start the
 * closing ones.
 */
#include "games/monster_dive/MonsterDiveCreatures.h"

namespace playnest::monster_dive {
namespace {

constexpr float kHitMoveDelay = 0.05f;
constexpr float kKnockSeconds = 0.3f;
/// Knocked down, the dinosaur stops this far above the bottom edge.
constexpr float kAboveBottom = 0.5f;
constexpr float kDeathSeconds = 1.5f;
constexpr float kHomeDelay = 0.1f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kDanceSoundDelay = 2;

constexpr float kMonsterLegSeconds = 2;
constexpr Range kMonsterScale{0.8f, 1.2f};
constexpr float kMonsterSway = 20;
constexpr float kMonsterVolume = 0.75f;
constexpr float kLeaveDelay = 1;
constexpr float kLeaveTurnSeconds = 2;
constexpr float kLeaveDistance = 7;
constexpr float kLeaveSeconds = 3;

}  // namespace

void MonsterDivePlayer::start() {
    TargetPosition = IntialPosition = {position(), 0};
    if (!Floaters.empty()) Floater->setSprite(rng::pick(Floaters));
}

void MonsterDivePlayer::MoveTo(Vec2 point) {
    if (!canHit) return;
    if (!swimSnd.empty()) audioSource->playOneShot(rng::pick(swimSnd));
    TargetPosition = {point, 0};
    // A new move does not cancel the last: the later one wins where they overlap.
    tween().move(point, kMoveSeconds).ease(Ease::OutExpo);
}

void MonsterDivePlayer::triggerBegan(Collider& other) {
    if (other.name() == "Enemy" && !hasFinished && canHit) hitBy(other);
}

void MonsterDivePlayer::hitBy(Collider& monster) {
    --LivesCount;
    // A swim still under way would pull against the knock or the fall, so it is stopped before
    // either begins.
    killTweens(this);
    canHit = false;
    const Vec2 contact = blend(position(), monster.position(), 0.5f);
    // Hung beside the dinosaur rather than under it when there is a parent, so the burst is not
    // dragged along as the dinosaur is thrown away.
    instantiate(ExplosionEffect, object().parent() ? *object().parent() : object(), contact);
    get<Collider>()->setEnabled(false);

    const Vec2 start = Vec2(IntialPosition);
    if (LivesCount > 0) {
        audioSource->playOneShot("monster_dive/hit-1");
        const bool above = y() > monster.y();
        // From above the monster it goes back to its starting height, otherwise to the bottom:
        // with a camera size of 5 that is 0.5 - 5 = -4.5.
        const float toY = above ? start.y : kAboveBottom - mainCamera().size;
        tween().move({start.x, toY}, kKnockSeconds).delay(kHitMoveDelay).ease(Ease::OutExpo);
        restart("CoolDown", HitCollDown());
        return;
    }
    // Here canHit and the collider stay off, so taps and touches are ignored during the 1.55 s
    // until onFailed is raised.
    audioSource->playOneShot("monster_dive/hit-2");
    const bool rightOfIt = x() > monster.x();
    animator->setTrigger(rightOfIt ? "DieRight" : "DieLeft");
    tween().moveX(rightOfIt ? kDeathX : -kDeathX, kDeathSeconds).delay(kHitMoveDelay).ease(Ease::InSine).then([this] {
        dispatchFailed();
    });
}

Sequence MonsterDivePlayer::HitCollDown() {
    animator->setTrigger("Disy");
    co_await seconds(kCoolDownSeconds);
    get<Collider>()->setEnabled(true);
    canHit = true;
}

void MonsterDivePlayer::FinishGame() {
    // From here on triggerBegan ignores the monster, so the way home cannot cost a life.
    hasFinished = true;
    killTweens(this);
    tween().move(Vec2(IntialPosition), kHomeSeconds).delay(kHomeDelay).ease(Ease::OutExpo).onStart([this] {
        animator->setTrigger("PlayerWon");
        run(PlayWinSound());
    });
}

Sequence MonsterDivePlayer::PlayWinSound() {
    co_await seconds(kDanceSoundDelay);
    audioSource->playOneShot("monster_dive/dance");
}

void MonsterDiveEnemy::created() {
    initPos = {position(), 0};
    changeFace();
    doMoveEvemy();
    doRotateEnemy();
}

void MonsterDiveEnemy::changeFace() {
    // The first face is kept for the moment it stomps off.
    if (PossibleFaces.size() > 1)
        Face->setSprite(PossibleFaces[rng::integer(1, static_cast<int>(PossibleFaces.size()))]);
}

void MonsterDiveEnemy::doMoveEvemy() {
    if (!enemySounds.empty()) audioSource->playOneShot(rng::pick(enemySounds), kMonsterVolume);
    // Measured from initPos and not from the present place, so the legs never add up to a drift:
    // the monster keeps within 2.5 sideways and 2.25 up or down of home.
    const Vec2 offset{rng::real(-kRoam.x, kRoam.x), rng::real(-kRoam.y, kRoam.y)};
    tween().move(Vec2(initPos) + offset, kMonsterLegSeconds).ease(Ease::OutSine).then([this] {
        changeFace();
        doMoveEvemy();
    });
    tween()
        .scale(rng::real(kMonsterScale.low, kMonsterScale.high) * kBaseScale, kMonsterLegSeconds)
        .ease(Ease::OutExpo);
}

void MonsterDiveEnemy::doRotateEnemy() {
    tween().rotate(rng::real(-kMonsterSway, kMonsterSway), kMonsterLegSeconds).ease(Ease::OutSine).then([this] {
        doRotateEnemy();
    });
}

void MonsterDiveEnemy::FinishGame() {
    killTweens(this);
    if (!PossibleFaces.empty()) Face->setSprite(PossibleFaces.front());
    tween().rotate(0, kLeaveTurnSeconds).delay(kLeaveDelay);
    tween().moveX(x() - kLeaveDistance, kLeaveSeconds).delay(kLeaveDelay).ease(Ease::OutSine).onStart([this] {
        audioSource->playOneShot("monster_dive/angry");
    });
}

}  // namespace playnest::monster_dive
