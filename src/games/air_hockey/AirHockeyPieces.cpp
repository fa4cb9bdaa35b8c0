#include "games/air_hockey/AirHockeyPieces.h"

#include "games/air_hockey/Game6AirHockeyGameplay.h"
#include "kit/effects/Effects.h"

namespace playnest::air_hockey {
namespace {

constexpr float kFaceSeconds = 2;
constexpr float kResetSeconds = 2;
constexpr float kAppearSeconds = 0.15f;
/// While the puck is in the child's half, the computer drifts at a share of its top speed...
constexpr float kDriftShareLow = 0.1f;
constexpr float kDriftShareHigh = 0.3f;
/// ...and in its own it attacks at least this share.
constexpr float kAttackShareLow = 0.4f;
constexpr float kTargetOffsetReach = 1;
constexpr float kHitVolumeUnit = 10;
constexpr float kQuietestHit = 0.1f;
constexpr float kLoudestHit = 2;
/// Between two knocks of a mallet, or of the walls, so that a puck pinned against one does not rattle: a burst of
/// contacts in one corner piled up knocks until the mix clipped.
constexpr float kStrikeGapSeconds = 0.12f;
/// A puck that lies at a wall within this of one place for so long is served again: it may be wedged in a corner,
/// or pinned there by a mallet.
constexpr float kStuckReach = 0.6f;
constexpr float kStuckSeconds = 3;
/// ...or at once if a mallet holds it there: a puck squeezed between a mallet and a wall only shivers, and while it
/// does, the solver works through its impacts again and again in every step, and a frame costs several times as much.
constexpr float kPinnedSeconds = 0.1f;

/// A hit across the puck's middle spins its rim by so many degrees a second for each unit a second across.
constexpr float kSpinPerSpeed = 45;
constexpr float kMostSpin = 720;
/// The share of its spin that the rim keeps after a second.
constexpr float kSpinKept = 0.3f;
constexpr float kStillSpin = 2;
/// A hit at least this quick, head on, throws sparks and squashes the puck, most of all at the hardest.
constexpr float kHardHit = 5;
constexpr float kHardestHit = 18;
constexpr float kMostSquash = 0.28f;
constexpr float kSquashSeconds = 0.35f;
constexpr int kSparksPerHit = 10;
constexpr float kPopFrom = 0.2f;
constexpr float kPopSeconds = 0.35f;

}  // namespace

// The sounds.

void Game6AirHockeyAudioManager::play(const std::string& sound, float volume) {
    if (audioSource) audioSource->playOneShot(sound, volume);
}

void Game6AirHockeyAudioManager::PlayPuckCollision(float intensity) {
    play(PuckCollision, intensity);
}

void Game6AirHockeyAudioManager::PlayMalletStrike(float intensity) {
    play(MalletStrike, intensity);
}

void Game6AirHockeyAudioManager::PlayGoalEnemy() {
    play(goalEnemy);
    PlayLoseSound();
}

void Game6AirHockeyAudioManager::PlayGoalPlayer() {
    play(goalPlayer);
    PlayWinSound();
}

void Game6AirHockeyAudioManager::PlayLoseSound() {
    play(loseSound);
}

void Game6AirHockeyAudioManager::PlayWinSound() {
    play(winSounds[rng::integer(0, static_cast<int>(winSounds.size()))]);
}

void Game6AirHockeyAudioManager::PlayStartSound() {
    play(startSound);
}

void Game6AirHockeyAudioManager::PlayAppearSound() {
    play(appearSound);
}

// The computer.

void Game6AirHockeyAI::start() {
    playerBoundary = Boundary::of(*PlayerBoundaryHolder);
    puckBoundary = Boundary::of(*PuckBoundaryHolder);
    // The upper end of the draw is left out, so the last face is kept for no one.
    faceRenderer->setFace(enemyFaceSprites[rng::integer(0, static_cast<int>(enemyFaceSprites.size()) - 1)]);
    startingPosition = position();
}

void Game6AirHockeyAI::update() {
    if (timeScale() == 0 || !Game6AirHockeyPuck::IsHit || Game6AirHockeyPuck::WasGoal || !Puck) return;
    const auto [target, speed] = chooseTarget();
    targetPosition = keepInside(target, outline, wallMargin);
    const Vec2 from = position();
    const Vec2 way = targetPosition - from;
    const float reach = speed * kFrameSeconds;
    const float length = glm::length(way);
    rb->moveTo(length <= reach ? targetPosition : from + way * (reach / length));
    faceRenderer->lookAt(Puck->position());
}

std::pair<Vec2, float> Game6AirHockeyAI::chooseTarget() {
    const Vec2 puck = Puck->position();
    if (puck.y < puckBoundary.Down) {
        if (std::exchange(isFirstTimeInOpponentsHalf, false)) {
            offsetXFromTarget = rng::real(-kTargetOffsetReach, kTargetOffsetReach);
        }
        const float speed = MaxMovementSpeed * rng::real(kDriftShareLow, kDriftShareHigh);
        const float x = std::clamp(puck.x + offsetXFromTarget, playerBoundary.Left, playerBoundary.Right);
        return {{x, startingPosition.y}, speed};
    }
    isFirstTimeInOpponentsHalf = true;
    return {playerBoundary.clamp(puck), rng::real(kAttackShareLow * MaxMovementSpeed, MaxMovementSpeed)};
}

// The child's mallet.

void Game6AirHockeyPlayerMovement::start() {
    playerBoundary = Boundary::of(*BoundaryHolder);
}

void Game6AirHockeyPlayerMovement::update() {
    if (timeScale() == 0) return;
    // The newest press in the child's own half takes the mallet, so a palm that rests on the screen blocks no finger.
    const Touch* press = input::newPress();
    if (press && !press->onInterface && press->world().y < playerBoundary.Up) {
        finger_ = press->finger;
        canMove = true;
        mousePos = press->world();
    } else if (finger_) {
        const auto& touches = input::touches();
        const auto mine = std::ranges::find(touches, *finger_, &Touch::finger);
        if (mine == touches.end() || !mine->down()) return release();
        mousePos = mine->world();
    }
    if (canMove) rb->moveTo(keepInside(playerBoundary.clamp(mousePos), outline, wallMargin));
    if (!puck_) puck_ = findFirst<Game6AirHockeyPuck>();
    if (puck_) faceRenderer->lookAt(puck_->position());
}

void Game6AirHockeyPlayerMovement::release() {
    finger_.reset();
    canMove = false;
    if (rb) rb->velocity = {0, 0};
}

Sequence Game6AirHockeyPlayerMovement::ChangeFaceGoalRoutine(bool isPlayerGoal) {
    faceRenderer->setFace(playerFaceSprites[isPlayerGoal ? AfterOwnGoal : AfterEnemyGoal]);
    if (isPlayerGoal) faceRenderer->play(DinoClip::Cheer);
    co_await seconds(kFaceSeconds);
    faceRenderer->setFace(playerFaceSprites[Normal]);
}

// The puck.

void Game6AirHockeyPuck::created() {
    rb = get<Body>();
    c = ballRadius * 2 * kPi;
    for (const Ref<Object>& spot : spots) {
        spotPoints_.push_back(glm::normalize(Vec3(spot->localPosition() / ballRadius, -0.6f)));
    }
    WasGoal = false;
    IsHit = false;
    popIn();
}

void Game6AirHockeyPuck::popIn() {
    replayEffect(particlesAppear);
    sphere3D->setScale(kPopFrom);
    tween(sphere3D).scale(1, kPopSeconds).ease(Ease::OutBack);
    spin = 0;
}

void Game6AirHockeyPuck::update() {
    if (timeScale() == 0 || !rb) return;
    const float speed = glm::length(rb->velocity);
    if (speed > MaxSpeed) rb->velocity *= MaxSpeed / speed;
    if (is3D) roll(deltaTime());
    spinRim(deltaTime());
    serveIfLost();
}

void Game6AirHockeyPuck::serveIfLost() {
    if (WasGoal) return;
    // A mallet that pushes at a wedged puck jiggles it, so it counts as lying still while it stays near one place.
    if (lyingAtAWall() && glm::distance(position(), stuckAt_) < kStuckReach) {
        stuckFor_ += deltaTime();
    } else {
        stuckAt_ = position();
        stuckFor_ = 0;
    }
    if (stuckFor_ > kStuckSeconds || (stuckFor_ > kPinnedSeconds && heldByAMallet())) {
        serve(position().y < 0 ? kServeToPlayer : kServeToEnemy);
    } else if (!field.contains(position())) {
        serve(kServeToPlayer);
    }
}

bool Game6AirHockeyPuck::heldByAMallet() const {
    const Collider* collider = object().get<Collider>();
    if (!collider) return false;
    return std::ranges::any_of(collider->touching(), [](const Collider* other) {
        return other->object().name() == "Player" || other->object().name() == "Enemy";
    });
}

bool Game6AirHockeyPuck::lyingAtAWall() const {
    return !outline.empty() && glm::distance(position(), keepInside(position(), outline, wallMargin)) > 0.01f;
}

void Game6AirHockeyPuck::serve(Vec2 at) {
    stuckFor_ = 0;
    rb->velocity = {0, 0};
    setPosition(at);
    popIn();
    Game6AirHockeyAudioManager::instance->PlayAppearSound();
}

void Game6AirHockeyPuck::spinRim(float seconds) {
    // A rim that has all but stopped is left still, so that a resting puck costs no drawing.
    if (std::abs(spin) < kStillSpin) return;
    rim->setAngle(rim->angle() + spin * seconds);
    spin *= std::pow(kSpinKept, seconds);
}

void Game6AirHockeyPuck::showHit(const Collision& hit) {
    const Vec2 v = hit.relativeVelocity;
    spin = std::clamp(spin + (hit.normal.x * v.y - hit.normal.y * v.x) * kSpinPerSpeed, -kMostSpin, kMostSpin);
    const float strength = std::abs(glm::dot(v, hit.normal));
    // A puck pinned by a mallet is hit hard in every frame; one burst stands for the lot, as one knock does.
    if (strength < kHardHit || gameClock() - lastSparks_ <= kStrikeGapSeconds) return;
    lastSparks_ = gameClock();
    sparks->object().setPosition(hit.point);
    sparks->emit(kSparksPerHit);
    const float share = kMostSquash * std::min(strength / kHardestHit, 1.0f);
    const float along = angleOf(hit.normal);
    squash->setAngle(along);
    unturned->setAngle(-along);
    squash->setScale({1 - share, 1 + share / 2});
    tween(squash).scale(1, kSquashSeconds).ease(Ease::OutElastic);
}

void Game6AirHockeyPuck::roll(float seconds) {
    const Vec2 velocity = rb->velocity;
    const float speed = glm::length(velocity);
    if (speed > 0.01f) {
        // About the axis that lies across the way it slides, so that its top goes with it.
        const Vec3 axis = glm::normalize(Vec3(velocity.y, -velocity.x, 0));
        const float turn = toRadians(speed * 360 / c * seconds);
        for (Vec3& point : spotPoints_) {
            point = point * std::cos(turn) + glm::cross(axis, point) * std::sin(turn) +
                    axis * glm::dot(axis, point) * (1 - std::cos(turn));
            point = glm::normalize(point);
        }
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Vec3 point = spotPoints_[i];
        // A spot on the far side is hidden, and one near the rim narrows.
        spots[i]->setActive(point.z < 0);
        spots[i]->setLocalPosition(Vec2(point) * ballRadius);
        spots[i]->setScale(0.35f + 0.65f * -point.z);
    }
}

void Game6AirHockeyPuck::collisionBegan(const Collision& collision) {
    IsHit = true;
    showHit(collision);
    const float volume = std::clamp(glm::length(rb->velocity) / kHitVolumeUnit, kQuietestHit, kLoudestHit);
    const std::string& name = collision.other.name();
    auto& audio = *Game6AirHockeyAudioManager::instance;
    if (name != "Player" && name != "Enemy") {
        if (gameClock() - lastWallKnock_ <= kStrikeGapSeconds) return;
        lastWallKnock_ = gameClock();
        audio.PlayPuckCollision(volume);
    } else if (gameClock() - lastStrike_ > kStrikeGapSeconds) {
        lastStrike_ = gameClock();
        audio.PlayMalletStrike(volume);
    }
}

void Game6AirHockeyPuck::triggerBegan(Collider& other) {
    const std::string& name = other.name();
    if (WasGoal || (name != "GoalPostEnemy" && name != "GoalPostPlayer")) return;
    WasGoal = true;
    rb->velocity = {0, 0};
    rb->setEnabled(false);
    trail->emitting = false;
    replayEffect(particlesGoal);
    const bool didAiScore = name == "GoalPostPlayer";
    auto& audio = *Game6AirHockeyAudioManager::instance;
    if (didAiScore) {
        audio.PlayGoalEnemy();
    } else {
        audio.PlayGoalPlayer();
    }
    run("Reset", ResetPuck(didAiScore));
    gameplayManager->UpdateScore(name);
}

Sequence Game6AirHockeyPuck::ResetPuck(bool didAiScore) {
    if (is3D) sphere3D->setActive(false);
    co_await seconds(kResetSeconds);
    sphere3D->setActive(true);
    rb->velocity = {0, 0};
    setPosition(didAiScore ? kServeToPlayer : kServeToEnemy);
    popIn();
    Game6AirHockeyAudioManager::instance->PlayAppearSound();
    co_await seconds(kAppearSeconds);
    rb->setEnabled(true);
    WasGoal = false;
    trail->clear();
    trail->emitting = true;
}

void Game6AirHockeyPuck::MatchFinished() {
    stop("Reset");
    WasGoal = false;
    IsHit = false;
}

}  // namespace playnest::air_hockey
