#pragma once

#include "engine/Engine.h"

namespace playnest::iso {

/// Makes the pieces of the path, with the look of every kind of block.
Template segmentTemplate();

/// Adds the sky, at an hour that moves on with the levels, with its floating islands and the nest where the path
/// begins.
void addSkyIslands(Object& root, int level);

}  // namespace playnest::iso
