#pragma once

#include "games/dentist/DentistTools.h"

namespace playnest::dentist {

enum class Mood { Calm, Worried, Wincing, Glad };

/// A patient's eyes and brows. They blink, follow the tool in the hand, and show what it feels like.
class DentistFace : public Component {
public:
    /// Whenever nothing else is felt.
    Mood mood = Mood::Calm;

    /// The object has the head's origin. `at` is the place of the eye on the right.
    void addEyes(Vec2 at, float scale);
    void watch(DentistTool& tool);
    void feel(Mood feeling, float seconds);

    void update() override;

private:
    struct Eye {
        Ref<Sprite> ball, pupil, brow;
    };

    const DentistTool* heldTool() const;
    void wear(const Eye& eye, Mood shown, const DentistTool* held) const;

    std::vector<Eye> eyes_;
    std::vector<Ref<DentistTool>> tools_;
    Mood feeling_ = Mood::Calm;
    float feelingLeft_ = 0;
    float untilBlink_ = 1;
};

}  // namespace playnest::dentist
