#pragma once

#include "games/sing/SingPlatform.h"
#include "shell/frame/GameFrame.h"

namespace playnest::sing {

class SingGame;

/// The mechanical hand that lifts a glass dome away: open as it comes down, gripping as it rises.
class SingRobohand : public Component {
public:
    Ref<Object> hand1, hand2;
    Ref<Object> touchEffect1, touchEffect2;

    void Activate();
    void Deactivate();
};

/// The stage: its lights come on as play begins, and the show starts once the band is whole.
class SingBackground : public Component {
public:
    std::vector<Ref<Object>> lights;
    /// One beam for each light.
    std::vector<Ref<Object>> reflectors;
    Ref<SingGame> game;
    /// Over the stage during the show.
    Ref<Object> overlay;
    /// The show's movement of the beams and the overlay.
    Ref<Animator> animator;
    bool moveLights = false;

    /// Brings the lights lower and further apart, for a squarer screen.
    void MoveLights();
    void ActivateShow();
    bool showing() const { return animator->enabled(); }

    void start() override;

private:
    Sequence WaitBeforeGameStarts();
};

/// Below this height over width, the camera sees the stage closer and the lights hang lower.
inline constexpr float kSquarerShape = 1.5f;
/// Half the view's height on a screen of this height over width.
constexpr float cameraSizeFor(float shape) {
    return shape < kSquarerShape ? 4.0f : 5.0f;
}

/// Sees the stage closer on a squarer screen.
class SingCamera : public Component {
public:
    Ref<SingBackground> bg;

    void start() override;
};

/// A band that hatches: four platforms with an egg under glass each. Taps charge a platform's battery, grow its egg,
/// have the mechanical hand lift the glass away and hatch the egg; a tap on a dinosaur switches its singing on or
/// off. All four hatched starts the stage show. Nothing ends it.
class SingGame : public GameFrame {
public:
    std::vector<Ref<SingPlatform>> platforms;
    Ref<SingRobohand> robotHand;
    Ref<SingBackground> background;
    /// Platform i gets the singer dinos[i]: four different ones of six.
    std::array<int, kSingers> dinos{0, 1, 2, 3, 4, 5};
    int numCompleted = 0;
    /// The platform that shows the hint hand.
    int hasHand = 0;

    void created() override;
    void StartGame();

protected:
    void halt() override { MutePlatforms(); }
    void resume() override { PlayPlatforms(); }

private:
    void RemoveGlass(int index);
    void IncreaseCompleted();
    void ActivatePlatforms();
    void MutePlatforms();
    void PlayPlatforms();
};

}  // namespace playnest::sing
