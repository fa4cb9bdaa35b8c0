/*
 * Loads the colour themes of the current game and chooses the one the board is drawn in. The
 * controller is built on first use: it reads the game's collection, parses the themes it names and
 * takes the one at kCurrentThemeIndex. If that theme is missing or has too few ring colours, a
 * built-in one takes its place.
 */
#include "games/color_rings/RingsTheme.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "games/color_rings/RingsProgress.h"
#include "kit/Palette.h"

namespace playnest::color_rings {
namespace {

using Json = nlohmann::json;
constexpr auto kFolder = "color_rings/themes/";

std::unique_ptr<ThemeController>& instance() {
    static std::unique_ptr<ThemeController> controller;
    return controller;
}

/// "#rrggbb"; throws if it is not.
Color colorOf(const Json& value) {
    const std::string text = value.get<std::string>();
    std::size_t used = 0;
    // Both checks meet in used: a wrong length or a missing # leaves it at 0, and "#12345g" stops
    // after 5 digits, so neither reaches 6.
    const unsigned long rgb = text.size() == 7 && text[0] == '#' ? std::stoul(text.substr(1), &used, 16) : 0;
    if (used != 6) throw std::invalid_argument("not a colour: " + text);
    return Color::hex(static_cast<std::uint32_t>(rgb));
}

std::optional<Json> readJson(const std::string& name) {
    const std::optional<std::string> text = assets::readText(name);
    if (!text) return std::nullopt;
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace

std::optional<ThemePreset> parseTheme(std::string_view text) {
    const Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    try {
        ThemePreset theme{.name = record.at("name").get<std::string>(),
                          .emptyColor = colorOf(record.at("emptyColor")),
                          .fieldColor = colorOf(record.at("fieldColor")),
                          .text = colorOf(record.at("text")),
                          .backgroundColor = colorOf(record.at("backgroundColor"))};
        // One bad colour throws and loses the whole theme; how many there are is judged in
        // canServe.
        for (const Json& color : record.at("spriteColors")) theme.spriteColors.push_back(colorOf(color));
        return theme;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool canServe(const std::vector<ThemePreset>& themes) {
    // The count is tested first, so that the index below exists.
    return std::ssize(themes) > kCurrentThemeIndex &&
           std::ssize(themes[kCurrentThemeIndex].spriteColors) >= kRingColorsNeeded;
}

ThemePreset builtInTheme() {
    using namespace palette;
    return {.name = "BuiltIn",
            .spriteColors = {sun, sky, orange, berry, Color::hex(0x1f7a3a), Color::hex(0x5b35b0)},
            .emptyColor = Color::hex(0xe9d3a4),
            .fieldColor = bark,
            .text = cream,
            .backgroundColor = sky};
}

ThemeController& ThemeController::Instance() {
    // The pointer is set only after the constructor returns, so nothing in it may call Instance,
    // which would build another without end.
    if (!instance()) instance().reset(new ThemeController());
    return *instance();
}

bool ThemeController::built() {
    return instance() != nullptr;
}

void ThemeController::forget() {
    instance().reset();
}

// load makes the file name from the game id, so the id must be set in UserProgress before the
// first call of Instance.
ThemeController::ThemeController() : currentGameId(UserProgress::Current().CurrentGameId()) {
    load();
    ThemeChanged(currentTheme_);
}

void ThemeController::load() {
    const std::string collection = kFolder + currentGameId + ".json";
    if (const std::optional<Json> list = readJson(collection); list && list->contains("themes")) {
        for (const Json& name : (*list)["themes"]) {
            if (!name.is_string()) continue;
            const auto text = assets::readText(kFolder + name.get<std::string>() + ".json");
            // A theme that does not read is left out and the later ones move up: with a, b and c
            // listed and b broken, c stands at index 1, not 2.
            if (auto theme = text ? parseTheme(*text) : std::nullopt) themes.push_back(std::move(*theme));
        }
    }
    if (canServe(themes)) {
        currentTheme_ = themes[kCurrentThemeIndex];
        return;
    }
    logging::error("the themes of \"{}\" need {} that read, the last with {} ring colours; the built-in one serves",
                   currentGameId, kCurrentThemeIndex + 1, kRingColorsNeeded);
    currentTheme_ = builtInTheme();
}

}  // namespace playnest::color_rings
