#pragma once

#include "games/monster_dive/MonsterDiveBubbles.h"
#include "games/monster_dive/MonsterDiveCreatures.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::monster_dive {

/// A dinosaur in a float swims wherever the child taps, to pop bubbles of stars, and keeps away from a wandering sea
/// monster. Fifty bubbles win; the second touch of the monster loses.
class MonsterDiveGame : public GameFrame {
public:
    /// Presses above this share of the screen are the top bar's.
    static constexpr float kTopOfPlay = 0.85f;

    Ref<MonsterDivePlayer> Player;
    Ref<MonsterDiveEnemy> Enemy;
    std::vector<Template> BubbleGroups;
    Ref<Object> LeftWall, RightWall, TopWall, BottomWall;
    Ref<MonsterDiveBubbleGroup> CurrentBubbleGroup;
    /// Points at a bubble for a child who has not moved for a while.
    Ref<HintHand> Hand;

    int BubbleScore = 0;
    int BubbleTarget = 50;
    bool hasFinished = false;

    void created() override { setUp(); }
    void start() override;
    void update() override;

private:
    static constexpr float kHintSeconds = 5;

    void fitWalls();
    Sequence WaitForCreate();
    Sequence WaitForDestroy();
    void GenerateBubbleGroup();
    void SingleBubbleColected();
    void AllBubblesColected();
    void onComplete();
    void onFailed();
    Sequence ShowEndPanel();
    Sequence ShowFailedPanel();
    void showHint(bool moved);

    Patience patience_{kHintSeconds};
};

}  // namespace playnest::monster_dive
