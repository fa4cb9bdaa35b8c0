#pragma once

#include "engine/Engine.h"

namespace playnest::basketball {

/// The stands behind the court: those who watch jump up at a basket and sag at a miss, and the scoreboard lights a
/// lamp for every basket.
class BasketballCrowd : public Component {
public:
    Ref<AudioSource> aSource;
    /// Those who watch, each standing where its row puts it.
    std::vector<Ref<Object>> fans;
    /// Pennants that some of them hold up.
    std::vector<Ref<Object>> flags;
    /// One a basket, in the order that they light.
    std::vector<Ref<Object>> lamps;

    void start() override;
    void update() override;

    /// Everyone jumps and waves, and the lamps show `baskets`.
    void Cheer(int baskets);
    /// Everyone sags a little.
    void Sigh();

private:
    /// Moves a fan up by `by` from where it stands and back, `legs` times in all.
    Tween bob(std::size_t fan, float by, float legSeconds, float delay, int legs);
    void lightLamps(int count);
    std::vector<float> restY_;
    float untilFidget_ = 0;
};

}  // namespace playnest::basketball
