#pragma once

#include "games/block_jump/BlockJumpPieces.h"
#include "games/block_jump/BlockJumpPlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::block_jump {

/// Looks ahead of the dinosaur, and never past the walls. It rises when the dinosaur lands on a higher storey, not
/// with each jump or step, so that what the view hides stays hidden.
class BlockJumpCamera : public Component {
public:
    Ref<BlockJumpPlayer> Player;
    /// How far above the dinosaur's place on the floor of its storey the camera aims.
    float lift = 2;
    /// The same where the stage has no floor two storeys up, and so nothing to hide above the floor over the
    /// dinosaur's: the view may rise until the top bar clears what flies over that floor. At least `lift`.
    float openLift = 2;
    /// The same on the top storey, where there is nothing above to show.
    float topLift = 2;

    void initCamera(const BlockJumpStage& stage);
    void lateUpdate() override;

private:
    Vec2 aim(float lead) const;
    float storeyFloor() const;

    float minX = 0, maxX = 0, minY = 0;
    float floor_ = 0;
    /// The height of the stage's highest floor.
    float topFloor_ = 0;
};

/// A dinosaur walks through a level of blocks, and a tap makes it jump. Reaching its friend wins; two hits lose.
class BlockJumpGame : public GameFrame {
public:
    Ref<BlockJumpPlayer> Player;
    /// Named "Stage 1", "Stage 2" and so on; at least one.
    std::vector<Template> Levels;
    Ref<BlockJumpStage> Stage;

    void start() override;
    void lateUpdate() override;

private:
    void halt() override { Player->PauseWalkingLoop(); }
    void resume() override { Player->ResumeWalkingLoop(); }

    void buildStage();
    void ShowHelpPanel();
    void CloseHelpPanel();
    Sequence Countdown();
    void onComplete();
    void onFailed();
    Sequence ShowEndPanel();
    Sequence ShowFailedPanel();

    int tapCount = 0;
};

}  // namespace playnest::block_jump
