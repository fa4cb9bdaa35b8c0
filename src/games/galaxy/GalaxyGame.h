#pragma once

#include "games/galaxy/GalaxyShip.h"
#include "shell/frame/GameFrame.h"

namespace playnest::galaxy {

/// A dinosaur flies a little ship through four waves of space critters and their queen. Downing the queen wins, with a
/// star for each life left; losing the third life loses.
class GalaxyGame : public GameFrame {
public:
    /// The ship, at which the queen aims.
    static Ref<GalaxyPlayer> PlayerRef;

    Ref<GalaxyPlayer> Player;
    Ref<GalaxyStage> Stage;
    /// The announcement of each wave, and a dot for each wave so far under it.
    Ref<Text> WaveText;
    std::vector<Ref<Sprite>> WaveDots;
    std::string aplauz;
    /// The next wave text starts the stage.
    bool isInit = true;

    void created() override;
    void start() override;

private:
    Sequence StartCountDown();
    void onCountDownFinished();
    void OnNextWave(int wave);
    void OnGameComplete();
    void OnPlayerDestroyed();
    void ShowWaveText(int wave);
    Sequence WaveTextCountdown(int wave);
    /// Fireworks over the emptied formation, and a cheer from the pilot.
    Sequence CelebrateWave();
    Sequence ShowEndPanel();
    Sequence ShowFailedPanel();
};

}  // namespace playnest::galaxy
