/*
 * Runs one round: it draws a runner and a stage, counts down, lets the runner go and shows the
 * ending. The runner reports its end through two events, which created() subscribes to before play
 * begins. Each ending sets a trigger on the figure, zooms the camera in and shows its panel after
 * a delay.
 */
#include "games/goat_runner/GoatRunnerGame.h"

#include "games/goat_runner/GoatRunnerCourse.h"

namespace playnest::goat_runner {
namespace {

constexpr float kWallMargin = 2.25f;
constexpr float kNearestWallX = 6.8f;
constexpr float kCountDownDelay = 1.5f;
constexpr float kCelebrationSeconds = 7;
constexpr float kDuckingSeconds = 5;

/// From the runner, for a friend on its right.
constexpr Vec2 kFriendEntrance{8, 1};
constexpr Vec2 kFriendPlace{0.85f, -1.1f};

}  // namespace

void GoatRunnerGame::created() {
    setUp();
    // The upper bound is left out of the draw, so this gives 0 or 1. It comes before the first
    // call of runner(), which uses it as an index.
    dinoIndex = rng::integer(0, 2);
    StageIndex = rng::integer(1, kStageCount + 1);
    runner().setActive(true);
    mainCam->target = runner().object();

    const std::string stageName = fmt::format("Stage {}", StageIndex);
    const std::string text = readLevel(fmt::format("goat_runner/stages/{}.txt", StageIndex));
    Stage = instantiate<GoatRunnerStage>(stageTemplate(stageName, text), this);
    // The speed comes from the stage's text, so it is known only once the stage is built.
    runner().maxSpeed = Stage->getLevelSpeed();
    placeWalls();
    runner().onPlayerFinishedFailed.subscribe(this, &GoatRunnerGame::onGameFinishedFailed);
    runner().onPlayerFinishedWin.subscribe(this, &GoatRunnerGame::onGameFinishedWin);
}

void GoatRunnerGame::placeWalls() {
    // A half view of 5 puts the walls at 7.25; one of 4 would give 6.25, so the nearest place,
    // 6.8, is used.
    const float wallX = std::max(mainCamera().halfExtent().x + kWallMargin, kNearestWallX);
    WallLeft->setX(-wallX);
    WallRight->setX(wallX);
}

void GoatRunnerGame::start() {
    if (claimTutorial("RunnerTutorial")) {
        showHelpThen([this] { CloseHelpPanel(); });
    } else {
        run(starGame());
    }
}

void GoatRunnerGame::CloseHelpPanel() {
    run(starGame());
}

Sequence GoatRunnerGame::starGame() {
    co_await seconds(0.1f);
    CountDown->onCountdownComplete.subscribe(this, &GoatRunnerGame::ActivateGame);
    CountDown->startCountdown(kCountDownDelay);
}

void GoatRunnerGame::ActivateGame() {
    runner().PlayerStart();
    audioSource->play();
}

void GoatRunnerGame::onGameFinishedWin() {
    // Nothing below runs unless decide accepts the outcome.
    if (!decide(Outcome::Won)) return;
    after(1, [this] { FXGameEnd->setActive(true); });
    runner().figure->animator->setTrigger("GoatRunWin");
    gatherFriends();
    run(doCameraZoom());
    run(ShowEndPanel(kCelebrationSeconds));
}

void GoatRunnerGame::onGameFinishedFailed() {
    if (!decide(Outcome::Failed)) return;
    audioSource->pause();
    runner().figure->animator->setTrigger("GoatRunFailedGround");
    mainCam->shakeLong();
    run(doCameraZoom());
    run(ShowEndPanel(kDuckingSeconds));
}

void GoatRunnerGame::gatherFriends() {
    for (const Ref<Dino>& dino : friends) {
        // A friend that faces left enters from the right and stops on the right; the others mirror
        // that. The runner has been brought to a stop before the win is announced, so its position
        // still holds when they arrive.
        const Vec2 side{dino->facingLeft() ? 1 : -1, 1};
        dino->setPosition(runner().position() + kFriendEntrance * side).setActive(true);
        tween(dino).move(runner().position() + kFriendPlace * side, 2).ease(Ease::OutSine).then([dino] {
            dino->play(DinoClip::Dance);
        });
    }
}

Sequence GoatRunnerGame::doCameraZoom() {
    co_await seconds(1);
    mainCam->doZoom = true;
}

Sequence GoatRunnerGame::ShowEndPanel(float delay) {
    // The outcome is recorded at once, and only the panel waits. The music plays on through a
    // celebration and stops here; after a failure it is already paused.
    hasFailed() ? noteOutcome() : reportWin();
    co_await seconds(delay);
    audioSource->pause();
    hasFailed() ? showFailPanel() : showWinPanel(3);
}

}  // namespace playnest::goat_runner
