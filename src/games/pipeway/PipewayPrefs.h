#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playnest::pipeway {

/// How many levels a world the puzzle's own progress keys count with.
struct Const {
    static constexpr int NUMLEVEL = 60;
};

/// The puzzle's own progress, in the settings. Values are written at once and saved with the next save.
namespace Prefs {

std::string currentMode();
void setCurrentMode(std::string_view mode);
int currentWorld();
void setCurrentWorld(int world);
int currentLevel();
void setCurrentLevel(int level);

void setContinuePlayMode(std::string_view mode);
void setContinuePlayWorld(int world);
void setContinuePlayLevel(int level);

int GetUnlockedLevel(std::string_view mode, int world);
void SetUnlockedLevel(std::string_view mode, int world, int level);
/// For the current mode and world.
int unlockedLevel();
void setUnlockedLevel(int level);
void UnlockWorld(std::string_view mode, int world);

/// The star rating, 0 to 3, of a level of the current mode.
int GetNumStar(int world, int level);
void SetNumStar(int world, int level, int stars);

/// The fewest moves for the current mode, world and level; -1 for none.
int bestMove();
void setBestMove(int moves);

}  // namespace Prefs

/// A switch kept under a digest of its name, with its value scrambled, so that it is not read or set by hand.
namespace SecuredPrefs {

/// Missing, or not unscrambled by the key, gives `fallback`.
bool GetSwitch(std::string_view key, bool fallback);
void SetSwitch(std::string_view key, bool on);

/// @name The scrambling itself, for the tests
std::string Digest(std::string_view key);
std::string Scramble(std::string_view key, int value);
std::optional<int> Unscramble(std::string_view key, std::string_view scrambled);

}  // namespace SecuredPrefs

}  // namespace playnest::pipeway
