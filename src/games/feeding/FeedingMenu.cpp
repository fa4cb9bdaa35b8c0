/*
 * Holds two tables, from food to colour name and from colour name to code, and answers lookups by
 * searching them from the top. choicesFor builds on these to fill the table with one right answer
 * and two wrong ones.
 */
#include "games/feeding/FeedingMenu.h"

#include <utility>

namespace playnest::feeding {
namespace {

// A colour named here needs an entry in kColorCodes too, or its swatch turns out black. allFoods
// lists the foods in this order.
constexpr std::pair<std::string_view, std::string_view> kFoodColors[]{
    {"avocado", "darkgreen"}, {"banana", "oker"},    {"berry", "purple"},   {"cookie", "brown"},
    {"cottoncandy", "pink"},  {"croissant", "oker"}, {"donat", "pink"},     {"drink", "pink"},
    {"eggplant", "purple"},   {"icecream", "brown"}, {"lemon", "yellow"},   {"milk", "white"},
    {"pear", "lightgreen"},   {"pineapple", "oker"}, {"pumpkin", "orange"}, {"strawberry", "red"},
    {"tomato", "red"},        {"watermelon", "red"}};

constexpr std::pair<std::string_view, std::uint32_t> kColorCodes[]{
    {"yellow", 0xfee02b}, {"darkgreen", 0x556220}, {"pink", 0xffc7d1},       {"brown", 0x663421}, {"red", 0xe53035},
    {"orange", 0xfa8d2d}, {"purple", 0x6f375b},    {"lightgreen", 0xd5db4d}, {"oker", 0xed8f24},  {"white", 0xf7f9ce}};

}  // namespace

std::vector<std::string> allFoods() {
    std::vector<std::string> foods;
    for (const auto& [food, color] : kFoodColors) foods.emplace_back(food);
    return foods;
}

std::string spriteNameOf(std::string_view food) {
    return std::string("food-").append(food);
}

std::string_view GetColorFood(std::string_view spriteName) {
    for (const auto& [food, color] : kFoodColors) {
        // Compares with the prefix on, so "food-pear" finds lightgreen while "pear" finds nothing.
        if (spriteNameOf(food) == spriteName) return color;
    }
    return {};
}

Color GetColorCode(std::string_view colorName) {
    for (const auto& [name, code] : kColorCodes) {
        if (name == colorName) return Color::hex(code);
    }
    return kBlack;
}

std::array<std::string, kTablePlaces> choicesFor(const std::string& food, const std::vector<std::string>& foodTypes,
                                                 bool byColor) {
    const std::string_view wantedColor = GetColorFood(spriteNameOf(food));
    std::array<std::string, kTablePlaces> choices{food};
    int filled = 1;
    for (const std::string& other : foodTypes) {
        // Foods of the wanted colour would be right answers too. With the foods in the order of
        // kFoodColors, croissant gets avocado and berry by colour, as banana is also oker, but
        // avocado and banana by shape.
        if (other == food || (byColor && GetColorFood(spriteNameOf(other)) == wantedColor)) continue;
        choices[filled] = other;
        if (++filled == kTablePlaces) break;
    }
    return choices;
}

}  // namespace playnest::feeding
