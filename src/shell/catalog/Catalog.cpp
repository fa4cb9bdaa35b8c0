/*
 * Holds the ordered list that pairs scenes with their menu cards, and reads the level that one
 * scene leaves for the next. The order matters beyond the menu, since GetNextScene() walks the
 * same list. The level travels as text in a static string, so level() checks it on every read.
 */
#include "shell/catalog/Catalog.h"

#include <algorithm>
#include <charconv>

namespace playnest {

GlobalMenuData::GlobalMenuData()
    : menuData{
          {"TapFly", "card-tap-flay"},
          {"SortHabitat", "card-sort-habitat"},
          {"Trampoline", "card-trampoline"},
          {"Dive", "card-dive"},
          {"CardsMatch", "card-cards-matching"},
          {"Feeding", "card-feed"},
          {"Washing", "card-washing"},
          {"DigBones", "card-dig-bones"},
          {"DinoMath", "card-math"},
          {"JumpUp", "card-cave-jump"},
          {"Racing", "card-racing"},
          {"Climb", "card-climb-pole"},
          {"Colorballs", "card-color-balls"},
          {"AirHockey", "card-football"},
          {"DressUp", "card-dress-up"},
          {"MonsterDive", "card-swim"},
          {"Sing", "card-music"},
          {"BubbleGum", "card-bubble-gum"},
          {"Burgers", "card-burger"},
          {"Dentist", "card-dentist"},
          {"Galaxy", "card-galaxy"},
          {"IsoMenu", "card-iso-jump"},
          {"BlockJumpMenu", "card-block-jump"},
          {"Memory", "card-match"},
          {"FallingNinjaMenu", "card-crashy"},
          {"SpaceManMenu", "card-space-dino"},
          {"TicTacToe", "card-tictactoe"},
          {"FlyUpMenu", "card-fly-up"},
          {"JumpingOneTwo", "card-jump-onetwo"},
          {"Music", "card-music-notes"},
          {"Game", "card-color-rings"},
          {"GoatRunner", "card-goat-run"},
          {"PipewayMenu", "card-pipeway"},
          {"SwipeThrow", "card-target-pool"},
          {"PacmanMenu", "card-packman"},
          {"SlingDinoMenu", "card-sling-dino"},
          {"OddGame", "card-oddOneOut"},
          {"Toops", "card-Toopz"},
          {"SquezeSubMenu", "card-SqueezeThru"},
          {"Basketball", "card-Basketball"},
      } {}

// The modulo wraps the last of the 40 entries: "Basketball" at position 39 gives (39 + 1) % 40 =
// 0, which is "TapFly". An unknown name takes position 0 and so leads to "SortHabitat".
std::string GlobalMenuData::GetNextScene(std::string_view currentSceneName) const {
    const auto found = std::ranges::find(menuData, currentSceneName, &MenuItemData::getSceneName);
    const std::size_t position = found == menuData.end() ? 0 : found - menuData.begin();
    return menuData[(position + 1) % menuData.size()].getSceneName();
}

// The whole text must be digits, so "3x" gives the default. An empty text passes the end test with
// `number` still 0, and a number too large for an int leaves it at 0 too; the range check then
// turns both into the default.
int SceneData::level(int levelCount, int defaultLevel) {
    const char* const end = NextLevel.data() + NextLevel.size();
    int number = 0;
    const bool isNumber = std::from_chars(NextLevel.data(), end, number).ptr == end;
    return isNumber && number >= 1 && number <= levelCount ? number : defaultLevel;
}

}  // namespace playnest
