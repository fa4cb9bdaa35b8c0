#pragma once

#include "games/pipeway/Board.h"
#include "kit/cast/Dino.h"
#include "shell/frame/GameFrame.h"

namespace playnest::pipeway {

/// The level select.
inline constexpr const char* kMenuScene = "PipewayMenu";

/// The dinosaur that pops up from below when the ball is home.
class PipewayDino : public Component {
public:
    static constexpr float kHiddenDepth = 3;
    /// Shorter screens show less of it.
    static constexpr float kShortShape = 1.6f;

    Ref<Dino> dino;
    float finalY = 0;
    float moveY = kHiddenDepth;

    void created() override { finalY = y(); }
    void start() override;
    void MoveDino();
};

/// A dinosaur on the clearing below the board of a tall screen: it watches the ball, and cheers once it is home.
class PipewaySpectator : public Component {
public:
    Ref<Dino> dino;
    Ref<Board> board;

    void start() override;
    void update() override;
};

/// A level of the pipe puzzle: slide the tiles until a pipe runs from the start to the goal, and the ball rolls home.
class MainController : public GameFrame {
public:
    static inline Ref<MainController> instance;

    Ref<Board> board;
    /// Read as the scene is built, since the board's cells are made for its size.
    Level level;
    Ref<PipewayDino> dino;
    std::string ballEnd = "pipeway/ball-end";
    bool isComplete = false;
    bool hasFinished = false;
    int totalMoves = 0;

    void created() override;
    void start() override;
    /// The pipe is whole.
    void OnComplete(int moves);
    /// The ball is home.
    void OnBallToGoal();
    void onEndPanelAction(const std::string& value) override;
    /// The progress is saved whenever the app is left or comes back.
    void focusChanged(bool hasFocus) override;
    /// Gives the effects back their volume as the level found it, so that no other screen is left silent.
    void destroyed() override;
    /// With the effects switched off, nothing of the level is heard but its tune: not the holder's players alone, but
    /// the ball, the dinosaur, the panels and the fireworks too.
    void FollowSoundSwitch();

private:
    void noteProgress();
    Sequence Celebrate();

    float foundEffectsVolume_ = 1;
};

}  // namespace playnest::pipeway
