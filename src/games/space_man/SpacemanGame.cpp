/*
 * Flies the player from planet to planet, one flight at a time, and launches him upwards after the
 * last. start() sorts the planets by height, and PlatformIndex is the next one to fly to. update()
 * turns a touch into a flight unless is_locked (in flight or hit), CanInput (off from the launch)
 * or deaf_ (halted or just resumed) forbids it. The player's events report hits and the end of the
 * game, which leads to ShowEndPanel().
 */
#include "games/space_man/SpacemanGame.h"

namespace playnest::space_man {
namespace {

constexpr float kTiltSeconds = 0.5f;
constexpr float kUprightSeconds = 0.25f;
/// Leaning into a flight to the left looks best a little less steep than to the right.
constexpr float kLeftLean = 40;
constexpr float kReturnUprightSeconds = 0.3f;
constexpr float kLaunchHeight = 10;
constexpr float kEndWait = 4;
/// After "Play", the finger that pressed it is no tap.
constexpr float kDeafSeconds = 0.25f;

/// The angle in degrees between (1, 1, 1) and a point of the plane, seen as a vector; 0 for the origin.
float angleFromDiagonal(Vec2 point) {
    // Straight up or straight right gives about 54.7 degrees, (1, 1) about 35.3 and (-1, 1)
    // exactly 90.
    const Vec3 diagonal{1, 1, 1};
    const Vec3 to{point, 0};
    if (glm::length(to) == 0) return 0;
    const float cosine = glm::dot(diagonal, to) / (glm::length(diagonal) * glm::length(to));
    return toDegrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void SpacemanGame::start() {
    for (Object* planet : findAllTagged(kPlatformTag)) Platforms.emplace_back(planet->get<SpacemanSpotBase>());
    // Lowest first, since the index order is the order of flight; planets of equal height keep the
    // order they were found in.
    std::ranges::stable_sort(Platforms, std::less(), [](const auto& planet) { return planet->y(); });
    SpacemanPlayer& dino = *SpacemanPlayer::current;
    dino.onEnemyTouchTrigger.subscribe(this, &SpacemanGame::onEnemyTouched);
    dino.onStarTouchTrigger.subscribe(this, &SpacemanGame::onStarTouched);
    dino.onGameCompleted.subscribe(this, &SpacemanGame::onGameCompleted);
    dino.onGameFailed.subscribe(this, &SpacemanGame::onGameFailed);
    startTimer();
}

bool SpacemanGame::pressed() const {
    const auto low = [](const Touch& touch) {
        return !touch.onInterface && touch.position.y <= kTapZoneTop * screen::height();
    };
    return std::ranges::any_of(input::touches(), low);
}

void SpacemanGame::update() {
    if (is_locked || !CanInput || deaf_ || timeScale() == 0 || !pressed()) return;
    if (PlatformIndex < std::ssize(Platforms)) {
        flyToNextPlanet();
    } else {
        launch();
    }
}

void SpacemanGame::flyToNextPlanet() {
    SpacemanSpotBase& target = *Platforms[PlatformIndex];
    // Measured from the planet's own position. To the right, (2, 6) gives a turn of about -43
    // degrees; to the left, (-2, 6) gives 68.6 - 40, about 29.
    const float lean = angleFromDiagonal(target.position());
    tween(Player)
        .rotate(target.x() > Player->x() ? -lean : lean - kLeftLean, kTiltSeconds)
        .ease(Ease::OutSine)
        .then([this] { tween(Player).rotate(0, kUprightSeconds).ease(Ease::OutSine); });
    Player->startFying(false);
    is_locked = true;
    // Counted at take-off, so in flight and after landing the planet aimed at is PlatformIndex -
    // 1.
    ++PlatformIndex;
    const Ref<SpacemanSpotBase> planet(&target);
    tween(Player).move(target.position(), kFlightSeconds).ease(Ease::OutSine).then([this, planet] {
        is_locked = false;
        Player->endFying();
        if (planet) planet->burstSpot();
        onProgress();
    });
}

// The win is not decided here but in onGameCompleted(), when the player raises that event.
void SpacemanGame::launch() {
    logging::debug("onGameWillComplete");
    CanInput = false;
    Player->startFying(true);
    camera->stopFollow();
    tween(Player).rotate(0, kTiltSeconds).ease(Ease::OutSine);
    tween(Player).move({0, Player->y() + kLaunchHeight}, kFlightSeconds).ease(Ease::OutSine).then([this] {
        Player->endFying();
        Player->startPlayerWin();
    });
}

void SpacemanGame::onEnemyTouched() {
    // From the launch on, nothing may stop the win.
    if (!CanInput || isOver()) return;
    is_locked = true;
    // A return needs a planet before the one aimed at. On the first flight PlatformIndex is 1 and
    // there is none, so a hit there ends the attempt even with lives left.
    if (lives > 0 && PlatformIndex > 1) return returnToLastPlanet();
    Player->startEnemyTouchAnimation();
    camera->shakeLong();
}

void SpacemanGame::returnToLastPlanet() {
    // Hit on the way to the third planet, PlatformIndex goes from 3 to 2: home is Platforms[1],
    // the second, and the next tap aims at the third again.
    --PlatformIndex;
    // Without this the broken-off flight would pull against the return. It also stops the tilt, so
    // he is turned upright anew below.
    killTweens(Player);
    Player->isReturning = true;
    const Vec2 home = Platforms[PlatformIndex - 1]->position();
    tween(Player).move(home, kReturnSeconds).ease(Ease::OutSine).then([this] {
        is_locked = false;
        Player->endFying();
        Player->isReturning = false;
    });
    tween(Player).rotate(0, kReturnUprightSeconds).ease(Ease::OutSine);
    Player->startPlayerRollBack();
    --lives;
}

void SpacemanGame::onStarTouched() {
    logging::debug("Star collected");
}

void SpacemanGame::onProgress() {
    // Landing on the second of eight planets shows 0.25. The check keeps the division from a zero
    // count.
    if (!Platforms.empty()) ProgressBar->setProgress(static_cast<float>(PlatformIndex) / std::ssize(Platforms));
}

void SpacemanGame::onGameCompleted() {
    if (!decide(Outcome::Won)) return;
    FXGameEnd->setActive(true);
    run(ShowEndPanel());
}

void SpacemanGame::onGameFailed() {
    logging::debug("onGameFailed");
    if (decide(Outcome::Failed)) run(ShowEndPanel());
}

Sequence SpacemanGame::ShowEndPanel() {
    co_await seconds(kEndWait);
    if (hasFailed()) {
        noteOutcome();
        co_return showFailPanel();
    }
    reportWin();
    // Exactly one life left gives 3, any other number 2; each return to a planet takes a life.
    showWinPanel(lives == 1 ? 3 : 2);
}

void SpacemanGame::halt() {
    // A timer from a resume just before would otherwise end the deafness in the middle of this
    // halt.
    stop("Hear");
    deaf_ = true;
}

void SpacemanGame::resume() {
    after(
        kDeafSeconds, [this] { deaf_ = false; }, "Hear");
}

}  // namespace playnest::space_man
