#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// The foods and their colours.
namespace playnest::feeding {

inline constexpr int kTablePlaces = 3;

/// "avocado" to "watermelon".
std::vector<std::string> allFoods();
/// "food-pear" for "pear".
std::string spriteNameOf(std::string_view food);
/// The name of a food's colour; empty for an unknown sprite.
std::string_view GetColorFood(std::string_view spriteName);
/// Black for an unknown name.
Color GetColorCode(std::string_view colorName);

/// The wanted food, then the first two of `foodTypes` that do not answer the same request.
std::array<std::string, kTablePlaces> choicesFor(const std::string& food, const std::vector<std::string>& foodTypes,
                                                 bool byColor);

}  // namespace playnest::feeding
