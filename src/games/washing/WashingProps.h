#pragma once

#include "games/washing/WashingGame.h"

/// Builders of the things that the child handles. Each is added inactive.
namespace playnest::washing {

inline constexpr int kToolOrder = 100;

void addTools(Object& root, WashingGame& game, Vec2 home);
WashingStickerWrap& addStickerPack(Object& root);

}  // namespace playnest::washing
