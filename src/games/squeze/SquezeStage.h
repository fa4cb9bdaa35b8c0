#pragma once

#include <string_view>

#include "games/squeze/SquezePieces.h"
#include "kit/cast/Dino.h"

namespace playnest::squeze {

/// The zone under a stage: the ball that falls into it is lost, with a splash. A dinosaur wades in the pond, watches
/// the ball and laughs when it falls in.
class SquezeStageEnd : public Component {
public:
    /// The ball's other parts follow the first into the water.
    static constexpr float kOneSplashSeconds = 1;

    Event<> OnFailed;
    Ref<AudioSource> aSource;
    float waterY = 0;
    Ref<Dino> wader;
    /// What the wader keeps its eyes on.
    Ref<Object> watched;

    void update() override {
        if (wader && watched) wader->lookAt(watched->position());
    }
    void triggerBegan(Collider& other) override;

private:
    double splashedAt_ = -1;
};

/// The root of a stage. It is complete once every balloon has popped, and failed once the ball falls out of it.
class SquezeStage : public Component {
public:
    std::vector<Ref<SquezeBalloon>> Baloons;
    Ref<Object> StartPosition;
    Ref<SquezeStageEnd> StageEnd;
    /// The camera follows the ball down.
    bool TrackCamera = false;
    int BaloonsToPop = 0;
    Event<> OnStageComplete, OnStageFailed;

    Vec2 GetStartPosition() const { return StartPosition->position(); }
    void Init();
    void OnBaloonPoped();
    void OnFailed() { OnStageFailed(); }
};

/// Follows the ball down a tall stage, slowly, and no lower than its floor.
class SquezeCamera : public Component {
public:
    /// The ball stays this far above the middle of the view.
    static constexpr float kBelowBall = 2.5f;
    static constexpr float kRate = 0.5f;
    static constexpr float kLowest = -2;

    Ref<Object> Player;
    Ref<Camera> cam;
    bool canTrack = false;

    void lateUpdate() override;
};

/// @name Stage layout, in world units
/// The part of the world that every stage keeps within, and that every shape of screen shows below its top bar.
inline constexpr float kStageHalfWidth = 3.2f;
inline constexpr float kStageTop = 3.7f;
inline constexpr float kStageBottom = -4.3f;
/// The view shows a little more below: the pond's edge, with the head and shoulders of the dinosaur wading in it.
inline constexpr float kViewBottom = -5.35f;

/// Fills a stage from a level's text: one piece a line. See the levels' files for the pieces.
void buildStage(Object& stage, std::string_view text);

}  // namespace playnest::squeze
