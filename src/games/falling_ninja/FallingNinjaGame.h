#pragma once

#include "games/falling_ninja/FallingNinjaPieces.h"
#include "shell/frame/GameFrame.h"

namespace playnest::falling_ninja {

/// Each tap breaks the board underfoot. Landing on every board in turn, and then on the ground, wins.
class FallingNinjaGame : public GameFrame {
public:
    static constexpr int kLevelCount = 12;

    Ref<FallingNinjaPlayer> Player;
    Ref<Object> Stage;
    /// In breaking order, the highest first.
    std::vector<Ref<FallingNinjaPlatform>> Platforms;
    int PlatformIndex = 0;

    void created() override { setUp(); }
    void start() override;
    void update() override;

private:
    void halt() override;
    void resume() override { UnlockInput(); }
    void listPlatforms();
    void UnlockInput();
    void breakPlatform();
    void onEnemyTouch();
    void onEndTouch();
    void onGameProgress();
    void onGameCompleted();
    void onGameFailed();
    Sequence ShowEndPanel();

    float StageLength = 1;
    bool canHearInput = false;
};

}  // namespace playnest::falling_ninja
