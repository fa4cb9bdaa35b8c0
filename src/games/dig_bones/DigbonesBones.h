#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::dig_bones {

inline constexpr int kBoneCount = 5;

/// One of the dinosaurs that can be dug up.
struct Fossil {
    Species species;
    const char* name;
    /// From the back to the front of the skeleton.
    std::array<const char*, kBoneCount> bones;

    /// A bone's pivot is between the dinosaur's feet, not in its own middle.
    std::string boneSprite(int index) const { return fmt::format("dig_bones/{}-{}", name, bones[index]); }
};

/// By `dinoIndex`.
inline constexpr std::array kFossils{
    Fossil{Species::Rex, "rex", {"tail", "ribs", "legs", "arm", "skull"}},
    Fossil{Species::Trike, "trike", {"tail", "ribs", "hind-legs", "fore-legs", "skull"}},
    Fossil{Species::LongNeck, "long-neck", {"tail", "ribs", "legs", "neck", "skull"}},
};

/// Shows a bone with its middle on the graphic's parent. Returns the scale, at most 1, at which it fits a box.
inline float showBone(Sprite& graphic, const std::string& sprite, Vec2 box) {
    graphic.setSprite(sprite);
    graphic.setLocalPosition(-graphic.localBounds().centre());
    return std::min({1.0f, box.x / graphic.size().x, box.y / graphic.size().y});
}

}  // namespace playnest::dig_bones
