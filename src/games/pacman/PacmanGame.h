#pragma once

#include <map>

#include "games/pacman/PacmanPlayer.h"
#include "games/pacman/PacmanStage.h"
#include "shell/frame/GameFrame.h"

namespace playnest::pacman {

/// The way that a finger went between two points of the screen, if it went far enough and mostly along one axis.
std::optional<Direction> swipeBetween(Vec2 fingerDown, Vec2 fingerUp);
/// On a squarer screen the maze needs the banner's room.
bool hidesBanner();

/// A dinosaur is swiped through a hedge maze. Eating every meat wins, and being hit twice loses.
class PacmanGame : public GameFrame {
public:
    Ref<PacmanPlayer> player;
    std::vector<Template> stages;
    /// One for each life.
    std::vector<Ref<Sprite>> hearts;

    /// Empty while the help panel shows.
    Ref<PacmanStage> stage;
    int lives = 2;
    int maxMeats = 10;
    int meatCompleted = 0;

    void created() override;
    void start() override;
    void update() override;
    void onPauseEvent(const std::string& value) override;
    void onEndPanelAction(const std::string& value) override;

private:
    void CloseHelpPanel();
    Sequence buildStage();
    void checkSwipe(Vec2 from, Vec2 to);
    void MeatEat();
    void LoseLife();
    Sequence win();
    Sequence fail();

    /// For each finger, so that a resting hand does not spoil a swipe.
    std::map<int, Vec2> fingerDown;
};

}  // namespace playnest::pacman
