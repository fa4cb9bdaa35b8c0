/*
 * Turns progress and game states into JSON texts in the settings and back. The progress record is
 * read once, on first use; a game state is parsed when first asked for and from then on served
 * from memory, so callers share one object and its changes reach the settings only through
 * SaveGameState. Text that cannot be read counts as missing.
 */
#include "games/color_rings/RingsProgress.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/Log.h"
#include "shell/services/GameSettings.h"

namespace playnest::color_rings {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::size_t kSlots = 3;

std::unique_ptr<UserProgress>& current() {
    static std::unique_ptr<UserProgress> progress;
    return progress;
}

std::set<std::string, std::less<>>& unreadableKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

/// An object, or nothing if the text is not one.
std::optional<Json> parseObject(std::string_view text) {
    Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    return record;
}

/// A field that is missing keeps its value; one of another type throws.
template <class T>
void take(const Json& record, const char* field, T& value) {
    if (const auto found = record.find(field); found != record.end()) value = found->get<T>();
}

/// The board is stored after every drop, too often to write the disk each time: the app writes the settings when it
/// loses the focus or stops, and the end of a round writes them with its counters.
void store(const std::string& key, const std::string& text) {
    gameSettings().setString(key, text);
}

/// Says once in a run that a stored text was no record, and under which key.
void noteUnreadable(std::string_view key) {
    if (unreadableKeys().emplace(key).second) {
        logging::warning("the setting {} holds no record, so it counts as missing", key);
    }
}

}  // namespace

// The event comes last, so listeners see both values. With a score of 30 and a top score of 50,
// setScore(40) gives 40 and 50.
void GameState::setScore(int value) {
    score = value;
    topScore = std::max(topScore, value);
    StateUpdate();
}

// All or nothing: a field of the wrong type throws in take and discards the whole state, while an
// absent one keeps its default, so "{}" reads as a fresh state.
std::unique_ptr<GameStateRings> GameStateRings::fromJson(std::string_view text) {
    const std::optional<Json> record = parseObject(text);
    if (!record) return nullptr;
    auto state = std::make_unique<GameStateRings>();
    try {
        take(*record, "score", state->score);
        take(*record, "topScore", state->topScore);
        take(*record, "isGameOver", state->isGameOver);
        take(*record, "nextRing", state->nextRing);
        take(*record, "colors", state->colors);
        if (const auto rings = record->find("rings"); rings != record->end()) {
            // Asking for a vector makes a "rings" that is no array throw; a plain loop would
            // accept an object or a single number.
            for (const Json& cell : rings->get<std::vector<Json>>()) {
                auto slots = cell.at("State").get<std::vector<int>>();
                if (slots.size() != kSlots) return nullptr;
                state->rings.push_back({std::move(slots)});
            }
        }
    } catch (const Json::exception&) {
        return nullptr;
    }
    return state;
}

std::string GameStateRings::toJson() const {
    // Starts as an array, since an empty board would otherwise be written as null, which fromJson
    // rejects.
    Json cells = Json::array();
    for (const RingState& cell : rings) cells.push_back({{"State", cell.State}});
    const Json record = {
        {"score", score},           {"topScore", topScore}, {"field", Json::array()}, {"nextBricks", Json::array()},
        {"isGameOver", isGameOver}, {"themeId", ""},        {"rings", cells},         {"nextRing", nextRing},
        {"colors", colors}};
    return record.dump();
}

UserProgress& UserProgress::Current() {
    if (current()) return *current();
    current() = std::make_unique<UserProgress>();
    const std::string text = gameSettings().getString(kKey, "{}");
    logging::debug("UserProgress : {}", text);
    const std::optional<Json> record = parseObject(text);
    try {
        if (!record) throw std::invalid_argument("not an object");
        take(*record, "coins", current()->coins);
        take(*record, "currentGameId", current()->currentGameId_);
    } catch (const std::exception&) {
        // The coins may have been read before the id failed, as in {"coins": 5, "currentGameId":
        // 7}, so both go back to their defaults.
        current()->coins = 0;
        current()->currentGameId_.clear();
        noteUnreadable(kKey);
    }
    return *current();
}

// The game states go with the record, so references from Current and pointers from GetGameState
// end here.
void UserProgress::forget() {
    current().reset();
    unreadableKeys().clear();
}

void UserProgress::setCurrentGameId(std::string id) {
    currentGameId_ = std::move(id);
    Save();
    ProgressUpdate();
}

void UserProgress::Save() const {
    store(kKey, Json{{"coins", coins}, {"currentGameId", currentGameId_}}.dump());
}

GameStateRings* UserProgress::GetGameState(const std::string& id) {
    if (id.empty()) return nullptr;
    if (const auto known = gameStates_.find(id); known != gameStates_.end()) return known->second.get();
    // A game that was never stored gets no warning; only a text that exists and fails to parse
    // does.
    if (!gameSettings().hasKey(id)) return nullptr;
    auto state = GameStateRings::fromJson(gameSettings().getString(id));
    if (!state) {
        noteUnreadable(id);
        return nullptr;
    }
    return (gameStates_[id] = std::move(state)).get();
}

// Destroys any earlier state under this id, and with it the pointers that GetGameState gave out.
void UserProgress::SetGameState(const std::string& id, std::unique_ptr<GameStateRings> state) {
    gameStates_[id] = std::move(state);
}

void UserProgress::SaveGameState(const std::string& id) const {
    if (const auto known = gameStates_.find(id); known != gameStates_.end()) store(id, known->second->toJson());
}

}  // namespace playnest::color_rings
