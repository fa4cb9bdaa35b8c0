#pragma once

#include "engine/Engine.h"

namespace playnest::galaxy {

/// The sky of space for the whole view: a deep gradient, two drifting fields of stars, and clouds of colour and
/// planets that drift down past the ship and never come round the same, with big rocks half off either side.
void addSpace(Object& root);

}  // namespace playnest::galaxy
