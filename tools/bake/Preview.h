#pragma once

#include "bake/Sheet.h"

namespace playnest::bake {

/// Every sprite of a sheet in its default skin, with its name, size, bounds and pivot.
Image contactSheet(const Sheet& sheet);

/// A drawing on the same backdrop as a contact sheet's.
Image picture(const Drawing& drawing);

/// The drawing on a clear ground and not premultiplied, as other programs expect of a PNG.
Image icon(const Drawing& drawing);

}  // namespace playnest::bake
