#pragma once

#include "games/space_man/SpacemanPieces.h"
#include "shell/frame/GameFrame.h"

namespace playnest::space_man {

/// Each tap flies the dinosaur up to the next turning planet. A hazard on the way sends it back once; after the last
/// planet a tap launches it into the sky, and wins.
class SpacemanGame : public GameFrame {
public:
    static constexpr int kLevelCount = 14;
    /// Above this share of the screen's height, a touch is no tap: the interface lies there.
    static constexpr float kTapZoneTop = 0.7f;
    static constexpr float kFlightSeconds = 1;
    static constexpr float kReturnSeconds = 0.5f;

    Ref<Object> Stage;
    Ref<SpacemanPlayer> Player;
    Ref<SpacemanCamera> camera;
    /// The planets, from the lowest up.
    std::vector<Ref<SpacemanSpotBase>> Platforms;
    /// The next planet to fly to, which is also how many have been reached.
    int PlatformIndex = 0;
    /// A flight or a return is under way, or the dinosaur is lost.
    bool is_locked = false;
    /// Returns left.
    int lives = 1;
    /// Cleared by the final launch.
    bool CanInput = true;

    void created() override { setUp(); }
    void start() override;
    void update() override;

    void onEnemyTouched();
    void onStarTouched();
    void onGameCompleted();
    void onGameFailed();
    void onProgress();

private:
    void halt() override;
    void resume() override;
    bool pressed() const;
    void flyToNextPlanet();
    void launch();
    void returnToLastPlanet();
    Sequence ShowEndPanel();

    bool deaf_ = false;
};

}  // namespace playnest::space_man
