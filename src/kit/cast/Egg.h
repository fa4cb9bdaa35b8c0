#pragma once

#include "engine/core/Event.h"
#include "kit/cast/Dino.h"

namespace playnest {

struct EggOptions {
    Color spots = palette::berry;
    /// The hatchling's skin; the colour of the spots unless given.
    std::optional<Color> skin;
    Vec2 at{0, 0};
    /// At 1 the egg is 1.7 units tall.
    float scale = 1;
    int order = 0;
    bool shadow = true;
    std::string name = "Egg";
};

/// A spotted egg with a hatchling inside. It makes no sound of its own. For a still egg, the sprites "egg/whole",
/// "egg/cracked", "egg/top" and "egg/bottom" are enough; their skin is the colour of the spots.
class DinoEgg : public Component {
public:
    /// Rocks and settles.
    void wobble();
    /// Wobbles, and shows a crack from now on.
    void crack();
    /// Cracks, and half a second later the top flies off and the hatchling pops up. Only the first call counts.
    void hatch();
    bool hatched() const { return hatchling_ != nullptr; }
    /// Null until it has popped up.
    Dino* hatchling() const { return hatchling_; }

    /// Raised as the top flies off.
    Event<> onHatched;

private:
    friend DinoEgg& addEgg(NodeArg parent, const EggOptions& options);
    void burst();

    Color skin_;
    float unit_ = 1;
    bool hatching_ = false;
    Ref<Object> inside_;
    Ref<Sprite> shell_, top_;
    Ref<Dino> hatchling_;
};

/// Places an egg, in the world or on a canvas, with its origin where it stands.
DinoEgg& addEgg(NodeArg parent, const EggOptions& options = {});

}  // namespace playnest
