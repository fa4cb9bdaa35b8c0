#pragma once

#include "games/racing/RacerCamera.h"
#include "games/racing/RacerCar.h"
#include "games/racing/RacerStage.h"
#include "shell/frame/GameFrame.h"

namespace playnest::racing {

/// A race up a three-lane road. The child steers round slower cars with two buttons, takes turbos and jumps ramps;
/// the finish line wins, and the crashes on the way set the stars.
class RacerGame : public GameFrame {
public:
    static constexpr float kCountDownWait = 1;
    static constexpr float kCelebrationWait = 2;
    static constexpr float kEffectWait = 3.5f;

    Ref<RacerCarController> Player;
    Ref<RacerStage> Stage;

    void created() override;
    void start() override;
    void update() override;

    void turnLeft() { Player->TurnLeft(); }
    void turnRight() { Player->TurnRight(); }

    /// 3 stars for up to two crashes, 2 for up to five, and 1 for more.
    static int starsFor(int crashes);

private:
    void halt() override { Player->StopEngineSound(); }
    void resume() override;

    Sequence StartCountDown();
    void onCountDownFinished();
    void onFinished();
    Sequence ShowEndPanel();
};

}  // namespace playnest::racing
