#pragma once

#include <array>
#include <string_view>

namespace playnest::jump_up {

/// @name The names of the things in the shaft, by which the dinosaur knows them
inline constexpr std::string_view kStatic = "static";
inline constexpr std::string_view kDanger = "danger";
inline constexpr std::string_view kTrampoline = "trampoline";
inline constexpr std::string_view kFake = "fake";
inline constexpr std::string_view kBat = "bat";
inline constexpr std::string_view kGhost = "ghost";

inline constexpr int maxNumPlatforms = 55;

/// The random layout of one climb, from the bottom up. It is dealt in nine blocks, the first of them all plain.
struct JumpUpStageGenerate {
    std::array<std::string_view, maxNumPlatforms> stage;
    /// kFake where a decoy stands on the other wall.
    std::array<std::string_view, maxNumPlatforms> stageExtras;
    /// Each block's code, which decides its ledges and whether it has a bat or a ghost.
    std::array<int, 9> extras{};
    /// The platforms that have one.
    std::array<int, 2> bats{}, ghosts{};

    void Generate();
    /// A place for a ghost, from `min` to `max` - 2, that is no crumbling ledge under a trampoline.
    int GetRandomNumGhost(int min, int max) const;

private:
    void GenerateStage();
    void GenerateBats();
    void GenerateGhosts();
    int GetRandomNum(int min, int max) const;
    /// Where the places end from which a visitor of the block with that code is drawn.
    int endOfBlock(int code) const;
};

}  // namespace playnest::jump_up
