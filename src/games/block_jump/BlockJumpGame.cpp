/*
 * Runs one stage from building it to its win or loss. The stage has to be built first, because the
 * camera then measures its walls and floors and takes the dinosaur's starting height. After that,
 * finished touches become jumps while the camera follows, and the player's two events lead to the
 * closing panels.
 */
#include "games/block_jump/BlockJumpGame.h"
#include "games/block_jump/BlockJumpLevel.h"

namespace playnest::block_jump {
namespace {

constexpr float kWallMargin = 0.2f;
constexpr float kCameraLead = 1.25f;
constexpr float kCameraRate = 5;
/// A dinosaur this near a storey's floor, above or below it, stands on that storey.
constexpr float kStoreySnap = 0.25f;

constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kGreetingSeconds = 2;
constexpr float kCelebrationSeconds = 5.5f;
constexpr float kFailSeconds = 0.5f;

}  // namespace

void BlockJumpCamera::initCamera(const BlockJumpStage& stage) {
    const Vec2 corner = mainCamera().halfExtent();
    minX = corner.x + stage.LeftWall->x() + kWallMargin;
    maxX = stage.RightWall->x() - corner.x - kWallMargin;
    minY = corner.y + stage.BottomWall->y();
    topFloor_ = 0;
    for (const Object* block : stage.object().children()) {
        if (block->tag() != "BlockPlatform") continue;
        // A block's position is the middle of its collider, so half the height is added to reach
        // its surface. The result is never below 0.
        topFloor_ = std::max(topFloor_, block->y() + block->get<BoxCollider>()->size.y / 2);
    }
    floor_ = Player->y();
    setPosition(aim(0));
}

float BlockJumpCamera::storeyFloor() const {
    const float standing = Player->PlayerColider->size.y / 2;
    // Measured from the feet and rounded down after adding a quarter: feet 0.8 of a storey up give
    // 1.05, so storey 1, while 0.7 gives 0.95, still storey 0.
    return standing + std::floor((floor_ - standing) / kStoreyHeight + kStoreySnap) * kStoreyHeight;
}

void BlockJumpCamera::lateUpdate() {
    // A fall is followed at once, a rise only on landing.
    floor_ = Player->isJumping ? std::min(floor_, Player->y()) : Player->y();
    const Vec2 target = aim(std::copysign(kCameraLead, Player->scale().x));
    setPosition(approach(position(), target, kCameraRate));
}

Vec2 BlockJumpCamera::aim(float lead) const {
    const float floor = storeyFloor();
    // Steps on the floor above reach lower than the floor they lead to.
    const float surface = floor - Player->PlayerColider->size.y / 2;
    // The half block of slack also lets a floor exactly that many storeys up pass the strict
    // comparison.
    const auto hasFloor = [&](int storeys) { return surface + storeys * kStoreyHeight - kBlockSize / 2 < topFloor_; };
    const float aimed = hasFloor(2) ? lift : hasFloor(1) ? openLift : topLift;
    return {glm::clamp(Player->x() + lead, minX, maxX), std::max(minY, floor + aimed)};
}

void BlockJumpGame::start() {
    buildStage();
    Player->onGameCompleted.subscribe(this, &BlockJumpGame::onComplete);
    Player->onGameFailed.subscribe(this, &BlockJumpGame::onFailed);
    mainCamera().get<BlockJumpCamera>()->initCamera(*Stage);
    startTimer();
    setUp();
    if (claimTutorial("BlockJumpTutorial")) ShowHelpPanel();
}

void BlockJumpGame::buildStage() {
    // A stage number with no matching name falls back to the first level, so Levels must not be
    // empty.
    const auto level = std::ranges::find(Levels, fmt::format("Stage {}", StageIndex), &Template::name);
    Stage = instantiate<BlockJumpStage>(level == Levels.end() ? Levels.front() : *level, this, Vec2(0));
    // Without a start marker the dinosaur stays where it already is.
    if (!Stage->PlayerStart) return;
    Player->setPosition(Stage->PlayerStart->position());
    Stage->PlayerStart->setActive(false);
}

void BlockJumpGame::ShowHelpPanel() {
    Player->PauseWalkingLoop();
    showHelpThen([this] { CloseHelpPanel(); });
}

void BlockJumpGame::CloseHelpPanel() {
    Player->ResumeWalkingLoop();
}

void BlockJumpGame::lateUpdate() {
    if (const Touch* touch = input::firstTouch(); touch && touch->ended() && !touch->onInterface) {
        logging::debug("Player.Jump 1");
        Player->Jump();
        ++tapCount;
        run("Countdown", Countdown());
    }
    // Reached when a second tap comes before Countdown has cleared the count.
    if (tapCount == 2) {
        logging::debug("Player.Jump 2");
        Player->Jump();
        tapCount = 0;
        // A countdown left running could clear the count in the middle of the next pair of taps.
        stop("Countdown");
    }
}

Sequence BlockJumpGame::Countdown() {
    co_await seconds(kDoubleTapSeconds);
    tapCount = 0;
}

void BlockJumpGame::onComplete() {
    if (!decide(Outcome::Won)) return;
    inGameTimer->endTimer();
    run(ShowEndPanel());
}

void BlockJumpGame::onFailed() {
    if (decide(Outcome::Failed)) run(ShowFailedPanel());
}

Sequence BlockJumpGame::ShowEndPanel() {
    // Full lives earn three stars, and any other number earns two.
    co_await closeWon({.stars = Player->Lives == BlockJumpPlayer::kLives ? 3 : 2,
                       .beforeCelebration = kGreetingSeconds,
                       .beforePanel = kCelebrationSeconds});
}

Sequence BlockJumpGame::ShowFailedPanel() {
    co_await closeLost(kFailSeconds);
}

}  // namespace playnest::block_jump
