/*
 * Runs the throwing game from pull to win. A press starts the drag, and letting go turns the pull
 * into a landing point and sends the ball there by tween. Its landing raises OnBallCompleted, on
 * which the game waits and then loads the next ball and unlocks the sling. Hits come back
 * separately through the target's event, which scores, dunks the dino and starts timed sequences
 * for the splash, the reset and, at the last point, the end panel.
 */
#include "games/swipe_throw/ThrowGame.h"

#include "shell/services/GenericStats.h"

namespace playnest::swipe_throw {
namespace {

constexpr float kBackAfterRelease = 0.1f;
constexpr float kBackSeconds = 0.05f;
/// The pouch stays a little open however far it is pulled.
constexpr float kPouchOpening = 0.2f;
/// A ball seems to go away as it flies: it is this much smaller where it lands, for every unit that it climbs.
constexpr float kShrinkPerUnit = 0.045f;
constexpr float kSmallestBall = 0.45f;

constexpr float kSecondsToNewBall = 1;
constexpr float kSecondsToCheer = 0.5f;
constexpr float kSecondsToSplash = 0.3f;
constexpr float kSecondsInPool = 2;
constexpr float kSecondsToCelebration = 2;
constexpr float kSecondsToPanel = 5;
constexpr int kWinStars = 3;

constexpr std::array ballSounds{"swipe_throw/throw-1", "swipe_throw/throw-2"};
constexpr std::array missSounds{"swipe_throw/miss-1", "swipe_throw/miss-2"};
constexpr std::array targetHitSounds{"swipe_throw/bell-1", "swipe_throw/bell-2"};
constexpr std::array cheerSounds{"swipe_throw/cheer-1", "swipe_throw/cheer-2"};

/// Sideways reach of a full pull, by the screen's height over its width. The shape is widened to double before it is
/// compared, so that a bound such as 1.6 falls where it always has.
float sidewaysReach(float aspect) {
    const double shape = aspect;
    // As a float, 1.6 widens to slightly more than the double 1.6, so a shape of exactly 1.6f
    // lands here and gets 4, not 4.6. Shapes of 1.8 and above fall through to 3.
    if (shape > 1.6 && shape < 1.8) return 4;
    if (shape > 1.35 && shape <= 1.6) return 4.6f;
    if (shape <= 1.35) return 5;
    return 3;
}

}  // namespace

void ThrowSling::start() {
    // The resting place must be noted before the first drag, since every pull is measured from it
    // and the pouch returns to it.
    initPos = position();
    initScale = holder->scale().x;
    moveXsetter = sidewaysReach(screen::shape());
    line1 = instantiate(linePrefab, object());
    line2 = instantiate(linePrefab, object());
    lineRenderer1 = line1->get<Line>();
    lineRenderer2 = line2->get<Line>();
    DrawLines();
    AddBallToSling();
}

void ThrowSling::AddBallToSling() {
    ball = instantiate(ballPrefab, object(), ballPosition->position());
    ball->setName("Ball");
    // The collider stays off in the pouch and through the flight, so that a ball passing over the
    // target cannot hit it; land() turns it on.
    ball->get<ThrowBall>()->collider->setEnabled(false);
    ball->get<ThrowBall>()->trail->setActive(false);
}

void ThrowSling::DrawLines() {
    lineRenderer1->points = {line1sensor1->position(), line1sensor2->position()};
    lineRenderer2->points = {line2sensor1->position(), line2sensor2->position()};
}

void ThrowSling::pressed() {
    if (!canClick || timeScale() == 0) return;
    collider->setEnabled(false);
    isDragging = true;
}

void ThrowSling::update() {
    if (!isDragging || timeScale() == 0) return;
    const Vec2 pointer = input::pointerInWorld();
    // The clamped place is also what released() throws from, so a pointer far outside pulls no
    // harder than one at the edge.
    setPosition({std::clamp(pointer.x, kMinX, kMaxX), std::clamp(pointer.y, kMinY, kMaxY)});
    DrawLines();
    // The further the pouch is from its resting height, the narrower it gets. With a scale of 1, a
    // pull of 0.4 gives 0.6 + 0.2 = 0.8, while pulls up to 0.2 leave it at full width.
    const float squeeze = (1 - std::abs(initPos.y - y())) * initScale + kPouchOpening;
    holder->setScale({std::min(initScale, squeeze), initScale});
}

void ThrowSling::released() {
    if (!isDragging) return;
    isDragging = false;
    holder->setScale(initScale);
    collider->setEnabled(true);
    // Without a ball to throw, the pouch just goes back.
    if (!canClick || !ball) return BackToInit();
    ball->get<ThrowBall>()->trail->setActive(true);
    audioSource->playOneShot(rng::pick(ballSounds));
    fly(ball, landingFor(position()));
    // The pouch is empty from here until AddBallToSling(); the flight keeps its own reference to
    // the ball.
    ball = {};
    after(kBackAfterRelease, [this] { BackToInit(); });
}

Vec2 ThrowSling::landingFor(Vec2 pull) const {
    // A pull of 0.325 to the right, half of 0.65, with a reach of 4 lands the ball at -2, on the
    // left. Height works alike: half of maxYSling reaches half of topY's height. Nothing is capped
    // here, so the limits come from the clamp in update().
    const float sideways = moveXsetter * std::abs(initPos.x - pull.x) / maxXSling;
    return {pull.x > initPos.x ? -sideways : sideways, topY->y() * std::abs(initPos.y - pull.y) / maxYSling};
}

void ThrowSling::fly(Ref<Object> thrown, Vec2 to) {
    // Locks the sling until the next ball is loaded, so only one ball is thrown at a time.
    canClick = false;
    // The ball leaves the sling before the pouch springs back 0.1 seconds later, or it would be
    // carried along in mid-flight.
    thrown->setParent(object().parent()->parent());
    // A climb of 4 units leaves 1 - 0.18 = 0.82 of the size; from about 12.2 units on, the floor
    // of 0.45 holds.
    const float far = std::max(kSmallestBall, 1 - kShrinkPerUnit * (to.y - thrown->y()));
    tween(thrown).scale(far * thrown->scale(), kFlightSeconds).ease(Ease::OutSine);
    tween(thrown).move(to, kFlightSeconds).ease(Ease::OutSine).then([this, thrown] { land(thrown); });
}

void ThrowSling::land(Ref<Object> thrown) {
    // The wait for the next ball starts at the landing, whether or not this one goes on to hit
    // something.
    OnBallCompleted();
    ThrowBall& flown = *thrown->get<ThrowBall>();
    flown.collider->setEnabled(true);
    // The delay is the ball's only chance to hit. A touch in that time kills these tweens, so the
    // miss sound and the drop belong to a ball that touched nothing.
    tween(thrown)
        .moveBy({0, -kDrop}, kDropSeconds)
        .delay(kLandedSeconds)
        .ease(Ease::InSine)
        .onStart([this, thrown] {
            ThrowBall& ball = *thrown->get<ThrowBall>();
            audioSource->playOneShot(rng::pick(missSounds));
            ball.picture->order = 0;
            ball.collider->setEnabled(false);
        })
        .then([thrown] { thrown->setActive(false); });
    tween(thrown).scale(0, kDropSeconds).delay(kLandedSeconds).ease(Ease::InSine);
}

void ThrowSling::BackToInit() {
    DrawLines();
    // The cords are drawn at both ends of this short move, not during it.
    tween().move(initPos, kBackSeconds).ease(Ease::OutExpo).then([this] { DrawLines(); });
}

void ThrowGame::created() {
    setUp();
    if (hidesBanner()) GenericStats::HideBanner();
}

void ThrowGame::start() {
    currentScore = 0;
    sling->OnBallCompleted.subscribe(this, &ThrowGame::GetNewBall);
    target->OnTargetHit.subscribe(this, &ThrowGame::DinoDown);
}

void ThrowGame::GetNewBall() {
    hand->setActive(false);
    run(WaitBeforeNewBallCreated());
}

Sequence ThrowGame::WaitBeforeNewBallCreated() {
    co_await seconds(kSecondsToNewBall);
    // The winning hit falls within this wait, because the ball can hit only after landing. The
    // sling then stays empty and locked.
    if (gameCompleted) co_return;
    sling->AddBallToSling();
    sling->canClick = true;
}

// Counts one hit and plays out the dunk, the winning one included. Hits after the win are ignored.
void ThrowGame::DinoDown() {
    if (gameCompleted) return;
    ++currentScore;
    mainCamera->shakeShort();
    audioSource->playOneShot(rng::pick(targetHitSounds));
    ProgressBar->setProgress(static_cast<float>(currentScore) / maxScorePoints);
    after(kSecondsToCheer, [this] { audioSource->playOneShot(rng::pick(cheerSounds)); });
    // The test is for the exact score, so the swing is started once; StartRotate() then keeps
    // itself going.
    if (currentScore == kSwingFromScore) {
        target->rotationEnabled = true;
        target->rotationSpeed = 3;
        target->StartRotate();
    } else if (currentScore == maxScorePoints) {
        gameCompleted = true;
        target->EndTarget();
        run(WaitBeforeCompleteGame());
    }
    dino->DinoHit();
    platform->OpenPlatform();
    drops->setActive(true);
    drops->ActivateDrops();
    run(WaitBeforeActivatePool());
    run(WaitBeforeRestartGame());
}

Sequence ThrowGame::WaitBeforeActivatePool() {
    // Slightly longer than the dino's fall of 0.25 seconds, so its figure is hidden before the
    // head shows in the pool.
    co_await seconds(kSecondsToSplash);
    audioSource->playOneShot("swipe_throw/splash");
    pool->DinoInPool();
}

// Puts the platform, the dino and the pool back together, so that the dino is not seen in both
// places.
Sequence ThrowGame::WaitBeforeRestartGame() {
    co_await seconds(kSecondsInPool);
    platform->ClosePlatform();
    dino->RestartDino();
    pool->RestartPool();
}

Sequence ThrowGame::WaitBeforeCompleteGame() {
    co_await seconds(kSecondsToCelebration);
    FXGameEnd->setActive(true);
    run(ShowEndPanel(kSecondsToPanel, kWinStars));
}

Sequence ThrowGame::ShowEndPanel(float delay, int stars) {
    // The delay is not waited for here but handed on to closeWon().
    if (decide(Outcome::Won)) co_await closeWon({.stars = stars, .beforePanel = delay});
}

void ThrowGame::onEndPanelAction(const std::string& value) {
    // Going home is handled here in full; every other action is left to the base class.
    if (value != "Home") return GameFrame::onEndPanelAction(value);
    // "Home" sends no event here.
    GenericStats::ShowInterstitial();
    setTimeScale(1);
    scenes::load(std::string(kMainMenuScene));
    GenericStats::ShowBanner();
}

}  // namespace playnest::swipe_throw
