#pragma once

#include "games/trampoline/TrampolinePlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::trampoline {

/// A dino bounces on a drum that the child drags sideways, and pops balloons on the way up. Three groups of balloons
/// win; the second fall to the floor loses. Side drums slide in now and then to knock it back to the middle.
class TrampolineGame : public GameFrame {
public:
    static constexpr int kLives = 2;
    static constexpr int kGroups = 3;
    static constexpr int kBalloonsInGroup = 14;
    static constexpr int kSideDrumShowings = 3;

    Ref<TrampolinePlayer> player;
    Ref<TrampolineMainDrum> mainDrum;
    Ref<TrampolineSideDrum> secondDrum, secondDrumLeft;
    std::vector<Template> balloonGroupsNormal, balloonGroupsWide;
    Ref<Object> leftWall, rightWall;
    Ref<TrampolineBalloonGroup> currentBalloonGroup;
    /// Drags the drum to and fro until a finger first takes it.
    Ref<Object> hand;

    float waitTime = 0.1f;
    Vec2 playerInitPos{0};
    float secondDrumTime = 0;
    std::vector<Template> balloonGroups;
    int maxBalloonGroups = kGroups;
    int dinoDownCount = 0;
    int lives = kLives;
    bool hasFinished = false;
    /// Side-drum showings left after the next one.
    int drumAppeared = kSideDrumShowings - 1;
    /// 1 for the right, 2 for the left.
    int showSecondDrumType = 1;
    int balloonCounter = 0;
    int maxBalloons = kGroups * kBalloonsInGroup;
    int currentBalloons = 0;

    void created() override { setUp(); }
    void start() override;
    void update() override;

    void ActivateGame();
    void onDinoDown();
    void onOneCompleted();
    void onAllCompleted();
    void GenerateBalloonGroup();

private:
    void placeWalls();
    Sequence starGame();
    Sequence WaitBeforeSecondDrum();
    Sequence WaitAfterSecondDrum();
    Sequence WaitBeforeRestart();
    Sequence WaitAfterBalloons(Ref<TrampolineBalloonGroup> group);
    Sequence WaitBeforeBallons();
    Sequence WaitBeforeAplausSound();
    Sequence ShowEndPanel(float delay);
    void win();

    /// The last balloon is popped, and the win is on its way.
    bool allPopped_ = false;
};

}  // namespace playnest::trampoline
