#pragma once

#include "games/dig_bones/DigbonesPuzzle.h"
#include "games/dig_bones/DigbonesScratch.h"
#include "games/dig_bones/DigbonesSearch.h"
#include "shell/frame/GameFrame.h"

namespace playnest::dig_bones {

/// The child brushes the sand off a pit, digs five bones out of it, and builds a dinosaur of them. Nothing loses.
class DigbonesGame : public GameFrame {
public:
    Ref<DigbonesScrtach> scrtachDino;
    Ref<DigbonesFindparts> findParts;
    Ref<DigbonesPuzzle> dinoPuzzle;

    int dinoIndex = 0;

    void created() override;
    void start() override;

private:
    void UpdateProgress(float pr) { ProgressBar->setProgress(pr); }
    void StartDigging() { run(WaitBeforeDiggingActive()); }
    Sequence WaitBeforeDiggingActive();
    void OnFindPartsCompleted() { run(WaitBeforePuzzleStarts()); }
    Sequence WaitBeforePuzzleStarts();
    void FinishGame();
    Sequence WaitBeforeDinoSoundEnds();
    Sequence ShowEndPanel(float delay, int stars);
};

}  // namespace playnest::dig_bones
