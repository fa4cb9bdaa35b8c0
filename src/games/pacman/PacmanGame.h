#pragma once

#include "games/pacman/PacmanPlayer.h"
#include "games/pacman/PacmanStage.h"
#include "shell/frame/GameFrame.h"

namespace playnest::pacman {

/// On a squarer screen the maze needs the banner's room.
bool hidesBanner();

/// A dinosaur is swiped through a hedge maze. Eating every meat wins, and being hit twice loses.
class PacmanGame : public GameFrame {
public:
    static constexpr int kLives = 2;
    static constexpr float SWIPE_THRESHOLD = 20;

    Ref<PacmanPlayer> player;
    std::vector<Template> stages;

    /// Empty while the help panel shows.
    Ref<PacmanStage> stage;
    int lives = kLives;
    int maxMeats = 10;
    int meatCompleted = 0;

    void created() override;
    void start() override;
    void update() override;

private:
    void CloseHelpPanel();
    Sequence buildStage();
    void checkSwipe(Vec2 stroke);
    void MeatEat();
    void LoseLife();
    Sequence win();
    Sequence fail();

    StrokeReader strokes_{StrokeReader::Fingers::All};
};

}  // namespace playnest::pacman
