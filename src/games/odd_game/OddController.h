#pragma once

#include "games/odd_game/OddMonster.h"
#include "kit/cast/Dino.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::odd_game {

/// The places that a stage's monsters stand on.
class OddGrid : public Component {
public:
    std::vector<Ref<Object>> positions;
};

/// Ten stages of four to six monsters, all alike but one, which shows the other variant of its monster. Tapping the
/// odd one moves on; a tap on another shakes it and costs a star at the end. Nothing loses, and no clock runs.
class OddController : public GameFrame {
public:
    static constexpr int maxLevel = 10;
    /// A stage uses monster AllIndexes[stage], and AllIndexes[0] never: a game needs one more monster than stages.
    static constexpr int kMonstersNeeded = maxLevel + 1;

    std::vector<Ref<OddGrid>> allGrid;
    Template monsterPrefab;
    Ref<Object> monstersCont;
    /// Taps beside the odd one of the first stage of every visit.
    Ref<Object> handObj;
    /// Pulses below the first odd one, once a run of the app.
    Ref<Object> HelpHand;
    /// How large HelpHand is drawn, and how far its picture reaches above the fingertip at that size.
    float helpHandScale = 1;
    float helpHandReach = 0;
    /// Entry k of each shows monster k; the two entries are its two variants.
    std::vector<std::string> allSprites;
    std::vector<std::string> oddSprites;
    /// Cheers a found monster, and shakes its head at a wrong one.
    Ref<Dino> host;

    std::vector<int> AllIndexes;
    Ref<OddGrid> selectedGrid;
    std::vector<Ref<OddMonster>> allMonsters;
    int spriteIndex = 0;
    int currentLevel = 0;
    int totalCount = 0;
    int totalWrong = 0;
    int randOdd = 0;
    bool firstTime = true;

    static constexpr std::array<int, maxLevel> levelNum{4, 5, 6, 6, 6, 6, 6, 6, 6, 6};
    static constexpr std::array<float, 9> rotateNum{-15, -10, -5, 0, 0, 0, 5, 10, 15};
    /// Cleared once the help hand has shown: it shows once a run of the app.
    static inline bool ShouldShowHelp = true;

    /// Three stars for at most one wrong tap, two for at most three, else one.
    static int starsFor(int wrong);

    void created() override;
    void start() override;

private:
    void SetStage();
    void SetMonsters();
    void ShowMonsters();
    void RestartStage();
    /// The host cheers at once, and the others take no more taps: a stage has one answer, and its monsters are about
    /// to leave.
    void OddFound();
    void WrongIncrease();
    void ShowHelp();
    Sequence ShowHand();
    Sequence PulseHelpHand();
    /// The odd one of the stage, while it still stands to be found.
    Ref<OddMonster> oddStanding() const;
    Sequence WaitBeforeRestartStage();
    Sequence ShowEndPanel();
    /// Content that cannot make a game is said so, and the game ends at once rather than deal what it lacks.
    bool contentIsSound() const;
};

}  // namespace playnest::odd_game
