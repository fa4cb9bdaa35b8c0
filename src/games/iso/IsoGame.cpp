/*
 * Ties the player's events to the level's progress, its win and its loss, and guides a child who
 * hesitates. start() sets up the stage, then the player, then the subscriptions. IsoGuide looks at
 * the player anew in each update and changes arrows and buttons only when the answer changes.
 */
#include "games/iso/IsoGame.h"

namespace playnest::iso {
namespace {

constexpr float kLevelLabelDelay = 0.5f;
constexpr float kCelebrationSeconds = 3;
constexpr float kLossSeconds = 1;

bool isGuarded(const IsoBlock& block) {
    const IsoSpike* spike = block.BlockGraphics->get<IsoSpike>();
    return spike && spike->awake;
}

}  // namespace

void IsoGame::start() {
    LevelLabel->setActive(false);
    after(kLevelLabelDelay, [this] { LevelLabel->setActive(true); });
    // The stage must be set before initPlayer(), which asks it for the first block. If that fails,
    // the menu is loaded and nothing is subscribed.
    if (!stage->SetStageIndex(StageIndex)) return scenes::load(kMenuScene);
    Player->initPlayer();
    Player->onBlockAction.subscribe(this, &IsoGame::SetProgress);
    Player->onGameCompleted.subscribe(this, [this] { run(GameCompleted()); });
    Player->onGameLost.subscribe(this, [this] { run(GameLost()); });
    startTimer();
}

void IsoGame::onBackKey() {
    // Time may be standing still when the key is pressed, so it is set going before the scene is
    // left.
    setTimeScale(1);
    GameFrame::onBackKey();
}

void IsoGame::SetProgress(int currentBlock) {
    // The 1.0f keeps this from being a division of whole numbers: block 3 of 12 gives 0.25, not 0.
    ProgressBar->setProgress(clamp01(1.0f * currentBlock / stage->GetStageSize()));
}

Sequence IsoGame::GameCompleted() {
    if (!decide(Outcome::Won)) co_return;
    FXGameEnd->setActive(true);
    pauseActive = false;
    noteOutcome();
    co_await seconds(kCelebrationSeconds);
    addCoins();
    showWinPanel(Player->lives == IsoPlayer::kLives ? 3 : 2);
}

Sequence IsoGame::GameLost() {
    if (!decide(Outcome::Failed)) co_return;
    pauseActive = false;
    co_await closeLost(kLossSeconds);
}

void IsoGuide::update() {
    std::optional<Side> side;
    // NextBlock is read only once patience has run out. No arrow points to a spike that is awake,
    // so the child is not beckoned onto it.
    if (patience_.runsOut(Player->canJump) && !isGuarded(*Player->collidedObject->NextBlock)) {
        const Vec2 next = Player->collidedObject->NextBlock->position();
        side = sideOf(Player->position(), next);
        setPosition(next);
        Player->dino->lookAt(next);
    } else {
        Player->dino->lookAhead();
    }
    // An empty side equals neither Left nor Right, so both arrows go out.
    show(left, side == Side::Left);
    show(right, side == Side::Right);
}

void IsoGuide::show(const Way& way, bool leadsOn) {
    if (way.arrow->activeSelf() == leadsOn) return;
    way.arrow->setActive(leadsOn);
    way.button->setTrigger(leadsOn ? "Beckon" : "Rest");
}

}  // namespace playnest::iso
