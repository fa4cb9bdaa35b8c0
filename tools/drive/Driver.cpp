/*
 * Turns a line of text into calls on the harness, and the outcome into a line of JSON. The line is
 * cut into a command name and its words, a table gives the permitted word count and the function
 * to run, and that function reads its arguments from the Call and may add to its answer. Faults
 * are thrown from wherever they are found and become an error answer in one place at the end.
 * Points in commands and rectangles in answers are in pixels of the picture, which the harness
 * converts.
 */
#include "drive/Driver.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "drive/Harness.h"
#include "drive/Screen.h"
#include "engine/Engine.h"
#include "platform/Settings.h"

namespace playnest {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kLongestSeconds = 86400;
constexpr float kFarthestPixel = 100000;
constexpr int kLastFinger = 99;
constexpr int kLastLevel = 9999;
constexpr auto kBlanks = " \t\r";

// The whole word must be the number: for an int, "12" gives 12, while "12x", "1.5" and a value too
// large for the type give nothing.
template <class T>
std::optional<T> parseNumber(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

/// One command with its arguments, and the answer that it fills in.
struct Call {
    // Only borrowed; a Call lasts for a single command.
    Harness& app;
    /// All that follows the command, for names with spaces in them.
    std::string rest;
    std::vector<std::string> words;
    Json answer{{"ok", true}};

    // The word at `index` must exist, which the word counts in the command table or a test by the
    // caller ensure. Both limits are allowed.
    template <class T>
    T number(std::size_t index, T low, T high) const {
        const std::optional<T> value = parseNumber<T>(words[index]);
        // Written so that a NaN, which from_chars accepts, fails the comparisons and is refused.
        if (value && *value >= low && *value <= high) return *value;
        throw std::runtime_error(fmt::format("'{}' is not a {} from {} to {}", words[index],
                                             std::is_integral_v<T> ? "whole number" : "number", low, high));
    }

    Vec2 point() const {
        return app.fromPicture(
            {number(0, -kFarthestPixel, kFarthestPixel), number(1, -kFarthestPixel, kFarthestPixel)});
    }
    int finger(std::size_t index) const { return index < words.size() ? number(index, 0, kLastFinger) : 0; }
    float seconds() const { return number(0, 0.0f, kLongestSeconds); }
};

/// Four decimals say all there is to say, without a float's noise.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

Json toJson(Vec2 v) {
    return {rounded(v.x), rounded(v.y)};
}

template <class... Types>
Json toJson(const std::variant<Types...>& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// Null while no end panel shows, so that a reader can tell a game still going on from a tie.
Json toJson(std::optional<Outcome> outcome) {
    if (!outcome) return nullptr;
    return outcome == Outcome::Won ? "won" : outcome == Outcome::Failed ? "failed" : "tie";
}

Json describe(const Harness& app, const Object& object) {
    Json json{{"name", object.name()}, {"position", toJson(object.position())}, {"scale", toJson(object.scale())}};
    if (const std::optional<Rect> rect = screenRectOf(object)) {
        const Vec2 corner = app.toPicture(rect->at(anchors::TopLeft));
        const Vec2 size = app.toPicture(rect->at(anchors::BottomRight)) - corner;
        // As x, y, width and height. Picture pixels count downwards, so the bottom right corner
        // minus the top left one is a positive size: corners (10, 20) and (60, 50) give [10, 20,
        // 50, 30].
        json["rect"] = {rounded(corner.x), rounded(corner.y), rounded(size.x), rounded(size.y)};
    }
    if (const auto* text = object.get<Text>()) json["text"] = text->text;
    const auto* sprite = object.get<Sprite>();
    if (sprite && !sprite->spriteName().empty()) json["sprite"] = sprite->spriteName();
    return json;
}

void state(Call& call) {
    // Given its type at once, so that it is written as {} and not null when there are no settings.
    // The arrays below likewise become [].
    Json settings = Json::object();
    for (const auto& [key, value] : platform::settings().all()) settings[key] = toJson(value);
    Json events = Json::array();
    // Pairs in a list keep repeated kinds and their order, which an object keyed by kind would
    // lose.
    for (const auto& [kind, value] : call.app.events()) events.push_back(Json::array({kind, toJson(value)}));
    Json objects = Json::array();
    for (const Object* object : activeObjects()) objects.push_back(describe(call.app, *object));
    // Not a pure query: reading the sounds also takes them, so the next state lists only those
    // started after this one.
    call.answer.update({{"scene", scenes::activeName()},
                        {"clock", rounded(gameClock())},
                        {"timeScale", timeScale()},
                        {"endPanel", toJson(call.app.endPanel())},
                        {"settings", settings},
                        {"events", events},
                        {"sounds", call.app.sounds()},
                        {"objects", objects}});
}

void stats(Call& call) {
    const Harness::Stats stats = call.app.stats();
    call.answer.update(
        {{"loadMs", rounded(stats.loadMs)}, {"frames", stats.frames}, {"logicMsP99", rounded(stats.logicMsP99)}});
}

void open(Call& call) {
    call.app.open(call.words[0], call.words.size() > 1 ? std::optional(call.number(1, 0, kLastLevel)) : std::nullopt);
    // Read back after the load, so this is the scene that is active and not just the one asked
    // for.
    call.answer["scene"] = scenes::activeName();
}

void tap(Call& call) {
    // The first of two words decides. "tap 100 200" is a point and "tap Play Button" a name, while
    // "tap 10 x" counts as a point and is answered with an error about 'x'.
    if (call.words.size() == 2 && parseNumber<float>(call.words[0])) return call.app.tap(call.point());
    call.app.tap(call.rest);
}

void autoplay(Call& call) {
    // seconds() reads the first word, so it may only be called if there is one.
    call.answer["endPanel"] =
        toJson(call.app.autoplay(call.words.empty() ? Harness::kAutoplaySeconds : call.seconds()));
}

struct Command {
    std::string_view name;
    std::string_view usage;
    // Both counts are inclusive and are checked before `run` is called, so a function may read
    // this many words without testing for them. Words beyond that are optional and need a test.
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Call&);
};

// For commands that take a name or a path from `rest`, where spaces make more words.
constexpr std::size_t kAny = SIZE_MAX;
constexpr Command kCommands[] = {
    {"open", "open SCENE [LEVEL]", 1, 2, open},
    {"wait", "wait SECONDS", 1, 1, [](Call& call) { call.app.wait(call.seconds()); }},
    {"down", "down X Y [FINGER]", 2, 3, [](Call& call) { call.app.down(call.point(), call.finger(2)); }},
    {"move", "move X Y [FINGER]", 2, 3, [](Call& call) { call.app.move(call.point(), call.finger(2)); }},
    {"up", "up [FINGER]", 0, 1, [](Call& call) { call.app.up(call.finger(0)); }},
    {"back", "back", 0, 0, [](Call& call) { call.app.back(); }},
    {"tap", "tap X Y, or tap NAME", 1, kAny, tap},
    {"autoplay", "autoplay [SECONDS]", 0, 1, autoplay},
    {"shot", "shot FILE", 1, kAny, [](Call& call) { call.app.shot(call.rest); }},
    {"state", "state", 0, 0, state},
    {"stats", "stats", 0, 0, stats},
};

// "shot  my file.png " becomes the name "shot", the rest "my file.png" and the words "my" and
// "file.png". An empty line has an empty name and fails as an unknown command.
Json run(Harness& app, const std::string& line) {
    std::istringstream input(line);
    std::string name;
    Call call{app};
    std::getline(input >> name >> std::ws, call.rest);
    // If nothing but blanks is left, the search gives npos, which wraps to 0 when 1 is added, and
    // the whole string is erased.
    call.rest.erase(call.rest.find_last_not_of(kBlanks) + 1);
    std::istringstream words(call.rest);
    for (std::string word; words >> word;) call.words.push_back(word);

    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("there is no command '{}'", name));
    if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) {
        throw std::runtime_error(fmt::format("usage: {}", command->usage));
    }
    command->run(call);
    // A member is not moved out of a local on its own; without the move the answer would be
    // copied.
    return std::move(call.answer);
}

}  // namespace

// A failed command's answer is replaced as a whole, so no half-filled one gets out. What the
// command did to the app before it failed is not undone.
std::string answerCommand(Harness& app, const std::string& line) {
    Json answer;
    try {
        answer = run(app, line);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An error may quote a line that is not UTF-8.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playnest
