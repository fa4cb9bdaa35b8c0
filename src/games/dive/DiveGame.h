#pragma once

#include "games/dive/DivePlayer.h"
#include "games/dive/DiveStage.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::dive {

/// A dinosaur swims along the sea by itself, and a tap makes it dive, under the fish and over the crabs, to a treasure
/// chest at the end. The second knock loses; the time is kept.
class DinoDiveGame : public GameFrame {
public:
    /// Presses higher than this share of the screen are the top bar's.
    static constexpr float kTopOfPlay = 0.7f;

    Ref<DinoDivePlayer> Player;
    Ref<DinoDiveStage> Stage;
    /// Taps below the dinosaur when a dive would save it from a fish or a crab: for a child who has not dived yet, or
    /// not for a while.
    Ref<HintHand> Hand;
    /// The end's x less the dinosaur's at the start.
    float StageLength = 1;

    void created() override { setUp(); }
    void start() override;
    void update() override;

    /// How long a child who has dived may go without diving before a hazard brings the hand back.
    static constexpr float kHintSeconds = 8;
    /// Once it comes, the hand stays for a whole tap, unless the dinosaur dives.
    static constexpr float kLeastHintSeconds = 1;
    /// Once a dive is due, the hand waits so long for a child who is about to tap.
    static constexpr float kHesitationSeconds = 0.1f;

private:
    void showHint();
    Sequence StartSwim();
    Sequence AmbientWhaleSound();
    void onBeforeComplete() { Stage->stopSpawn(); }
    void onComplete();
    void onFailed();
    Sequence ShowEndPanel();
    Sequence ShowFailedPanel();

    Patience patience_{kHintSeconds};
    Patience hesitation_{kHesitationSeconds};
    bool hasDived_ = false;
    float hintLeft_ = 0;
};

}  // namespace playnest::dive
