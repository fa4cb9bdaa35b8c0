#pragma once

#include "games/memory/MemoryEgg.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::memory {

/// Pairs of eggs on shelves. Two open at a time: a pair with one dinosaur hatches, any other closes again. The modes
/// take turns from one visit to the next: "shuffle" deals sixteen eggs and swaps four after each early match, "add"
/// deals six and four more after each of the first three matches. Hatching them all wins; nothing loses.
class MemoryGame : public GameFrame {
public:
    static constexpr int kShuffleEggs = 16;
    static constexpr int kAddFirstEggs = 6;
    static constexpr int kAddedEggs = 4;
    static constexpr int kAddAllEggs = 18;
    /// Below this many dealt eggs, a match brings more.
    static constexpr int kDealtEnough = 15;
    /// In "shuffle" mode, a match leaves the others where they are once more than this many eggs have hatched.
    static constexpr int kLastSwapBefore = 11;
    static constexpr const char* kModeKey = "MemoryGameIndex";

    /// "shuffle" or "add", for this visit.
    static inline std::string gameMode = "shuffle";

    /// Shuffled once a visit: eggs go to the first free slots in this order.
    std::vector<Ref<MemoryPosition>> positions;
    Template eggPrefab;
    /// Every egg dealt in this visit, hatched ones included.
    std::vector<Ref<MemoryEgg>> allEggs;
    /// Pair k shows the dinosaur allDinos()[possibleIndexes[k]].
    std::array<int, 9> possibleIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8};
    Ref<HintHand> hand;
    /// Dozes on the floor until every egg has hatched.
    Ref<Dino> mother;

    int currentPossibleIndex = 0;
    int totalEggs = 0;
    int startEggs = kAddFirstEggs;
    int skinIndex = 1;
    int openedEggs = 0;
    int completedEggs = 0;
    /// The mode switch as it was stored when the visit began.
    int memoryIndex = 0;

    bool isShuffleMode() const { return gameMode == "shuffle"; }

    void created() override;
    void start() override;
    void update() override;
    void destroyed() override;

private:
    static constexpr int kNoEgg = -1;

    void AddMoreEggs(int count);
    void OpenEgg(int pair);
    Sequence judgePair();
    void hatchPair(int pair);
    void closeEggs();
    void enableEggs(bool enabled);
    Sequence afterMatch();
    void ShuffleEggs();
    void swapPlaces(MemoryEgg& egg, MemoryEgg& other, bool last);
    void winRound();
    Sequence ShowEndPanel();
    void offerHint();

    int eggOpened1 = kNoEgg;
    int eggOpened2 = kNoEgg;
    Patience patience_{8};
};

}  // namespace playnest::memory
