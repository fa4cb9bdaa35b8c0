#pragma once

#include "games/air_hockey/AirHockeyPieces.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::air_hockey {

/// A match of air hockey against the computer. Each goal is a point, and the first side to nine wins.
class Game6AirHockeyGameplay : public GameFrame {
public:
    static constexpr int kWinningScore = 9;
    static constexpr const char* kBoardKey = "AirHockeyBoard";
    static constexpr float kHintAfterSeconds = 3;

    Ref<Game6AirHockeyAI> aiPlayer;
    Ref<Game6AirHockeyPlayerMovement> player;
    Ref<Text> scoreTextPlayer, scoreTextEnemy;
    /// Each has one child a variant, for 4:3, 16:9, 18:9 and 21:9.
    Ref<Object> holderNormal, holderHex, holderTriangle;
    /// Inactive until the match begins.
    Ref<Game6AirHockeyPuck> ball;
    int scorePlayer = 0;
    int scoreEnemy = 0;
    Ref<Object> holder4by3, holder16by9, holder18by9, holder21by9;
    /// Of the active variant.
    Ref<Object> playerBoundaryHolder, enemyBoundaryHolder, puckBoundaryHolder;
    Design design = Design::Normal;
    Variant variant = Variant::Shape16by9;
    /// The active variant's walls.
    std::vector<Vec2> outline;
    /// Shows a child who waits how to play the puck.
    Ref<HintHand> Hand;
    /// A goal went in: true if the child scored it.
    Event<bool> onGoal;
    /// The ninth goal went in: true if the child won.
    Event<bool> onMatchOver;

    void created() override;
    void start() override;
    void update() override;

    /// A goal has been scored in the goal of that name.
    void UpdateScore(const std::string& name);

private:
    void chooseDesign();
    void fitScreen();
    void handOutBoundaries();
    Sequence startMatch();
    Sequence MatchFinished(bool playerWon);

    Patience patience_{kHintAfterSeconds};
};

}  // namespace playnest::air_hockey
