#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

/// The one generator: the same seed and the same input give the same run.
namespace playnest::rng {

void seed(std::uint64_t value);
/// From `low` to `end` - 1; `low` when the range is empty.
int integer(int low, int end);
/// From `low` to `high`, both included.
float real(float low, float high);
/// True with the given probability.
bool chance(float probability);
Vec3 insideSphere();

/// One element of a list that is not empty.
template <class List>
auto& pick(List& list) {
    return list[integer(0, static_cast<int>(std::size(list)))];
}

}  // namespace playnest::rng
