#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace playnest {

inline constexpr auto kMainMenuScene = "MainMenu";

/// One card of the main menu.
class MenuItemData {
public:
    MenuItemData(std::string sn, std::string cn) : SceneName(std::move(sn)), CardName(std::move(cn)) {}

    /// The scene that the card opens: the game, or its level-select screen.
    const std::string& getSceneName() const { return SceneName; }
    /// The card's picture, without the "cards/" prefix.
    const std::string& getCardName() const { return CardName; }

private:
    std::string SceneName;
    std::string CardName;
};

/// The forty games, in the order of the main menu. Construct one where it is needed.
class GlobalMenuData {
public:
    GlobalMenuData();

    const std::vector<MenuItemData>& GetMenuItems() const& { return menuData; }
    /// A temporary hands its list over, so that `for (auto& item : GlobalMenuData().GetMenuItems())` is safe.
    std::vector<MenuItemData> GetMenuItems() && { return std::move(menuData); }

    /// The scene of the following entry, going round at the end. An unknown name counts as the first entry.
    std::string GetNextScene(std::string_view currentSceneName) const;

private:
    std::vector<MenuItemData> menuData;
};

/// Carries the chosen level from one scene to the next.
struct SceneData {
    /// The level's number in decimal, counted from 1. Empty until a level is chosen, and never cleared.
    static inline std::string NextLevel;

    /// NextLevel as a number; `defaultLevel` if it is empty, no number, or outside 1 to `levelCount`.
    static int level(int levelCount, int defaultLevel = 1);
};

}  // namespace playnest
