/*
 * Generates a level's path as a chain of segments and reveals it block by block. `GenerateStage`
 * makes each segment from the template, lets it deal blocks from the level's bag of kinds, and
 * joins it to the end of the previous one. The first segment shows its opening blocks when it is
 * built. After that each `ShowNextBlock` reveals one more, and a finished segment tells the stage
 * to go on to the next. `NextBlock` links cross from segment to segment, so `DropBlocksBefore` can
 * walk the path from its start.
 */
#include "games/iso/IsoStage.h"

#include "kit/Shuffle.h"

namespace playnest::iso {
namespace {

constexpr int kFirstSegmentOrder = 100;
constexpr int kBlocksShownAtStart = 5;
constexpr float kRevealSeconds = 0.1f;
/// No bounce may carry the player out of its segment.
constexpr int kLastPlacesWithoutTrampoline = 3;
/// The path may turn again once this many blocks in a row are no trampolines.
constexpr int kStraightAfterTrampoline = 4;

Side randomSide() {
    return rng::integer(0, 9) < 5 ? Side::Left : Side::Right;
}

}  // namespace

void IsoSegment::InitSegment(int sIndex, std::vector<std::string>& blockTypes, int numTrees, bool isLast) {
    segmentIndex = sIndex;
    lastSegment = isLast;
    SetSegmentTrees(numTrees);
    ShuffleObjects(blockTypes);

    AllBlocks = {makeBlock("green")};
    // The player starts here, so it is no landing. Two segments have 2 * 15 blocks and the finish,
    // 31 in all, which leaves the 30 landings of `GetStageSize`.
    if (segmentIndex == 0) GetFirstBlock().setLandable(false);
    for (int place = 1; place < numSegmentBlocks; ++place) addBlock(kindAt(place, blockTypes));
    if (!lastSegment) return;
    IsoBlock& finish = makeBlock("complete");
    AllBlocks.back()->attach(finish, Side::Right);
    AllBlocks.emplace_back(finish);
}

// Has to run before the blocks are added, as `addBlock` looks the places up. With 15 blocks, two
// trees fall between 3 and 7 and between 9 and 13, so they are never neighbours. A number other
// than 1 or 2 gives no trees.
void IsoSegment::SetSegmentTrees(int numTrees) {
    constexpr int n = numSegmentBlocks;
    if (numTrees == 1) showTree = {rng::integer(4, n - 2)};
    if (numTrees == 2) showTree = {rng::integer(3, n / 2), rng::integer(n / 2 + 2, n - 2)};
}

// Shuffles until the order fits, so the bag must allow such an order: the first segment needs a
// `green` to put in front, and the last a kind other than `trampoline` for the end.
void IsoSegment::ShuffleObjects(std::vector<std::string>& blockTypes) const {
    do {
        ShuffleHelper::ShuffleStrings(blockTypes);
    } while ((segmentIndex == 0 && blockTypes.front() != "green") ||
             (lastSegment && blockTypes.back() == "trampoline"));
}

// The bag is dealt over and over, and its first place turns green each time: with five kinds,
// places 5 and 10 are green. Trampolines turn green from place 12, or from 13 in the last segment,
// where the finish adds a block.
std::string IsoSegment::kindAt(int place, const std::vector<std::string>& blockTypes) const {
    const std::size_t blockTypesIndex = place % blockTypes.size();
    const std::string& word = blockTypes[blockTypesIndex];
    const bool nearEnd = place >= numSegmentBlocks + (lastSegment ? 1 : 0) - kLastPlacesWithoutTrampoline;
    return blockTypesIndex == 0 || (word == "trampoline" && nearEnd) ? "green" : word;
}

IsoBlock& IsoSegment::makeBlock(const std::string& kind) {
    auto& block = instantiate<IsoBlock>(platformPrefab, this);
    block.InitBlock(kind, BlockGraphicsHash);
    return block;
}

void IsoSegment::addBlock(const std::string& kind) {
    IsoBlock& block = makeBlock(kind);
    const int place = static_cast<int>(AllBlocks.size());
    IsoBlock* tree = ShuffleHelper::IntInArray(place, showTree) ? &makeBlock("tree") : nullptr;

    if (kind == "trampoline" && !trampolineSide) trampolineSide = rng::chance(0.5f) ? Side::Left : Side::Right;
    // A trampoline at place 3 fixes the side for places 3 to 7. Only once 7 is added are the last
    // four blocks free of trampolines, so place 8 may turn.
    AllBlocks.back()->attach(block, trampolineSide ? *trampolineSide : randomSide(), tree);
    AllBlocks.emplace_back(block);
    if (!endsNearTrampoline()) trampolineSide.reset();
}

bool IsoSegment::endsNearTrampoline() const {
    // Near the start there are fewer than four blocks, and the search must not begin before the
    // first.
    const auto count = std::min<std::ptrdiff_t>(kStraightAfterTrampoline, std::ssize(AllBlocks));
    return std::any_of(AllBlocks.end() - count, AllBlocks.end(),
                       [](const auto& block) { return block->name() == "trampoline"; });
}

void IsoSegment::addRandom(IsoSegment& child) {
    child.setPosition(AllBlocks.back()->getNextPosition(randomSide()));
    AllBlocks.back()->NextBlock = child.GetFirstBlock();
}

void IsoSegment::ShowSegment(int count) {
    // Counts with the member itself, so `ShowNextBlock` carries on where this stops. Five blocks
    // appear 0 to 0.4 s after the call.
    for (shownIndex = 0; shownIndex < count; ++shownIndex) {
        AllBlocks[shownIndex]->ShowBlock(kRevealSeconds * static_cast<float>(shownIndex));
    }
}

void IsoSegment::ShowNextBlock() {
    if (shownIndex == std::ssize(AllBlocks)) return;
    AllBlocks[shownIndex++]->ShowBlock(kRevealSeconds);
    // The last segment stays silent, since the stage would otherwise move on to a segment that
    // doesn't exist.
    if (shownIndex == std::ssize(AllBlocks) && !lastSegment) onSegmentCompleted(segmentIndex);
}

void IsoStage::DropBlocksBefore(const IsoBlock& block, int kept) {
    std::vector<IsoBlock*> before;
    for (IsoBlock* walked = &GetFirstBlock(); walked && walked != &block; walked = walked->NextBlock.get()) {
        before.push_back(walked);
    }
    // Signed, so a path shorter than `kept` gives a negative number and drops nothing. With five
    // blocks before and three kept, the first two fall.
    const auto dropped = std::ssize(before) - kept;
    for (std::ptrdiff_t i = 0; i < dropped; ++i) before[i]->DropBlock();
}

bool IsoStage::SetStageIndex(int stageIndex) {
    const std::optional<IsoConfig> config = IsoConfig::load(stageIndex);
    if (config) GenerateStage(*config);
    return config.has_value();
}

void IsoStage::GenerateStage(IsoConfig config) {
    for (int index = 0; index < config.numSegments; ++index) {
        auto& segment = instantiate<IsoSegment>(segmentTemplate, this);
        segment.add<SortGroup>(kFirstSegmentOrder + index);
        segment.InitSegment(index, config.blockTypes, config.numTrees, index == config.numSegments - 1);
        segment.onSegmentCompleted.subscribe(this, &IsoStage::onSegmentCompleted);
        if (index == 0) {
            segment.ShowSegment(kBlocksShownAtStart);
        } else {
            // Both segments need their blocks by now. The new one joins the list only afterwards,
            // so `back()` is still the one before it.
            allSegments.back()->addRandom(segment);
        }
        allSegments.emplace_back(segment);
    }
}

}  // namespace playnest::iso
