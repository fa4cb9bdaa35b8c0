#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// Baked assets by name; docs/assets.md says how they are named. Asking for a name that nothing has logs an error.
namespace playnest::assets {

/// The folder that the bake wrote. Returns false if it holds no assets.
bool setRoot(const std::string& folder);
const std::string& root();

bool hasSprite(std::string_view name);
/// A sprite's rectangle around its pivot, in the pixels of its sheet, y up.
Rect spriteBounds(std::string_view name);

bool hasSound(std::string_view name);
float soundSeconds(std::string_view name);

/// The content of a level or configuration file; nothing, and no error, if there is no such file.
std::optional<std::string> readText(std::string_view name);

}  // namespace playnest::assets
