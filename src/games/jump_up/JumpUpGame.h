#pragma once

#include "games/jump_up/JumpUpPlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::jump_up {

/// A climb out of a cave, a ledge at a time, with a button for each wall. The top wins; the second fall loses.
class JumpUpGame : public GameFrame {
public:
    static constexpr int maxNumBlocks = maxNumPlatforms - 1;
    static constexpr float kLeastHalfWidth = 2.7f;
    static constexpr float kLeastCameraSize = 4.8f;

    Ref<JumpUpPlayer> player;
    Ref<JumpUpStage> stage;

    /// The camera's size on a phone: the shaft is never narrower, nor its steps lower, than on a 16:9 screen. On a
    /// squarer one the camera takes in more, to show the ledges in play between the top bar and the jump buttons.
    static float phoneCameraSize() { return std::max(kLeastCameraSize, kLeastHalfWidth * screen::shape()); }
    /// A quarter of the view's height on a phone.
    static float stepSize() { return phoneCameraSize() / 2; }

    void created() override { setUp(); }
    void start() override;

    void JumpLeft();
    void JumpRight();

private:
    void beginClimb();
    void SetProgress(int currentBlock);
    Sequence GameCompleted();
    Sequence GameLost();
};

}  // namespace playnest::jump_up
