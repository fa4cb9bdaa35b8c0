#include "games/dive/DiveGame.h"

namespace playnest::dive {
namespace {

constexpr float kSwimDelay = 0.2f;
constexpr float kCelebrationSeconds = 3;
constexpr float kFailedPanelDelay = 0.5f;
constexpr float kWhaleVolume = 0.35f;

/// A hazard brings the hand when it would meet the swimming dinosaur within so many seconds.
constexpr float kWarningSeconds = 1.2f;
/// About how fast fish and crabs come at the dinosaur, besides its own swim.
constexpr float kHazardSpeed = 0.7f;
/// Room to spare around the two, for a meeting that counts as one.
constexpr float kNearMiss = 0.2f;

/// Whether a fish or a crab is on its way into the dinosaur as it swims, high enough for a dive to take it under.
bool hazardComing(const DinoDivePlayer& dino) {
    constexpr float kSwimSpeed = DinoDivePlayer::swimDistanceX / DinoDivePlayer::swimTime;
    constexpr float kRiseSpeed = DinoDivePlayer::swimDistanceY / DinoDivePlayer::swimTime;
    const float reach = dino.get<CircleCollider>()->radius;
    for (const DinoDiveEnemy* enemy : findAll<DinoDiveEnemy>()) {
        const auto* collider = enemy->get<CircleCollider>();
        if (!collider || !collider->live()) continue;
        const float seconds = (enemy->x() - dino.x()) / (kSwimSpeed + kHazardSpeed);
        if (seconds < 0 || seconds > kWarningSeconds) continue;
        const float dinoY = std::min(dino.y() + kRiseSpeed * seconds, DinoDivePlayer::kHighestY);
        const float apart = reach + collider->radius + kNearMiss;
        const float dived = std::max(dinoY - DinoDivePlayer::diveDistance, DinoDivePlayer::kLowestDiveY);
        if (std::abs(enemy->y() - dinoY) < apart && enemy->y() > dived + apart) return true;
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
    // A child who dives when it matters swims well, however long it goes between dives; one who has not found the tap,
    // or has stopped tapping, is shown it as something comes that a dive would avoid.
    const bool idle = patience_.runsOut(!diving);
    const bool canDive = Player->isSwimming && !Player->is_locked && !Player->isEscaping && !isOver();
    if (!canDive) {
        hintLeft_ = 0;
    } else if ((!hasDived_ || idle) && hazardComing(*Player)) {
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
    reportWin();
    co_await seconds(kCelebrationSeconds);
    showWinPanel(Player->GetLivesCount() == 2 ? 3 : 2);
}

Sequence DinoDiveGame::ShowFailedPanel() {
    noteOutcome();
    co_await seconds(kFailedPanelDelay);
    setTimeScale(0);
    showFailPanel();
}

}  // namespace playnest::dive
