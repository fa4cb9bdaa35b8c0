#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// What the puzzle keeps between runs, as JSON texts in the settings: a progress record and one state per game.
namespace playnest::color_rings {

/// The three slots of one cell, big, middle and small; -1 is empty.
struct RingState {
    std::vector<int> State;
};

/// One game's saved state.
class GameState {
public:
    int score = 0;
    int topScore = 0;
    bool isGameOver = false;
    /// Raised when the score changes or a round starts.
    Event<> StateUpdate;

    /// Stores the score, and raises the top score to it.
    void setScore(int value);
};

class GameStateRings : public GameState {
public:
    /// Cell (x, y) at x × height + y.
    std::vector<RingState> rings;
    /// The piece that waited at the last save that found one.
    std::vector<int> nextRing;
    /// The number of colours in use.
    int colors = 0;

    /// Null if the text is no record of this kind.
    static std::unique_ptr<GameStateRings> fromJson(std::string_view text);
    /// Compact, with the fields of GameState first and the unused ones empty.
    std::string toJson() const;
};

/// The one progress record of the process, with the game states known in this run.
class UserProgress {
public:
    static constexpr auto kKey = "UserProgress";

    /// Read from the settings on first use.
    static UserProgress& Current();
    /// For a host that starts the app again within one process.
    static void forget();

    int coins = 0;
    /// Raised after the game id changes.
    Event<> ProgressUpdate;

    const std::string& CurrentGameId() const { return currentGameId_; }
    /// Stores the id and saves.
    void setCurrentGameId(std::string id);
    void Save() const;

    /// The state of a game: the one known in this run, or else the one stored under `id`. Null for an empty id, or
    /// if neither exists. A stored text that is no state reads as missing.
    GameStateRings* GetGameState(const std::string& id);
    void SetGameState(const std::string& id, std::unique_ptr<GameStateRings> state);
    /// Stores the state known under `id`, if there is one.
    void SaveGameState(const std::string& id) const;

private:
    std::string currentGameId_;
    std::map<std::string, std::unique_ptr<GameStateRings>, std::less<>> gameStates_;
};

}  // namespace playnest::color_rings
