/*
 * Runs a round from the swipe to the end panel. A release becomes an impulse on the ball, and
 * physics then reports either the trigger under the net, through OnPoint(), or the floor, through
 * OnBallFlored(). Named sequences time what follows: ResetBall() after a miss, DoCheer() after a
 * basket, ShowEndPanel() after the last. The first two end in handOver(), which alone sets
 * CanThrow again, so one ball is in play at a time.
 */
#include "games/basketball/BasketballGame.h"
#include "kit/effects/Effects.h"

namespace playnest::basketball {
namespace {

constexpr float kSquarerAspect = 1.5f;
constexpr float kWideAspect = 1.65f;
constexpr float kCameraRaise = 0.2f;
constexpr float kLiftSquarer = 2.5f;
constexpr float kLiftWide = 2;
constexpr float kBaseLift = 6;
constexpr float kSideways = 3;
constexpr float kForward = 7;
constexpr int kSpinLow = -10, kSpinEnd = 10;

constexpr Vec2 kThrowTilt{-BasketballGameController::kThrowTiltDegrees, 0};
constexpr float kTiltSeconds = 2;
constexpr float kTiltBackSeconds = 1;

// Counted from the throw, not from the landing.
constexpr float kMissWait = 2.5f;
constexpr float kStepWait = 0.75f;
constexpr float kCheerWait = 2.5f;
constexpr float kAfterCheerWait = 0.5f;
constexpr float kPoleMoveWait = 2.5f;
constexpr int kFirstPoleMove = 3;

constexpr float kFadeSeconds = 0.2f;
constexpr float kCelebrationWait = 2;
constexpr float kFireworksWait = 3.5f;

// The impulse at which each sound reaches volume 1: a board hit of 1.5 plays at 0.5.
constexpr float kBoardSoundFull = 3, kRimSoundFull = 20, kNetSoundFull = 10, kGroundSoundFull = 30;
constexpr std::array kGroundSounds{"basketball/bounce-1", "basketball/bounce-2"};

/// The hint swipes up from the ball to where a release sends it off the board and in.
constexpr float kHintReleaseShare = 0.8f;
constexpr float kHintSeconds = 0.6f;

/// A basket stretches the net down, narrower, and lets it spring back.
constexpr Vec2 kNetSwish{-0.15f, 0.45f};
constexpr float kNetSwishSeconds = 0.7f;
constexpr int kNetSwishSwings = 4;

/// The trail behind a flying ball: a copy every few frames, shown while the ball goes faster than this.
constexpr std::size_t kTrailGapFrames = 3;
constexpr float kTrailLeastSpeed = 3;
constexpr float kTrailOpacity = 0.6f;
constexpr float kTrailLeastScale = 0.5f;
constexpr float kTrailSetBack = 0.05f;

/// Degrees a second about the view's axis, to turn the ball's picture as it spins.
constexpr float kPictureSpin = 0.5f;

}  // namespace

void BasketBallTouchListener::start() {
    area->onDown.subscribe(this, [this](Vec2) { MouseDownTime = static_cast<float>(gameClock() * 1000); });
    area->onUp.subscribe(this, [this](Vec2 pixel) {
        const float held = static_cast<float>(gameClock() * 1000) - MouseDownTime;
        // A hold of 500 ms gives 0.25, and 2000 ms or more gives -0.5. A release that seems to
        // come before its press counts as no hold.
        const float h = held < 0 ? 0.5f : 0.5f - std::min(held, kLongestHoldMs) / kLongestHoldMs;
        OnThrow(Vec3{pixel.x / screen::kWidth - 0.5f, std::max(0.0f, pixel.y / screen::height()), h});
    });
}

void BasketBallPointListener::start() {
    get<Collider3d>()->onTriggerEntered.subscribe(this, [this](Collider3d& other) {
        // The ball is known by its object's name, so renaming it in the scene would end all
        // scoring.
        if (other.name() == "TheBall") OnPoint();
    });
}

void BasketBallBall::start() {
    body->onCollision.subscribe(this, &BasketBallBall::onCollision);
}

void BasketBallBall::onCollision(const Contact3d& hit) {
    const std::string& name = hit.other.name();
    if (name == "BasketballBoard") {
        aSource->playOneShot("basketball/board", std::min(1.0f, hit.impulse / kBoardSoundFull));
    } else if (name == "BasketballRim") {
        aSource->playOneShot("basketball/rim", hit.impulse / kRimSoundFull);
    } else if (name == "BasketballNet") {
        aSource->playOneShot("basketball/net", hit.impulse / kNetSoundFull);
    } else if (name == "Floor") {
        aSource->playOneShot(rng::pick(kGroundSounds), std::min(1.0f, hit.impulse / kGroundSoundFull));
        // Raised at every bounce; the controller stops listening after the first.
        OnFlored();
    }
}

void BasketBallBall::lateUpdate() {
    picture->object().setLocalAngle(picture->object().localAngle() -
                                    body->angularVelocity.z * kPictureSpin * deltaTime());
    const Vec3 at = pose().origin;
    shadow->setPosition3({at.x, shadow->pose().origin.y, at.z});
    // Needs hoopDepth to differ from restDepth. With depths of -5 and 3.3, a ball at -0.85 is
    // halfway, and a growth of 0.55 draws it at 1.275.
    const float away = std::clamp((at.z - restDepth) / (hoopDepth - restDepth), 0.0f, 1.0f);
    picture->object().setScale(1 + farGrowth * away);
    drawTrail();
}

void BasketBallBall::drawTrail() {
    const bool flying = body->useGravity && glm::length(body->velocity) > kTrailLeastSpeed;
    if (flying) {
        flown_.push_front(pose().origin);
        // Five copies three frames apart look back as far as index 15, so 16 places are kept, the
        // current one included.
        if (flown_.size() > trail.size() * kTrailGapFrames + 1) flown_.pop_back();
    } else {
        // Without this, the next throw's trail would begin with places from the last flight.
        flown_.clear();
    }
    // Each copy is seen where the ball was, but set back along the line of sight to just behind the ball, so that it
    // is drawn under the ball and not over it.
    const Vec3 eye = mainCamera().object().pose().origin;
    const float behindBall = pose().origin.z - eye.z + kTrailSetBack;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        const std::size_t back = (i + 1) * kTrailGapFrames;
        Sprite& ghost = *trail[i];
        ghost.object().setActive(back < flown_.size());
        if (back >= flown_.size()) continue;
        // For five copies this runs from 5/6 down to 1/6, which makes the opacity 0.5 down to 0.1.
        const float fade = 1 - static_cast<float>(i + 1) / static_cast<float>(trail.size() + 1);
        // Moving a copy along the line of sight and scaling it by the same ratio leaves its place
        // and size on screen unchanged. If the copy belongs at depth 8.05 and the old place is 5
        // from the eye, the ratio is 1.61. The lower limit keeps the divisor above zero.
        const float setBack = behindBall / std::max(flown_[back].z - eye.z, kTrailSetBack);
        ghost.object().setPosition3(eye + (flown_[back] - eye) * setBack);
        const float size = kTrailLeastScale + (1 - kTrailLeastScale) * fade;
        ghost.object().setScale(picture->object().worldScale().x * size * setBack);
        ghost.color = kWhite.withAlpha(kTrailOpacity * fade);
    }
}

void UiBasketballPanelAddOn::SetThrowsMissed(int count) {
    count = std::max(0, count);
    ThrowsMissed->setActive(count != 0);
    ThrowsMissed->text = "Throws missed: " + std::to_string(count);
}

// The count passed at the end is one more than the throws: 19 throws give 20 and three stars, 20
// throws give 21 and two.
int BasketballGameController::starsFor(int ballsGenerated) {
    if (ballsGenerated <= 20) return 3;
    return ballsGenerated <= 30 ? 2 : 1;
}

// A 4:3 view, about 1.33, is raised by 0.2 and a 16:9 one not at all. It is static so that the
// scene can work out the eye's height before start() moves the camera.
float BasketballGameController::cameraRaise() {
    return mainCamera().aspect() < kSquarerAspect ? kCameraRaise : 0;
}

void BasketballGameController::start() {
    setTimeScale(1);
    TouchInput->OnThrow.subscribe(this, &BasketballGameController::OnBallThrow);
    PointListener->OnPoint.subscribe(this, &BasketballGameController::OnPoint);
    aspect = mainCamera().aspect();
    Object& camera = mainCamera().object();
    camera.setPosition3(camera.pose().origin + Vec3{0, cameraRaise(), 0});
    run("StartGame", StartGame());
    setUp();
}

void BasketballGameController::update() {
    const bool waiting = CanThrow && timeScale() > 0;
    // Until the first throw the hand shows as soon as a ball is ready; after that, only once
    // patience runs out.
    const bool show = waiting && (!hasThrown_ || patience_.runsOut(waiting));
    // Acting only on a change keeps the swipe from starting afresh in every frame.
    if (show == Hand->active()) return;
    Hand->setActive(show);
    if (!show) return;
    const Vec2 ball = mainCamera().seenOnScreen(Ball->pose().origin);
    const Vec2 release{ball.x, screen::height() * kHintReleaseShare};
    Hand->drag(screenToCanvas(*Hud, ball), screenToCanvas(*Hud, release), kHintSeconds);
}

Sequence BasketballGameController::StartGame() {
    ++BallsGenerated;
    co_await seconds(1);
    Rabbit->StartIn();
    co_await seconds(3);
    Rabbit->GoOffFromStart();
    co_await seconds(kStepWait);
    audioSource->playOneShot("basketball/here-we-go");
    co_await handOver();
}

Sequence BasketballGameController::handOver() {
    Rabbit->GiveBall();
    audioSource->playOneShot("basketball/give-ball");
    co_await seconds(kStepWait);
    Rabbit->ComeInIdle();
    hasScored = false;
    CanThrow = true;
}

void BasketballGameController::OnBallThrow(Vec3 release) {
    if (!CanThrow) return;
    audioSource->playOneShot("basketball/throw");
    CanThrow = false;
    hasThrown_ = true;
    // A ball that never reached the floor leaves its subscription behind; dropping it first keeps
    // one call a throw.
    BallSounds->OnFlored.unsubscribe(this);
    BallSounds->OnFlored.subscribe(this, &BasketballGameController::OnBallFlored);
    Ball->useGravity = true;
    const float k = aspect < kWideAspect ? kLiftSquarer : kLiftWide;
    // On a 16:9 screen a release of (0.25, 0.8) gives (0.75, 7.6, 7). Below an aspect of 1.65 the
    // same swipe lifts by 8 instead of 7.6.
    Ball->addImpulse({kSideways * release.x, k * release.y + kBaseLift, kForward});
    Ball->addTorque({static_cast<float>(rng::integer(kSpinLow, kSpinEnd)),
                     static_cast<float>(rng::integer(kSpinLow, kSpinEnd)),
                     static_cast<float>(rng::integer(kSpinLow, kSpinEnd))});
    // Each throw is taken for a miss at first; OnPoint() stops this sequence if the ball goes in.
    run("ResetBall", ResetBall());
    tiltCamera();
}

// Two seconds up and one back end before the next ball is brought, 3.25 seconds after a throw that
// misses.
void BasketballGameController::tiltCamera() {
    Object& camera = mainCamera().object();
    killTweens(camera);
    tween(camera).tilt(kThrowTilt, kTiltSeconds).ease(Ease::OutExpo).then([this] {
        tween(mainCamera().object()).tilt({0, 0}, kTiltBackSeconds).ease(Ease::OutBack);
    });
}

void BasketballGameController::OnBallFlored() {
    BallSounds->OnFlored.unsubscribe(this);
    // A ball that scored also lands on the floor, and must not sadden anyone.
    if (hasScored) return;
    Rabbit->DoSad();
    Crowd->Sigh();
}

Sequence BasketballGameController::ResetBall() {
    // Counted before the first wait, so a basket that stops this sequence leaves the count in
    // place.
    ++BallsGenerated;
    co_await seconds(kMissWait);
    Rabbit->GoOffFromStart();
    co_await seconds(kStepWait);
    co_await handOver();
}

void BasketballGameController::OnPoint() {
    ++PointCount;
    celebrateBasket();
    ProgressBar->setProgress(1.0f * PointCount / TargetPoints);
    audioSource->playOneShot("basketball/point");
    // Otherwise the miss sequence would bring a ball while the cheer is still running.
    stop("ResetBall");
    if (PointCount == TargetPoints) {
        run("ShowEndPanel", ShowEndPanel());
        Rabbit->StartCheer();
    } else if (PointCount < TargetPoints) {
        // A count past the target starts neither sequence, so a late trigger cannot bring another
        // ball after the win.
        run("DoCheer", DoCheer());
    }
    hasScored = true;
}

void BasketballGameController::celebrateBasket() {
    // Worked out at each basket, because the hoop moves with the pole.
    const Vec2 hoop = screenToCanvas(*Hud, mainCamera().seenOnScreen(PointListener->pose().origin));
    ScoreFx->setLocalPosition(hoop);
    ScoreFx->setActive(true);
    replayEffect(*ScoreFx);
    RimSparkle->setLocalPosition(hoop);
    replayEffect(*RimSparkle);
    killTweens(NetPicture);
    NetPicture->setScale(1);
    tween(NetPicture).punchScale(kNetSwish, kNetSwishSeconds, kNetSwishSwings);
    Crowd->Cheer(PointCount);
}

Sequence BasketballGameController::DoCheer() {
    Rabbit->StartCheer();
    co_await seconds(kCheerWait);
    co_await seconds(kAfterCheerWait);
    // The pole moves after baskets 3, 5, 7 and 9. The push takes about 1.7 seconds, which fits in
    // the wait of 2.5.
    if (PointCount >= kFirstPoleMove && PointCount % 2 == 1) {
        Rabbit->DoMovePole();
        co_await seconds(kPoleMoveWait);
    }
    co_await handOver();
}

Sequence BasketballGameController::ShowEndPanel() {
    // When decide() returns false, nothing is reported and no panel is shown.
    if (!decide(Outcome::Won)) co_return;
    for (Sprite* image : ButtonBack->getAll<Sprite>()) tween(image).fade(0, kFadeSeconds);
    tween(ButtonBack).wait(kFadeSeconds).then([this] { ButtonBack->setActive(false); });
    reportWin();
    co_await seconds(kCelebrationWait);
    FXGameEnd->setActive(true);
    co_await seconds(kFireworksWait);
    logging::debug("BallsGenerated {}", BallsGenerated);
    // The count includes the first ball and one more for each throw: 12 throws leave 13, and with
    // 10 baskets that makes 2 missed.
    PanelAddOn->SetThrowsMissed(BallsGenerated - 1 - PointCount);
    showWinPanel(starsFor(BallsGenerated));
}

}  // namespace playnest::basketball
