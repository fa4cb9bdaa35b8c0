#include "engine/core/Random.h"

#include <random>

namespace playnest::rng {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64 generator;

constexpr int kFloatBits = 24;

}  // namespace

void seed(std::uint64_t value) {
    generator.seed(value);
}

int integer(int low, int end) {
    if (end <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % count));
}

float real(float low, float high) {
    const double share = static_cast<double>(generator() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
    return static_cast<float>(low + (double{high} - low) * share);
}

bool chance(float probability) {
    return probability >= 1 || real(0, 1) < probability;
}

Vec3 insideSphere() {
    while (true) {
        const Vec3 point{real(-1, 1), real(-1, 1), real(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace playnest::rng
