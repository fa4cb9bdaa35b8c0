/*
 * Runs the enemies that climb after the dinosaur: they pick a side, rise at a steady pace, and
 * react to what they touch. SetYPosition places an enemy and sets it going. Its head zone reports
 * obstacles, which its type answers by falling, jumping or changing sides, while its own trigger
 * handles the dinosaur, other enemies and the finish. Both ways of being knocked off pass through
 * knockOut, which clears isActive so that it happens once, and end by destroying the enemy.
 */
#include "games/climb/ClimbEnemy.h"

#include "games/climb/ClimbDino.h"
#include "kit/effects/Effects.h"

namespace playnest::climb {
namespace {

constexpr const char* enemyFalls = "climb/enemy-falls";
constexpr const char* enemyHitDino = "climb/enemy-nip";
constexpr const char* enemyObstacle = "climb/enemy-bump";
constexpr const char* enemyJump = "sfx/boing";

constexpr float kOffPoleX = 2;
constexpr float kDrop = 3;
constexpr float kJumpScale = 1.75f;
constexpr float kFlyingScale = 2;

/// The side-switcher is not among them, so the others pay it no heed.
bool isFellowEnemy(const Node& other) {
    // Compares whole names, so enemies must be spawned under exactly these for the collision
    // between them to work.
    return other.name() == "Enemy1(Clone)" || other.name() == "Enemy2(Clone)";
}

}  // namespace

// The side must be chosen before SetYPosition, which reads it for both the place and the
// mirroring.
void ClimbEnemy::created() {
    currentSide = rng::chance(0.5f) ? Side::Left : Side::Right;
}

void ClimbEnemy::start() {
    topCollider->OnTopCollided.subscribe(this, &ClimbEnemy::ObstacleCollision);
    audioSource->playOneShot("climb/enemy-comes");
}

void ClimbEnemy::SetYPosition(float height) {
    setPosition({signOf(currentSide) * sideDistance, height});
    setScale({1, signOf(currentSide)});
    isMoving = true;
}

void ClimbEnemy::update() {
    // The step is a fixed distance a frame and does not shrink with the time scale, so stopped
    // time has to be tested for here.
    if (isMoving && timeScale() > 0) moveBy({0, enemySpeed});
}

void ClimbEnemy::triggerBegan(Collider& other) {
    if (other.name() == kBottomZone) {
        audioSource->playOneShot(enemyHitDino);
        other.get<DinoBottomCollider>()->OnBottomCollided();
        onBottomCollided();
    } else if (isFellowEnemy(other) || other.name() == kFinish) {
        // Of two enemies the upper one is knocked off. With heights 4 and 6, the lower picks the
        // other and the upper picks itself, so both calls mean the same enemy. At the finish it is
        // this one.
        ClimbEnemy* upper = isFellowEnemy(other) && y() <= other.y() ? other.get<ClimbEnemy>() : this;
        upper->EnemyFlyOnHit();
        audioSource->playOneShot(enemyObstacle);
    }
}

void ClimbEnemy::ObstacleCollision() {
    switch (enemyType) {
        case EnemyType::FallsOff: audioSource->playOneShot(enemyObstacle); return EnemyHitObstacle();
        case EnemyType::JumpsOver: return JumpUp();
        case EnemyType::SwitchesSide: return SwitchSide();
    }
}

void ClimbEnemy::knockOut(Object& effect) {
    isMoving = isActive = false;
    replayEffect(effect);
    face->setSprite("climb/face-dizzy");
}

void ClimbEnemy::EnemyHitObstacle() {
    if (!isActive) return;
    knockOut(*hitEffect);
    audioSource->playOneShot(enemyFalls);
    tween().rotate(rng::integer(180, 359), 1);
    const float outward = signOf(currentSide);
    // Thrown out to 2 units from the pole and about 1 down, it then fades while sinking 3 more,
    // and is destroyed after 1.6 seconds.
    const Vec2 bounce{outward * kOffPoleX, y() - rng::real(0.75f, 1.25f)};
    tween().move(bounce, 1).delay(0.1f).ease(Ease::OutExpo).then([this, outward] {
        tween().opacity(0, 0.5f);
        tween().moveBy({outward, -kDrop}, 0.5f).ease(Ease::OutExpo).then([this] { destroy(); });
    });
}

void ClimbEnemy::JumpUp() {
    // Keeps the mirrored y sign, so an enemy with a scale of 1, -1 grows to 1.75, -1.75 and comes
    // back the right way round.
    const Vec2 usual = scale();
    audioSource->playOneShot(enemyJump);
    tween().scale(usual * kJumpScale, 0.25f).then([this, usual] { tween().scale(usual, 0.35f).ease(Ease::InQuad); });
}

void ClimbEnemy::SwitchSide() {
    const Side side = opposite(currentSide);
    audioSource->playOneShot("climb/enemy-slips");
    setScale({scale().x, signOf(side)});
    // Unlike the dinosaur's, its side changes when the slide ends, so for half a second it still
    // counts as being on the old one.
    tween().moveX(signOf(side) * sideDistance, 0.5f).ease(Ease::OutExpo).then([this, side] { currentSide = side; });
}

void ClimbEnemy::EnemyFlyOnHit() {
    // Done even for an enemy already falling, so that it touches nothing more on its way.
    get<Collider>()->setEnabled(false);
    if (!isActive) return;
    knockOut(*hitEffectBottom);
    const int tumble = currentSide == Side::Left ? rng::integer(-45, -15) : rng::integer(15, 45);
    const float outward = signOf(currentSide);
    tween().rotate(tumble, 0.5f).delay(0.2f).onStart([this] { audioSource->playOneShot(enemyFalls); });
    tween().scale({outward * kFlyingScale, kFlyingScale}, 0.25f).delay(0.2f);
    // The fade ends at 1 second, together with the sideways move that destroys the enemy.
    tween().opacity(0, 0.25f).delay(0.75f);
    tween().moveX(outward * kOffPoleX, 1).ease(Ease::OutExpo).then([this] { destroy(); });
}

}  // namespace playnest::climb
