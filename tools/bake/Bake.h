#pragma once

#include "bake/Text.h"

namespace playnest::bake {

/// Bakes one source below `assets` into `out`, and removes what an earlier bake of it made and this one did not.
/// What it made is listed in `<out>/.made/<source>.list`. A bad source throws a BakeError and changes nothing.
void bakeSource(const fs::path& assets, const fs::path& out, const fs::path& source);

}  // namespace playnest::bake
