/*
 * Runs a round of egg pairs from the first deal to the win. Each opened egg reports its pair
 * number to OpenEgg; the second one locks all eggs and starts judgePair, which closes them or
 * hatches them and hands over to afterMatch. That step deals more eggs, swaps some, ends the round
 * or simply unlocks. Each path that continues the round must enable the eggs again, or no more
 * taps would be taken.
 */
#include "games/memory/MemoryGame.h"

#include "kit/Shuffle.h"
#include "shell/services/GameSettings.h"

namespace playnest::memory {
namespace {

constexpr float kFirstDealDelay = 1.5f;
constexpr float kEggAppearStep = 0.05f;
constexpr float kJudgeDelay = 1;
constexpr float kCallDelay = 0.5f;
constexpr float kMoreEggsDelay = 2.5f;
constexpr float kSwapDelay = 2;
constexpr float kSwapSeconds = 0.5f;
constexpr float kSwapHop = 0.7f;
constexpr float kEndPanelDelay = 4;

/// The calls of a hatched pair.
constexpr std::array dinoSounds{"voice/baby-1", "voice/baby-2", "voice/happy-2", "voice/giggle"};

/// The hand points at the middle of an egg.
constexpr Vec2 kHintAt{0, 0.55f};

}  // namespace

void MemoryGame::created() {
    memoryIndex = gameSettings().getInt(kModeKey);
    gameMode = memoryIndex != 0 ? "add" : "shuffle";
    startEggs = isShuffleMode() ? kShuffleEggs : kAddFirstEggs;
    // Eggs fill the slots in list order, so this shuffle is what scatters the two eggs of a pair.
    ShuffleHelper::shuffle(positions);
    ShuffleHelper::shuffle(possibleIndexes);
    // The upper bound is exclusive, which gives skins 1 to 3. All eggs of the visit share one
    // skin.
    skinIndex = rng::integer(1, MemoryEgg::kSkins + 1);
    setUp();
}

void MemoryGame::start() {
    after(kFirstDealDelay, [this] { AddMoreEggs(startEggs); });
}

// Works from the value read in created: a visit that began with 0 stores 1, and one that began
// with 1 stores 0.
void MemoryGame::destroyed() {
    // The modes take turns by visit, however the visit ends.
    gameSettings().setInt(kModeKey, memoryIndex + 1 < 2 ? memoryIndex + 1 : 0);
    gameSettings().save();
}

void MemoryGame::AddMoreEggs(int count) {
    // In "add" mode the total goes 6, 10, 14, 18. Each match frees two slots before four eggs
    // come, so at most 12 eggs stand on the 16 slots and there is room for every deal.
    totalEggs += count;
    std::vector<Ref<MemoryPosition>> free;
    for (const auto& slot : positions) {
        if (std::ssize(free) == count) break;
        if (!slot->occupied) free.push_back(slot);
    }
    for (int i = 0; i < std::ssize(free); ++i) {
        MemoryPosition& slot = *free[i];
        slot.occupied = true;
        auto& egg = instantiate<MemoryEgg>(eggPrefab, slot);
        egg.setSkin(skinIndex);
        egg.eggPosition = static_cast<int>(std::ranges::find(positions, free[i]) - positions.begin());
        // A pair number, not an index into allDinos; possibleIndexes translates it.
        egg.dinoIndex = currentPossibleIndex;
        egg.setDino(allDinos()[possibleIndexes[currentPossibleIndex]]);
        // Moves on after every second egg, so count must be even or a pair would be split.
        // Eighteen eggs use pairs 0 to 8, just as many as possibleIndexes holds.
        if (i % 2 == 1) ++currentPossibleIndex;
        egg.onEggOpened.subscribe(this, &MemoryGame::OpenEgg);
        egg.appear(kEggAppearStep * i);
        allEggs.push_back(egg);
    }
}

void MemoryGame::OpenEgg(int pair) {
    ++openedEggs;
    if (eggOpened1 == kNoEgg) {
        eggOpened1 = pair;
    } else if (eggOpened2 == kNoEgg) {
        eggOpened2 = pair;
    }
    if (openedEggs < 2) return;
    // Locks the eggs at once, so that no third one can open during the delay before judging.
    enableEggs(false);
    run(judgePair());
}

Sequence MemoryGame::judgePair() {
    co_await seconds(kJudgeDelay);
    // Only two eggs share a number and an open egg can't be opened again, so equal numbers mean a
    // whole pair. The result is copied because the fields are reset before it is used.
    const bool matching = eggOpened1 == eggOpened2;
    const int pair = eggOpened1;
    openedEggs = 0;
    eggOpened1 = eggOpened2 = kNoEgg;
    if (matching) {
        audioSource->playOneShot("memory/egg-match");
        hatchPair(pair);
        run(afterMatch());
    } else {
        audioSource->playOneShot("memory/egg-wrong");
        closeEggs();
        enableEggs(true);
    }
}

void MemoryGame::hatchPair(int pair) {
    for (const auto& egg : allEggs) {
        // A pair is counted once, however often its eggs were opened.
        if (egg->dinoIndex != pair || egg->hatched()) continue;
        egg->hatch();
        ++completedEggs;
        // Frees the slot at once, but new eggs come three seconds later, when the hatched one has
        // gone.
        positions[egg->eggPosition]->occupied = false;
    }
}

/// Only the eggs that are still on the shelves: a hatched one stays open and takes no taps.
void MemoryGame::closeEggs() {
    for (const auto& egg : allEggs) {
        if (egg->isOpened && !egg->hatched()) egg->close();
    }
}

void MemoryGame::enableEggs(bool enabled) {
    // Hatched eggs are left out, so unlocking the others can't bring their colliders back.
    for (const auto& egg : allEggs) egg->collider->setEnabled(enabled && !egg->hatched());
}

Sequence MemoryGame::afterMatch() {
    co_await seconds(kCallDelay);
    audioSource->playOneShot(rng::pick(dinoSounds));
    // Only "add" mode gets here, since "shuffle" starts with 16 eggs.
    if (totalEggs < kDealtEnough) {
        co_await seconds(kMoreEggsDelay);
        enableEggs(true);
        AddMoreEggs(kAddedEggs);
    } else if (completedEggs == (isShuffleMode() ? kShuffleEggs : kAddAllEggs)) {
        winRound();
    } else if (isShuffleMode() && completedEggs <= kLastSwapBefore) {
        // With the call delay this makes 2.5 seconds, longer than the two that a hatched egg stays
        // visible. Swaps follow the matches that bring the count to 2, 4, 6, 8 and 10; from 12 on
        // the eggs are just unlocked.
        co_await seconds(kSwapDelay);
        ShuffleEggs();
    } else {
        enableEggs(true);
    }
}

void MemoryGame::ShuffleEggs() {
    // Hatched eggs take part too, so that a swap may also move an egg into a free slot.
    ShuffleHelper::shuffle(allEggs);
    audioSource->playOneShot("memory/egg-swap");
    // After the shuffle the first four entries are four different random eggs. Reordering the list
    // is harmless to eggPosition, which indexes positions.
    swapPlaces(*allEggs[0], *allEggs[1], false);
    // Started last, this swap unlocks the eggs when it lands; until then they take no taps.
    swapPlaces(*allEggs[2], *allEggs[3], true);
}

void MemoryGame::swapPlaces(MemoryEgg& egg, MemoryEgg& other, bool last) {
    // One hops over, the other ducks under, so that a child can follow both.
    const auto moveTo = [this](MemoryEgg& mover, Ref<Object> slot, int slotIndex, float hop, bool enablesAll) {
        tween(mover).jump(slot->position(), hop, kSwapSeconds).then([this, &mover, slot, slotIndex, enablesAll] {
            // The egg changes parent only on landing. Its shelf may have tilted meanwhile, so
            // position and angle are then reset to fit the new slot.
            mover.setParent(slot);
            mover.setLocalPosition({0, 0}).setLocalAngle(0);
            mover.eggPosition = slotIndex;
            if (enablesAll) enableEggs(true);
        });
    };
    const Ref<Object> slot = egg.parent();
    const Ref<Object> otherSlot = other.parent();
    // Kept for the second move. The slots' occupied flags stay as they are: AddMoreEggs, which
    // reads them, deals only once in this mode.
    const int slotIndex = egg.eggPosition;
    moveTo(egg, otherSlot, other.eggPosition, kSwapHop, false);
    moveTo(other, slot, slotIndex, -kSwapHop / 2, last);
}

void MemoryGame::winRound() {
    // If the outcome isn't accepted, nothing below happens.
    if (!decide(Outcome::Won)) return;
    FXGameEnd->setActive(true);
    pauseActive = false;
    hand->setActive(false);
    mother->setFace(DinoFace::Happy).play(DinoClip::Dance);
    run(ShowEndPanel());
}

Sequence MemoryGame::ShowEndPanel() {
    co_await closeWon({.beforePanel = kEndPanelDelay});
}

void MemoryGame::update() {
    offerHint();
}

/// A child who has not opened an egg for a while is shown where to tap.
void MemoryGame::offerHint() {
    const auto closed = std::ranges::find_if(allEggs, [](const auto& egg) { return egg->canOpen(); });
    // While a pair is judged or eggs are swapped, the colliders are off, so no egg can open and
    // the wait doesn't count.
    const bool waiting = !isOver() && openedEggs == 0 && closed != allEggs.end() && timeScale() > 0;
    const bool show = patience_.runsOut(waiting);
    // Placed only as it appears, so the hand stays on one egg. Using closed here relies on runsOut
    // returning false when waiting is false, as there may be no egg to point at.
    if (show && !hand->activeSelf()) hand->setPosition((*closed)->toWorld(kHintAt));
    hand->setActive(show);
}

}  // namespace playnest::memory
