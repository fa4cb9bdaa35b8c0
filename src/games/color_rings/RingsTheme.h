#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace playnest::color_rings {

/// The colours of one look of the puzzle.
struct ThemePreset {
    std::string name;
    /// The rings', by colour index.
    std::vector<Color> spriteColors;
    /// The hollows of the empty cells.
    Color emptyColor;
    /// The board.
    Color fieldColor;
    /// The score.
    Color text;
    /// Behind the scenery.
    Color backgroundColor;
};

/// The theme that the game plays in, and the fewest ring colours that it needs.
inline constexpr int kCurrentThemeIndex = 3;
inline constexpr int kRingColorsNeeded = 6;

/// Reads one theme. Nothing if the text is not one.
std::optional<ThemePreset> parseTheme(std::string_view text);
/// Whether a collection can give the game its theme.
bool canServe(const std::vector<ThemePreset>& themes);
/// What the game plays in when its collection cannot serve.
ThemePreset builtInTheme();

/// The theme service of the process. Build it only once the progress record knows the game, whose id names the
/// collection: "color_rings/themes/<id>.json" lists the themes, each in "color_rings/themes/<name>.json".
class ThemeController {
public:
    static ThemeController& Instance();
    /// Whether Instance() has been built.
    static bool built();
    /// For a host that starts the app again within one process.
    static void forget();

    std::vector<ThemePreset> themes;
    /// The game it was built for.
    std::string currentGameId;
    Event<const ThemePreset&> ThemeChanged;

    ThemePreset& CurrentTheme() { return currentTheme_; }

private:
    ThemeController();
    void load();

    ThemePreset currentTheme_;
};

}  // namespace playnest::color_rings
