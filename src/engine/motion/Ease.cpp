/*
 * Maps linear progress to eased progress. `eased` settles the ends itself, splits the enum value
 * into a family and a side, and derives the out and in-out curves from `easeIn`.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace playnest {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// Each family is given by its ease-in curve, in the order of the enum. The out and in-out curves are mirrored from it.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
// In the order in which Ease lists the curves of a family; `eased` depends on it.
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 1, and the second gives
// 0.25 + 0.75.
float bounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    const auto arc = [t](float middle, float floor) {
        const float offset = t - middle / 2.75f;
        return kSteepness * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float easeIn(Family family, float t) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // This is about 0.001 at 0, not 0, so `eased` must handle the ends before it comes here.
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

float eased(Ease curve, float t) {
    if (t <= 0 || t >= 1 || curve == Ease::Linear) return clamp01(t);
    // InOutCubic is 9 and InSine is 1, so the index is 8: family 2 is Cubic and side 2 is InOut.
    const int index = static_cast<int>(curve) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSides);
    const auto side = static_cast<Side>(index % kSides);
    if (side == Side::In) return easeIn(family, t);
    if (side == Side::Out) return 1 - easeIn(family, 1 - t);
    // With InOutQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
}

}  // namespace playnest
