#pragma once

#include "engine/Engine.h"

namespace playnest {

enum class Mood { Cheering, Friendly, Sad, Asleep };

/// The dinosaur that stands on a panel's ribbon, with its weather. Most panels of a scene never open, so nothing is
/// built before the object is first active.
class Mascot : public Component {
public:
    /// How far it reaches above its object.
    static constexpr float kHeight = 500;

    explicit Mascot(Mood mood) : mood_(mood) {}

    void show(Mood mood);
    void created() override { show(mood_); }

private:
    Mood mood_;
    Ref<Object> stage_;
};

}  // namespace playnest
