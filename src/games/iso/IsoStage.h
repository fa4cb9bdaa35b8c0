#pragma once

#include "games/iso/IsoBlock.h"
#include "games/iso/IsoConfig.h"

namespace playnest::iso {

/// One stretch of the path. It deals its blocks from the bag, and reveals them one by one.
class IsoSegment : public Component {
public:
    /// The last segment has the finish as well.
    static constexpr int numSegmentBlocks = 15;

    Template platformPrefab;
    IsoBlock::Templates BlockGraphicsHash;
    std::vector<Ref<IsoBlock>> AllBlocks;
    /// Raised with the segment's index when all its blocks are revealed, unless it is the last.
    Event<int> onSegmentCompleted;

    /// Shuffles `blockTypes` in place, and builds the blocks.
    void InitSegment(int sIndex, std::vector<std::string>& blockTypes, int numTrees, bool isLast);
    /// Moves the following segment to the end of this one, and links the two.
    void addRandom(IsoSegment& child);
    IsoBlock& GetFirstBlock() const { return *AllBlocks.front(); }

    void ShowSegment(int count);
    void ShowNextBlock();

private:
    void SetSegmentTrees(int numTrees);
    void ShuffleObjects(std::vector<std::string>& blockTypes) const;
    std::string kindAt(int place, const std::vector<std::string>& blockTypes) const;
    IsoBlock& makeBlock(const std::string& kind);
    void addBlock(const std::string& kind);
    bool endsNearTrampoline() const;

    int segmentIndex = 0;
    bool lastSegment = false;
    int shownIndex = 0;
    /// The places whose block has a tree for a neighbour.
    std::vector<int> showTree;
    /// While set, the path runs straight, so that a bounce lands on it.
    std::optional<Side> trampolineSide;
};

/// The path of a level.
class IsoStage : public Component {
public:
    Template segmentTemplate;
    std::vector<Ref<IsoSegment>> allSegments;

    /// Builds a level; false if its description was rejected.
    [[nodiscard]] bool SetStageIndex(int stageIndex);
    void GenerateStage(IsoConfig config);
    /// The number of landings from start to finish.
    int GetStageSize() const { return static_cast<int>(allSegments.size()) * IsoSegment::numSegmentBlocks; }
    IsoBlock& GetFirstBlock() const { return allSegments.front()->GetFirstBlock(); }
    void ShowNextBlock() { allSegments[currentSegment]->ShowNextBlock(); }
    /// Drops the blocks of the path that lie more than `kept` blocks before `block`.
    void DropBlocksBefore(const IsoBlock& block, int kept);

private:
    void onSegmentCompleted(int index) { currentSegment = index + 1; }

    int currentSegment = 0;
};

}  // namespace playnest::iso
