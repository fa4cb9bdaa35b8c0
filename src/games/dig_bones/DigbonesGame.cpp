/*
 * Chains the stages of the game: the completion event of one starts a coroutine that fades it out
 * and opens the next. The dinosaur is picked once, in created, and handed to both the search and
 * the puzzle, so the bones found and the skeleton built are of the same one. The search is started
 * at once, along with the brushing, but is activated after the sand has faded.
 */
#include "games/dig_bones/DigbonesGame.h"

namespace playnest::dig_bones {
namespace {

constexpr std::array dinoSounds{"voice/roar", "voice/happy-1", "voice/happy-3"};
constexpr float kStageGapSeconds = 1;
constexpr float kDinoSoundSeconds = 3;
constexpr float kCelebrationSeconds = 6;

}  // namespace

void DigbonesGame::created() {
    setUp();
    dinoIndex = rng::integer(0, kFossils.size());
}

void DigbonesGame::start() {
    scrtachDino->onScrtachCompleted.subscribe(this, &DigbonesGame::StartDigging);
    scrtachDino->onScrtachProgress.subscribe(this, &DigbonesGame::UpdateProgress);
    findParts->dinoIndex = dinoIndex;
    findParts->StartGame();
}

Sequence DigbonesGame::WaitBeforeDiggingActive() {
    audioSource->playOneShot("dig_bones/found");
    co_await tween(scrtachDino).opacity(0, kStageGapSeconds);
    ProgressBar->setActive(false);
    scrtachDino->setActive(false);
    findParts->ActivateGame();
    findParts->onPartsCompleted.subscribe(this, &DigbonesGame::OnFindPartsCompleted);
}

Sequence DigbonesGame::WaitBeforePuzzleStarts() {
    co_await tween(findParts).opacity(0, kStageGapSeconds).ease(Ease::InQuart);
    findParts->setActive(false);
    dinoPuzzle->setActive(true);
    // StartGame picks the skeleton by this index, so it has to be set first.
    dinoPuzzle->dinoIndex = dinoIndex;
    dinoPuzzle->StartGame();
    dinoPuzzle->onPuzzleCompleted.subscribe(this, &DigbonesGame::FinishGame);
}

void DigbonesGame::FinishGame() {
    // A refused outcome skips the celebration. Otherwise the effect and the coins come after 3
    // seconds, and the panel after 9.
    if (!decide(Outcome::Won)) return;
    pauseActive = false;
    audioSource->playOneShot(rng::pick(dinoSounds));
    dinoPuzzle->skeleton->final->play(DinoClip::Dance);
    run(WaitBeforeDinoSoundEnds());
}

Sequence DigbonesGame::WaitBeforeDinoSoundEnds() {
    co_await seconds(kDinoSoundSeconds);
    FXGameEnd->setActive(true);
    run(ShowEndPanel(kCelebrationSeconds, 3));
}

Sequence DigbonesGame::ShowEndPanel(float delay, int stars) {
    addCoins();
    co_await seconds(delay);
    showWinPanel(stars);
}

}  // namespace playnest::dig_bones
