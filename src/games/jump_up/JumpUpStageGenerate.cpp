/*
 * Draws a random climb as arrays indexed by ledge. The ledges are dealt first, because bats and
 * ghosts then find their block by its code and test the ledges there. Shuffling keeps the codes in
 * their groups: 4 to 6 fill the fourth to sixth blocks and 7 to 9 the last three. So each of these
 * groups gets one bat and one ghost, in different blocks.
 */
#include "games/jump_up/JumpUpStageGenerate.h"

#include "kit/Shuffle.h"

namespace playnest::jump_up {
namespace {

constexpr int kBlockLength = 6;
using Block = std::array<std::string_view, kBlockLength>;

/// Where each block begins, and last the top. The seventh has room for only five of its ledges.
constexpr std::array kBlockStarts{0, 7, 13, 19, 25, 31, 37, 42, 48, 54};
constexpr std::array kBatCodes{6, 8};
constexpr std::array kGhostCodes{4, 9};
constexpr int kVisitorPlaces = 5;

Block blockOf(int code) {
    switch (code) {
        case 2: return {kStatic, kStatic, kDanger, kStatic, kStatic, kDanger};
        case 3: return {kStatic, kStatic, kTrampoline, kStatic, kStatic, kTrampoline};
        case 5: return {kStatic, kStatic, kDanger, kStatic, kStatic, kStatic};
        case 7: return {kStatic, kStatic, kStatic, kDanger, kTrampoline, kStatic};
        case 8: return {kStatic, kStatic, kStatic, kStatic, kDanger, kTrampoline};
        case 9: return {kStatic, kStatic, kStatic, kStatic, kTrampoline, kDanger};
        default: return {kStatic, kStatic, kStatic, kStatic, kStatic, kDanger};
    }
}

}  // namespace

void JumpUpStageGenerate::Generate() {
    GenerateStage();
    GenerateBats();
    GenerateGhosts();
}

void JumpUpStageGenerate::GenerateStage() {
    std::array helper{4, 5, 6};
    std::array helper2{7, 8, 9};
    ShuffleHelper::ShuffleInt(helper);
    ShuffleHelper::ShuffleInt(helper2);
    extras = {1, 2, 3, helper[0], helper[1], helper[2], helper2[0], helper2[1], helper2[2]};

    stage.fill(kStatic);
    stageExtras.fill({});
    // Starts at the second block. The first seven ledges and the top keep the plain kind from
    // fill() and get no decoy.
    for (std::size_t index = 1; index < extras.size(); ++index) {
        const int first = kBlockStarts[index];
        const int end = kBlockStarts[index + 1];
        Block block = blockOf(extras[index]);
        ShuffleHelper::ShuffleStrings(block);
        // The short seventh block takes five of its six shuffled kinds, so a random one is
        // dropped.
        std::copy_n(block.begin(), end - first, stage.begin() + first);
        stageExtras[rng::integer(first, end)] = kFake;
    }
}

int JumpUpStageGenerate::endOfBlock(int code) const {
    // Counts every block as six long. Code 6 in fifth place gives 6 * 5 = 30, and the five places
    // before that, 25 to 29, lie within its block. The code must have been dealt, or the result
    // runs past the stage.
    return kBlockLength * static_cast<int>(std::ranges::find(extras, code) - extras.begin() + 1);
}

void JumpUpStageGenerate::GenerateBats() {
    for (std::size_t i = 0; i < bats.size(); ++i) {
        const int end = endOfBlock(kBatCodes[i]);
        bats[i] = GetRandomNum(end - kVisitorPlaces, end);
    }
}

void JumpUpStageGenerate::GenerateGhosts() {
    for (std::size_t i = 0; i < ghosts.size(); ++i) {
        const int end = endOfBlock(kGhostCodes[i]);
        ghosts[i] = GetRandomNumGhost(end - kVisitorPlaces, end);
    }
}

int JumpUpStageGenerate::GetRandomNum(int min, int max) const {
    while (true) {
        const int place = rng::integer(min, max);
        // The loop ends because the blocks of the bat codes hold at most one trampoline.
        if (stage[place] != kTrampoline) return place;
    }
}

int JumpUpStageGenerate::GetRandomNumGhost(int min, int max) const {
    // Each failed draw takes the highest place off the range: for 19 and 24 it is 19 to 22 at
    // first, then 19 to 21. This also keeps place + 1 below `max`.
    for (int end = max - 1; end > min; --end) {
        const int place = rng::integer(min, end);
        if (stage[place + 1] != kTrampoline || stage[place] == kStatic) return place;
    }
    // The range has shrunk to nothing. A block has at most two ledges that are not plain, so one of these is.
    return static_cast<int>(std::find(stage.begin() + min, stage.end(), kStatic) - stage.begin());
}

}  // namespace playnest::jump_up
