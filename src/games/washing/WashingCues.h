#pragma once

#include "games/washing/WashingGame.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"

namespace playnest::washing {

/// Tells the child what is going on, and changes no rule: the dinosaur watches and feels the tool, a waiting tool
/// glows, and a hand shows its way if it is left lying.
class WashingCues : public Component {
public:
    Ref<WashingGame> game;
    Ref<HintHand> Hand;
    Ref<Object> Glow;

    void update() override;

private:
    DinoFace feeling() const;
    void watchTool();
    void invite();

    static constexpr float kPatienceSeconds = 2;

    Patience patience_{kPatienceSeconds};
    bool wasHeld_ = false;
};

}  // namespace playnest::washing
