#pragma once

#include "games/burgers/BurgersGame.h"

/// What the two files that build the scene share.
namespace playnest::burgers {

inline constexpr int kWallOrder = -100;
inline constexpr int kLampOrder = -60;
inline constexpr int kDinoOrder = -50;
inline constexpr int kTableOrder = -40;
inline constexpr int kDishOrder = -20;
inline constexpr int kStoveOrder = 0;
inline constexpr int kFrontOrder = 10;
inline constexpr int kPattyOrder = 20;
inline constexpr int kSlotOrder = 30;
inline constexpr int kMenuOrder = 60;
inline constexpr int kDarknessOrder = 70;

/// An inactive, round button that beckons.
BurgersNext& addNextButton(Object& parent, std::string name, Vec2 at);
BurgersOven& addOven(Object& root);
/// It is inactive until the patty is cooked.
BurgersPlate& addPlates(Object& root);

}  // namespace playnest::burgers
