#pragma once

#include "engine/Engine.h"

namespace playnest::galaxy {

/// The sky of space for the whole view, in depths that drift down past the ship, each slower the farther it is, and
/// never come round the same: a deep gradient, far stars, giant planets and a swirl of stars half off either side,
/// clouds of colour, near stars and stars that twinkle, planets and comets, and big rocks half off either side.
void addSpace(Object& root);

}  // namespace playnest::galaxy
