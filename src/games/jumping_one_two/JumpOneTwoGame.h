#pragma once

#include "games/jumping_one_two/JumpOneTwoPlayer.h"
#include "games/jumping_one_two/JumpOneTwoStage.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::jumping_one_two {

/// Two buttons hop a dinosaur over a lagoon to its friend. The second miss loses.
class JumpOneTwoGame : public GameFrame {
public:
    Ref<JumpOneTwoStage> Stage;
    Ref<JumpOneTwoPlayer> Player;
    /// A hand on each button, for a child who hesitates.
    Ref<HintHand> HandOne, HandTwo;

    void created() override { setUp(); }
    void start() override;
    void update() override;

    void JumpOne();
    void JumpTwo();

private:
    static constexpr float kHintSeconds = 3;

    bool nextStepIsSafe() const;
    void onProgress(float x) { ProgressBar->setProgress(x / Stage->getEndPosX()); }
    void onComplete();
    void onFailed();
    Sequence ShowEndPanel();

    Patience patience_{kHintSeconds};
};

/// Keeps the view a little ahead of the dinosaur.
class JumpOneTwoCamera : public Component {
public:
    static constexpr float kLead = 0.75f;

    Ref<Object> Player;

    void lateUpdate() override { setX(Player->x() + kLead); }
};

}  // namespace playnest::jumping_one_two
