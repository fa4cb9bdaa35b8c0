/*
 * Runs a round from the first bubble group to the win or lose panel. Groups follow one another:
 * WaitForCreate builds one, its pops raise the score, and its last pop leads through
 * WaitForDestroy back to WaitForCreate, which builds no more once the target is reached. Meanwhile
 * update sends presses to the player, handles the hint hand and keeps the heart row in step with
 * the lives. A win or a loss goes ahead only if decide accepts it.
 */
#include "games/monster_dive/MonsterDiveGame.h"

namespace playnest::monster_dive {
namespace {

constexpr float kGroupPause = 0.5f;
constexpr float kBottomWallBelow = 0.2f;
constexpr float kCelebrationDelay = 3.5f;
constexpr float kCelebrationSeconds = 4;
constexpr float kFailedPanelDelay = 0.5f;

}  // namespace

void MonsterDiveGame::start() {
    run(WaitForCreate());
    fitWalls();
    startTimer();
    Player->onComplete.subscribe(this, &MonsterDiveGame::onComplete);
    Player->onFailed.subscribe(this, &MonsterDiveGame::onFailed);
}

void MonsterDiveGame::fitWalls() {
    const Camera& camera = mainCamera();
    // The shape is height over width: size 5 on a screen twice as tall as it is wide gives 2.5.
    const float halfWidth = camera.size / screen::shape();
    LeftWall->setPosition({-halfWidth, LeftWall->y()});
    RightWall->setPosition({halfWidth, LeftWall->y()});
    BottomWall->setPosition({BottomWall->x(), -camera.size - kBottomWallBelow});
    for (const Ref<Object>& wall : {LeftWall, RightWall, TopWall, BottomWall}) {
        for (Sprite* sprite : wall->getAll<Sprite>()) sprite->color.a = 0;
    }
}

Sequence MonsterDiveGame::WaitForCreate() {
    co_await seconds(kGroupPause);
    if (BubbleScore < BubbleTarget) GenerateBubbleGroup();
}

void MonsterDiveGame::GenerateBubbleGroup() {
    if (BubbleGroups.empty()) return;
    const Template& group = BubbleGroups[rng::integer(0, static_cast<int>(BubbleGroups.size()))];
    CurrentBubbleGroup = instantiate<MonsterDiveBubbleGroup>(group, object());
    // Fills the group's list, so it must come before getBubbleCount, which would return 0 until
    // then.
    CurrentBubbleGroup->InitGroup();
    // Raises the target so that the round ends with a whole group: four groups of twelve make 48,
    // and a fifth moves the target from 50 to 60.
    BubbleTarget = std::max(BubbleTarget, BubbleScore + CurrentBubbleGroup->getBubbleCount());
    CurrentBubbleGroup->onAllBubbleColected.subscribe(this, &MonsterDiveGame::AllBubblesColected);
    CurrentBubbleGroup->onSingleBubbleColected.subscribe(this, &MonsterDiveGame::SingleBubbleColected);
}

void MonsterDiveGame::SingleBubbleColected() {
    ++BubbleScore;
    ProgressBar->setProgress(1.0f * BubbleScore / BubbleTarget);
    if (BubbleScore == BubbleTarget) onComplete();
}

void MonsterDiveGame::AllBubblesColected() {
    CurrentBubbleGroup->onAllBubbleColected.unsubscribe(this);
    CurrentBubbleGroup->onSingleBubbleColected.unsubscribe(this);
    run(WaitForDestroy());
}

Sequence MonsterDiveGame::WaitForDestroy() {
    co_await seconds(kGroupPause);
    if (CurrentBubbleGroup) {
        CurrentBubbleGroup->object().setActive(false);
        CurrentBubbleGroup->object().destroy();
    }
    run(WaitForCreate());
}

void MonsterDiveGame::update() {
    const Touch* press = input::newPress();
    const bool moves = press && timeScale() > 0 && !hasFinished && press->position.y <= kTopOfPlay * screen::height();
    if (moves) Player->MoveTo(press->world());
    showHint(moves);
    if (heartRow->shown() != Player->GetLivesCount()) showLives(Player->GetLivesCount());
}

void MonsterDiveGame::showHint(bool moved) {
    const bool waiting = !moved && !isOver() && Player->canHit && CurrentBubbleGroup && CurrentBubbleGroup->active();
    // Until the first pop the hand shows at once; after that the patience has to run out. runsOut
    // stands first so that it is called on every update, whatever the score.
    const bool due = patience_.runsOut(waiting) || (waiting && BubbleScore == 0);
    // Placed only while hidden, so that the hand does not jump between bubbles while it is
    // showing.
    if (due && !Hand->active()) {
        for (const Ref<MonsterDiveBubble>& bubble : CurrentBubbleGroup->Bubbles) {
            if (bubble && !bubble->isPoped) {
                Hand->setPosition(bubble->position());
                break;
            }
        }
    }
    Hand->setActive(due);
}

void MonsterDiveGame::onComplete() {
    if (!decide(Outcome::Won)) return;
    Player->FinishGame();
    Enemy->FinishGame();
    hasFinished = true;
    run(ShowEndPanel());
}

void MonsterDiveGame::onFailed() {
    if (decide(Outcome::Failed)) run(ShowFailedPanel());
}

Sequence MonsterDiveGame::ShowEndPanel() {
    co_await closeWon({.stars = Player->GetLivesCount() == 2 ? 3 : 2,
                       .beforeCelebration = kCelebrationDelay,
                       .beforePanel = kCelebrationSeconds});
}

Sequence MonsterDiveGame::ShowFailedPanel() {
    co_await closeLost(kFailedPanelDelay);
}

}  // namespace playnest::monster_dive
