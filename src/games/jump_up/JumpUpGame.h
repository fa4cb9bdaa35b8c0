#pragma once

#include "games/jump_up/JumpUpPlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::jump_up {

/// A climb out of a cave, a ledge at a time, with a button for each wall. The top wins; the second fall loses.
class JumpUpGame : public GameFrame {
public:
    static constexpr int maxNumBlocks = maxNumPlatforms - 1;

    Ref<JumpUpPlayer> player;
    Ref<JumpUpStage> stage;

    /// A quarter of the view's height.
    static float stepSize() { return mainCamera().size / 2; }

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
