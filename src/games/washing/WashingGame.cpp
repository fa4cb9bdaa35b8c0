/*
 * Runs the bath as a chain of phases: fan, sponge, shower, towel, sticker choice and sticker
 * sponge. Progress events fill the bar, and a share of 1 marks the current tool as finished. The
 * tool's next release then starts the following phase, which sinks the old tool and raises the new
 * one. The shared fields tool and hasToolFinished tie these steps together, so a sink must be
 * awaited before the next rise replaces tool.
 */
#include "games/washing/WashingGame.h"

#include "shell/frame/Turns.h"

namespace playnest::washing {
namespace {

constexpr float kZoomRate = 2;
constexpr float kDuckRestSeconds = 2;

constexpr float kToolDepth = 3;
constexpr float kToolDelay = 1;
constexpr float kToolSeconds = 0.7f;
constexpr float kApplauseSeconds = 1.5f;
constexpr float kCelebrationSeconds = 5;

}  // namespace

void WashingCamera::fitScreen() {
    // Squarer screens change only minSize, so they still open at 5.5, while tall ones open at 6.5.
    // The fan phase keeps this opening size, as ShowFan doesn't call beginPhase.
    if (screen::shape() >= 2) {
        targetSize = minSize = 6.5f;
        maxSize = 6;
    } else if (screen::isSquarer()) {
        minSize = 6;
    }
    get<Camera>()->size = targetSize;
}

void WashingCamera::update() {
    float& size = get<Camera>()->size;
    size = approach(size, targetSize, kZoomRate);
}

void WashingDuck::released() {
    // Further releases are ignored until the two seconds of rest are over.
    if (!std::exchange(canAnimate, false)) return;
    get<Animator>()->setTrigger(fmt::format("Anim{}", rng::integer(1, 4)));
    get<AudioSource>()->playOneShot(rng::pick(duckSnds));
    after(kDuckRestSeconds, [this] { canAnimate = true; });
}

void WashingGame::created() {
    // The remainder wraps the turn round the list, which must not be empty.
    Dino = AllDinos[takeCareTurn() % AllDinos.size()];
    Dino->setActive(true);
}

void WashingGame::start() {
    Dino->InitStains();
    for (Event<float>* progress : {&Dino->onLeafProgress, &Dino->onStainProgress, &Dino->onFoamProgress,
                                   &Dino->onWaterProgress, &StickerSponge->onStickerProgress}) {
        progress->subscribe(this, &WashingGame::onProgress);
    }
    Fan->onTimeProgress.subscribe(Dino.get(), &WashingDino::RemoveRandomLeaf);
    StickerWrap->OnWashingStickerSelected.subscribe(Dino.get(), &WashingDino::AddSticker);
    Dino->onStickerInit.subscribe(this, &WashingGame::ShowStickerSponge);

    whenFinished(*Fan, &WashingGame::ShowSponge);
    whenFinished(*Sponge, &WashingGame::ShowShower);
    whenFinished(*Shower, &WashingGame::ShowTowel);
    whenFinished(*Towel, &WashingGame::StartStickerActivity);
    whenFinished(*StickerSponge, &WashingGame::EndWashingActivity);
    setUp();
    ShowFan();
}

void WashingGame::onProgress(float share) {
    ProgressBar->setProgress(share);
    // The flag is set only once the share reaches 1, and later reports for the same tool stop
    // here, so the sound and the shake come once.
    if (share < 1 || std::exchange(hasToolFinished, true)) return;
    audioSource->playOneShot("sfx/right");
    Dino->ShakeHead();
}

void WashingGame::whenFinished(WashingTool& finished, Sequence (WashingGame::*next)()) {
    finished.onReleased.subscribe(this, [this, next] {
        // A release with work left changes nothing, and work completed during a drag waits for the
        // release.
        if (!hasToolFinished) return;
        tool->disableDrag();
        run((this->*next)());
    });
}

void WashingGame::beginPhase(float cameraSize) {
    camera->targetSize = cameraSize;
    ProgressBar->setProgress(0);
}

void WashingGame::rise(WashingTool& next) {
    tool = next;
    tool->Dino = Dino;
    hasToolFinished = false;
    // Home is read before the tool is lowered, since the tween must bring it back there.
    const Vec2 home = tool->position();
    tool->moveBy({0, -kToolDepth});
    tween(tool)
        .move(home, kToolSeconds)
        .delay(kToolDelay)
        .ease(Ease::OutBack)
        .onStart([this] {
            tool->setActive(true);
            // The tool stays hidden through the delay, and initComponent runs only after landing,
            // about 1.7 seconds after rise is called.
            audioSource->playOneShot("washing/appear");
        })
        .then([this] { tool->initComponent(); });
}

Sequence WashingGame::sink(std::string sound) {
    co_await seconds(kToolDelay);
    audioSource->playOneShot(sound);
    co_await tween(tool).moveBy({0, -kToolDepth}, kToolSeconds).ease(Ease::InBack);
    tool->setActive(false);
    // An empty tool tells the cues that there is nothing to watch or invite to.
    tool = nullptr;
}

Sequence WashingGame::ShowSponge() {
    beginPhase(camera->maxSize);
    co_await sink();
    rise(*Sponge);
}

Sequence WashingGame::ShowShower() {
    // The sponge phase ends with the last stain, so all the foam is gathered by now.
    Dino->initFoam();
    beginPhase(camera->minSize);
    co_await sink();
    rise(*Shower);
}

Sequence WashingGame::ShowTowel() {
    beginPhase(camera->maxSize);
    // The drops that the shower missed count too, so the child must be able to see them.
    for (const auto& water : Dino->AllWater) water->showBead();
    co_await sink();
    rise(*Towel);
}

Sequence WashingGame::StartStickerActivity() {
    co_await sink();
    // No tool is current while the child chooses; the landing of the sticker brings on
    // ShowStickerSponge.
    StickerWrap->setActive(true);
    StickerWrap->PlayAppearSound();
}

void WashingGame::ShowStickerSponge() {
    beginPhase(camera->maxSize);
    rise(*StickerSponge);
}

Sequence WashingGame::EndWashingActivity() {
    Dino->finishSticker();
    co_await sink("");
    audioSource->playOneShot("sfx/applause");
    co_await seconds(kApplauseSeconds);
    FXGameEnd->setActive(true);
    Dino->GoHappy();
    co_await ShowEndPanel();
}

Sequence WashingGame::ShowEndPanel() {
    if (decide(Outcome::Won)) co_await closeWon({.beforePanel = kCelebrationSeconds});
}

}  // namespace playnest::washing
