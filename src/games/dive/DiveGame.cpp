#include "games/dive/DiveGame.h"

namespace playnest::dive {
namespace {

constexpr float kSwimDelay = 0.2f;
constexpr float kCelebrationSeconds = 3;
constexpr float kFailedPanelDelay = 0.5f;
constexpr float kWhaleVolume = 0.35f;

/// How far ahead the hint foresees the swim, and in what steps.
constexpr float kForesightSeconds = 1.5f;
constexpr float kForesightStep = 0.05f;
/// About how fast fish and crabs come at the dinosaur.
constexpr float kHazardSpeed = 0.7f;
/// A hazard that would pass closer than this, edge to edge, counts as a knock.
constexpr float kNearMiss = 0.2f;

/// Where the dinosaur will be in so many seconds, if it swims on or if it dives now.
Vec2 swimmerAt(Vec2 from, float seconds, bool dive) {
    constexpr float kSwimSpeed = DinoDivePlayer::swimDistanceX / DinoDivePlayer::swimTime;
    constexpr float kRiseSpeed = DinoDivePlayer::swimDistanceY / DinoDivePlayer::swimTime;
    if (dive) {
        const Vec2 landing{from.x + DinoDivePlayer::diveDistance,
                           std::max(from.y - DinoDivePlayer::diveDistance, DinoDivePlayer::kLowestDiveY)};
        if (seconds < DinoDivePlayer::diveTime) return from + (landing - from) * (seconds / DinoDivePlayer::diveTime);
        return swimmerAt(landing, seconds - DinoDivePlayer::diveTime, false);
    }
    return {from.x + kSwimSpeed * seconds, std::min(from.y + kRiseSpeed * seconds, DinoDivePlayer::kHighestY)};
}

/// The least room, edge to edge, between the dinosaur and a fish or a crab over the next moments.
float leastRoom(const DinoDivePlayer& dino, const DinoDiveEnemy& hazard, float hazardReach, bool dive) {
    const float touching = dino.get<CircleCollider>()->radius + hazardReach;
    float least = std::numeric_limits<float>::max();
    for (float t = 0; t <= kForesightSeconds; t += kForesightStep) {
        const Vec2 there = hazard.position() - Vec2{kHazardSpeed * t, 0};
        least = std::min(least, glm::distance(swimmerAt(dino.position(), t, dive), there) - touching);
    }
    return least;
}

/// Whether a fish or a crab would knock the dinosaur soon as it swims on, and a dive now would take it further off.
bool diveIsDue(const DinoDivePlayer& dino) {
    for (const DinoDiveEnemy* enemy : findAll<DinoDiveEnemy>()) {
        const auto* collider = enemy->get<CircleCollider>();
        if (!collider || !collider->live()) continue;
        const float onCourse = leastRoom(dino, *enemy, collider->radius, false);
        if (onCourse < kNearMiss && leastRoom(dino, *enemy, collider->radius, true) > onCourse) return true;
    }
    return false;
}

}  // namespace

void DinoDiveGame::start() {
    StageLength = Stage->getGameEndPosition() - Player->x();
    Player->onBeforeComplete.subscribe(this, &DinoDiveGame::onBeforeComplete);
    Player->onComplete.subscribe(this, &DinoDiveGame::onComplete);
    Player->onFailed.subscribe(this, &DinoDiveGame::onFailed);
    startTimer();
    run(StartSwim());
    run(AmbientWhaleSound());
}

Sequence DinoDiveGame::StartSwim() {
    co_await seconds(kSwimDelay);
    Player->StartSwim();
}

Sequence DinoDiveGame::AmbientWhaleSound() {
    while (true) {
        co_await seconds(rng::real(4, 8));
        audioSource->playOneShot("dive/whale", kWhaleVolume);
    }
}

void DinoDiveGame::update() {
    // A finger that stays down dives again as soon as each dive ends.
    const Touch* touch = input::firstTouch();
    if (touch && touch->down() && !touch->onInterface && timeScale() > 0 &&
        touch->position.y <= kTopOfPlay * screen::height()) {
        Player->doDive();
    }
    ProgressBar->setProgress(Player->x() / StageLength);
    if (heartRow->shown() != Player->GetLivesCount()) showLives(Player->GetLivesCount());
    showHint();
}

void DinoDiveGame::showHint() {
    const bool diving = Player->is_locked && !Player->isEscaping;
    hasDived_ = hasDived_ || diving;
    // A child who dives when it matters swims well, however long it goes between dives. One who has not found the tap,
    // or has stopped tapping, is shown it when a dive would save the dinosaur from a knock, and does not come at once.
    const bool idle = patience_.runsOut(!diving);
    const bool canDive = Player->isSwimming && !Player->is_locked && !Player->isEscaping && !isOver();
    const bool hesitates = hesitation_.runsOut(canDive && (!hasDived_ || idle) && diveIsDue(*Player));
    if (!canDive) {
        hintLeft_ = 0;
    } else if (hesitates) {
        hintLeft_ = kLeastHintSeconds;
    } else {
        hintLeft_ = std::max(hintLeft_ - deltaTime(), 0.0f);
    }
    Hand->setActive(hintLeft_ > 0);
}

void DinoDiveGame::onComplete() {
    if (!decide(Outcome::Won)) return;
    // Nothing is left to pause once the round has its outcome.
    pauseActive = false;
    audioSource->playOneShot("dive/game-end");
    FXGameEnd->setActive(true);
    Player->dino->play(DinoClip::Dance);
    run(ShowEndPanel());
}

void DinoDiveGame::onFailed() {
    if (!decide(Outcome::Failed)) return;
    pauseActive = false;
    run(ShowFailedPanel());
}

Sequence DinoDiveGame::ShowEndPanel() {
    co_await closeWon({.stars = Player->GetLivesCount() == 2 ? 3 : 2, .beforePanel = kCelebrationSeconds});
}

Sequence DinoDiveGame::ShowFailedPanel() {
    noteOutcome();
    co_await seconds(kFailedPanelDelay);
    setTimeScale(0);
    showFailPanel();
}

}  // namespace playnest::dive
