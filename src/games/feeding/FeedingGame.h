#pragma once

#include "games/feeding/FeedingFood.h"
#include "games/feeding/FeedingMenu.h"
#include "games/feeding/FeedingPlayer.h"
#include "shell/frame/GameFrame.h"
#include "shell/panels/ColorballsNextlevel.h"

namespace playnest::feeding {

/// The dinosaur asks for a food by its shape or its colour, and the child picks it from three, fifteen times.
class FeedingGame : public GameFrame {
public:
    static constexpr int maxFoods = 15;
    /// Outlives the scene: the hand shows once in a run of the app.
    static inline bool hasHandShown = false;

    Template foodPrefab;
    std::array<Vec2, kTablePlaces> tablePositions;
    Ref<FeedingBubble> bubbleFood;
    Ref<FeedingPlayer> player;
    Ref<ColorballsNextlevel> nextLevelEffect;
    Ref<Object> hand;

    /// "food" or "color".
    std::string gameMode;
    std::array<Ref<FeedingFood>, kTablePlaces> possibleFoods;
    int rightIndex = 0;
    /// How many have been eaten.
    int currentFood = 0;

    void created() override { setUp(); }
    void start() override;
    void update() override;

private:
    void SetFood();
    void GetThreePossibleFoods(const std::string& food);
    void serve(int place, const std::string& name);
    void clearTable();
    void offerHand();

    void OnFoodMoved();
    void OnFoodMovedCompleted();
    void OnFoodWrong();
    void OnFoodAccepted();
    void OnFoodComplete();

    Sequence WaitBeforeHand();
    Sequence WaitingActions();
    Sequence WaitBeforeFireworks();
    Sequence ShowEndPanel();

    std::vector<std::string> foodTypes = allFoods();
    bool dragging = false;
};

}  // namespace playnest::feeding
