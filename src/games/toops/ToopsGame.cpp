/*
 * Runs a round in which volleys of balls are thrown at rising rows of blocks. GenerateBall builds
 * a volley, lateUpdate turns a touch into an aim and a release, FireBall throws the balls one by
 * one, and a lost ball raises OnBallDestroy. Once BallDestroyed has counted the whole volley,
 * GenerateNewBall moves the rows up and starts again. OnStageFailed breaks this loop through
 * GameEnd, so both generating sequences check gameCompleted after their waits.
 */
#include "games/toops/ToopsGame.h"

#include "kit/effects/Effects.h"
#include "shell/panels/Scores.h"

namespace playnest::toops {
namespace {

// The table has 29 entries, so this is 28: from that step on, a volley has six balls.
constexpr int kLastStep = static_cast<int>(ballsPerStep.size()) - 1;

constexpr float kFirstDelay = 1;
constexpr float kStageDelay = 0.5f;
constexpr float kFirstBallsDelay = 0.25f;
constexpr float kNextBallsDelay = 0.5f;
constexpr float kNextStepDelay = 0.5f;
constexpr float kVolleySpacing = 0.75f;

constexpr float kEndBackdropDelay = 2.5f;
constexpr float kEndButtonDelay = 1;
constexpr float kButtonFadeSeconds = 0.2f;
constexpr float kCelebrationDelay = 0.5f;
constexpr float kCelebrationSeconds = 3.5f;
constexpr float kBackdropFadeSeconds = 0.6f;

constexpr float kWallVolume = 0.6f * kEffectVolume;
constexpr float kIconGoesSeconds = 0.15f;
constexpr float kSparkScale = 0.8f;
/// A ball that strikes a block goes flat for a moment.
constexpr Vec2 kBallSquash{0.3f, -0.25f};
constexpr float kBallSquashSeconds = 0.25f;
constexpr int kBallSquashSwings = 2;

/// The field reaches this far beyond the view before a ball counts as lost.
constexpr float kFieldMargin = 1.5f;

/// The stored best, which higher scores replace; kept under its old name, which players' records rely on.
constexpr std::string_view kBestScoreGame = "JumpUpGame";

}  // namespace

// Takes the x and y of a direction, not an angle. As release normalizes in three dimensions,
// ballForce is the impulse's upper limit.
void ToopsBall::AddForceByAngle(float x, float y, float /*z*/) {
    fired_ = true;
    restingAt_ = position();
    get<Collider>()->setEnabled(true);
    rb->gravityScale = 1;
    rb->addImpulse({x * ballForce, y * ballForce});
    trail->get<Trail>()->clear();
    trail->get<Trail>()->emitting = true;
}

void ToopsBall::update() {
    if (!fired_ || fallen_ || timeScale() == 0) return;
    // The timer restarts only when the ball gets 0.25 away from its anchor. Rolling at 0.1 a
    // second it does so after 2.5 seconds and stays in play; at 0.05 it would need 5, so it falls
    // out after 3.
    if (glm::distance(position(), restingAt_) > kStillReach) {
        restingAt_ = position();
        stillFor_ = 0;
    } else {
        stillFor_ += deltaTime();
    }
    if (stillFor_ >= kStillSeconds || outsideField()) fallOut();
}

bool ToopsBall::outsideField() const {
    const Rect view = mainCamera().view();
    const Rect field{view.min - Vec2(kFieldMargin), view.max + Vec2(kFieldMargin)};
    return !field.contains(position());
}

void ToopsBall::triggerBegan(Collider& other) {
    // Must match the trigger's name in the scene. outsideField may notice the same ball first;
    // fallOut acts on whichever comes first.
    if (other.name() == "BottomWall") fallOut();
}

void ToopsBall::collisionBegan(const Collision& collision) {
    // Blocks make their own sound; the spark shows where this ball struck.
    if (collision.other.tag() == kBlockTag) {
        spawnEffect(Effect::Sparkle, collision.point, kSparkScale);
        // Only the picture is squashed, so the collider on the root keeps its size.
        tween(ballImg).punchScale(kBallSquash, kBallSquashSeconds, kBallSquashSwings);
    } else {
        playSound("toops/wall", kWallVolume);
    }
}

void ToopsBall::fallOut() {
    // The exchange marks the ball and tells whether it was marked before, so the event is raised
    // once per ball, which the count in BallDestroyed relies on.
    if (!fired_ || std::exchange(fallen_, true)) return;
    get<Collider>()->setEnabled(false);
    rb->gravityScale = 0;
    rb->type = BodyType::Static;
    ballImg->setActive(false);
    trail->setActive(false);
    // This stays last, because the handler may destroy the whole volley, this ball included.
    OnBallDestroy(object());
}

void ToopsTotalBalls::SetBalls(int count) {
    for (int i = 0; i < static_cast<int>(allBalls.size()); ++i) allBalls[i]->setActive(i < count);
}

void ToopsTotalBalls::HideBall(int index) {
    if (index < 0 || index >= static_cast<int>(allBalls.size())) return;
    Ref<Object> icon = allBalls[index];
    tween(icon).scale(0, kIconGoesSeconds).ease(Ease::InBack).then([icon] {
        icon->setActive(false);
        icon->setScale(1);
    });
}

void ToopsTotalBalls::ResetBalls() {
    for (const Ref<Object>& icon : allBalls) icon->setActive(false);
}

void ToopsWalls::start() {
    // Half the thickness puts each wall's inner face on the view's edge: with a half width of 4,
    // the centre is at 4.25 and the wall spans 4 to 4.5.
    const float reach = mainCamera().halfExtent().x + kThickness / 2;
    leftWall->setPosition({-reach, leftWall->y()});
    rightWall->setPosition({reach, leftWall->y()});
}

void ToopsGameController::start() {
    stage->OnStageFailed.subscribe(this, &ToopsGameController::GameEnd);
    run(StartGame());
}

Sequence ToopsGameController::StartGame() {
    co_await seconds(kFirstDelay);
    stage->StartStage();
    co_await seconds(kStageDelay);
    run(GenerateBall(kFirstBallsDelay));
}

Sequence ToopsGameController::GenerateBall(float delay) {
    if (gameCompleted) co_return;
    ++currentStep;
    prevScore = stage->currentScore;
    balls.clear();
    co_await seconds(delay);
    // The round can end during the wait.
    if (gameCompleted) co_return;

    // No wait follows, so the balls exist before lateUpdate can read a finger.
    readyToFire();
    ballsIndex = std::min(currentStep, kLastStep);
    for (int i = 0; i < ballsThisStep(); ++i) {
        auto& ball = instantiate<ToopsBall>(ballPrefab, ballsCont, startPos->position());
        ball.OnBallDestroy.subscribe(this, &ToopsGameController::BallDestroyed);
        // Only the first ball shows at the launch point; FireBall activates the others in turn.
        ball.setActive(i == 0);
        balls.emplace_back(ball);
    }
    // A volley's balls fly through one another.
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // Starting at i + 1 takes each pair once: six balls make 15 pairs.
        for (std::size_t j = i + 1; j < balls.size(); ++j) {
            physics::ignoreCollision(*balls[i]->get<Collider>(), *balls[j]->get<Collider>());
        }
    }
    totalBalls->SetBalls(ballsThisStep());
}

void ToopsGameController::lateUpdate() {
    // Comes before the canFire check, since points are scored while balls fly and canFire is
    // false.
    if (stage->currentScore > cheeredScore_) {
        cheeredScore_ = stage->currentScore;
        if (!gameCompleted) thrower->play(DinoClip::Cheer);
    }
    if (!canFire || gameCompleted || timeScale() == 0) return;
    const Touch* touch = input::firstTouch();
    // A press that the pause panel or a button took is none of the field's.
    if (!touch || touch->onInterface || touch->position.y > kAimHeight * screen::height()) return;
    // Not reached while the finger is too high, so the line then stays as it was and lifting the
    // finger throws nothing.
    aim(*touch);
}

void ToopsGameController::aim(const Touch& touch) {
    if (touch.ended()) return release(touch.world());
    if (!touch.down()) return;
    if (!lineCreated) {
        helpLine = instantiate(linePrefab, lineCont);
        helpLineRenderer = helpLine->get<Line>();
        lineCreated = true;
        audioSource->playOneShot("toops/aim");
    }
    const Vec2 launch = startPos->position();
    // The line ends halfway to the finger: from (0, 4.75) towards (2, -1.25) it stops at (1,
    // 1.75).
    const std::vector<Vec2> points{launch, (touch.world() + launch) / 2.0f};
    for (Line* line : helpLine->getAll<Line>()) line->points = points;
    if (Object* tip = helpLine->find(kAimTip)) tip->setPosition(points.back());
    thrower->lookAt(touch.world());
}

void ToopsGameController::release(Vec2 pointer) {
    dropLine();
    canFire = false;
    // The depth keeps the length above zero even with the finger on the launch point. A finger 3
    // below gives (0, -3, 4) / 5, so y is -0.6 and the impulse -4.2 at a force of 7; 1 below gives
    // only about -1.7.
    const Vec3 direction = glm::normalize(Vec3(pointer - startPos->position(), kAimDepth));
    if (!balls.empty()) run("volley", FireBall(direction.x, direction.y));
}

void ToopsGameController::dropLine() {
    if (helpLine) helpLine->destroy();
    lineCreated = false;
}

Sequence ToopsGameController::FireBall(float x, float y) {
    // A copy keeps the list steady across the waits.
    const std::vector<Ref<ToopsBall>> volley = balls;
    for (int i = 0; i < static_cast<int>(volley.size()); ++i) {
        co_await seconds(i == 0 ? 0 : kVolleySpacing);
        totalBalls->HideBall(i);
        if (!volley[i]) continue;
        volley[i]->setActive(true);
        volley[i]->AddForceByAngle(x, y, 0);
        audioSource->playOneShot("toops/throw");
        thrower->animator().play(std::string(kThrowClip));
    }
}

void ToopsGameController::BallDestroyed(Object& ball) {
    // A ball outside the current volley adds nothing.
    ballsDestroyed += static_cast<int>(
        std::ranges::count_if(balls, [&](const Ref<ToopsBall>& own) { return own && &own->object() == &ball; }));
    audioSource->playOneShot("toops/ball-out");
    if (ballsDestroyed != ballsThisStep()) return;
    // These are the controller's own counters; the stage's score, which decides the round, runs
    // on.
    ballsDestroyed = prevScore = currentScore = 0;
    totalBalls->ResetBalls();
    for (const Ref<ToopsBall>& own : balls) {
        if (!own) continue;
        own->OnBallDestroy.unsubscribe(this);
        own->destroy();
    }
    balls.clear();
    run(GenerateNewBall());
}

Sequence ToopsGameController::GenerateNewBall() {
    co_await seconds(kNextStepDelay);
    if (gameCompleted) co_return;
    // The volley's delay runs while the stage is told to rise. If that ends the round, the second
    // check in GenerateBall stops the volley.
    run(GenerateBall(kNextBallsDelay));
    stage->MoveStageUp();
}

void ToopsGameController::readyToFire() {
    // The pause can begin in the very frame that the volley comes in: then it is ready once "Play" is pressed.
    if (isPaused()) {
        couldFireBeforePause_ = true;
    } else {
        canFire = true;
    }
}

void ToopsGameController::halt() {
    // Saved before it is cleared, for resume to restore. A second halt without a resume between
    // would save false.
    couldFireBeforePause_ = canFire;
    canFire = false;
    dropLine();
}

void ToopsGameController::resume() {
    canFire = couldFireBeforePause_;
}

void ToopsGameController::GameEnd() {
    // Set first, so that waiting sequences stop at their next check.
    gameCompleted = true;
    canFire = false;
    dropLine();
    for (const Ref<ToopsBall>& ball : balls) {
        if (ball) ball->setActive(false);
    }
    // A score of 9 fails and 10 wins.
    const bool failed = stage->currentScore < kWinningScore;
    if (!decide(failed ? Outcome::Failed : Outcome::Won)) return;
    ballsCont->setActive(false);
    totalBalls->setActive(false);
    thrower->play(failed ? DinoClip::Sulk : DinoClip::Dance);
    run(ShowEndPanel());
}

// Counted from the start, the backdrop comes at 2.5 seconds and the fail panel at 3.5; after a win
// the effect starts at 4 and the count panel follows at 7.5.
Sequence ToopsGameController::ShowEndPanel() {
    co_await seconds(kEndBackdropDelay);
    bgEnd->setOpacity(0).setActive(true);
    tween(bgEnd).opacity(1, kBackdropFadeSeconds);
    co_await seconds(kEndButtonDelay);
    tween(ButtonBack).opacity(0, kButtonFadeSeconds).then([this] { ButtonBack->setActive(false); });

    if (hasFailed()) {
        showFailPanel();
        noteOutcome();
        co_return;
    }
    // Reported before the celebration, so the win does not depend on its waits.
    reportWin();
    co_await seconds(kCelebrationDelay);
    FXGameEnd->setActive(true);
    co_await seconds(kCelebrationSeconds);
    // Read from the stage, because BallDestroyed zeroes this field after each volley.
    currentScore = stage->currentScore;
    // The record is kept under another game's name, with no level.
    showCountPanel(3, currentScore, Count::Points, {.game = std::string(kBestScoreGame), .level = ""});
}

}  // namespace playnest::toops
