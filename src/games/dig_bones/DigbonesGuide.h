#pragma once

#include "games/dig_bones/DigbonesGame.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"

namespace playnest::dig_bones {

/// The dinosaur in the sun hat. It watches and cheers, and has a hand show the next move to a child who hesitates.
/// It changes nothing in the game.
class DigbonesGuide : public Component {
public:
    Ref<DigbonesGame> game;
    Ref<Dino> dino;
    Ref<HintHand> hand;
    /// Where it hops to, to watch the skeleton wake.
    Vec2 frontRow{0};

    void start() override;
    void update() override;

private:
    struct Move {
        Vec2 from, to;
    };

    void watch(DigbonesHammer& tool);
    void react(DinoClip clip, std::string_view voice);
    void followPuzzle();
    void markTargets(const Draggable* held);
    void offerHint(bool busy);
    std::optional<Move> nextMove() const;

    static constexpr float kPatienceSeconds = 3;

    Patience patience_{kPatienceSeconds};
    int bonesCheered_ = 0;
};

}  // namespace playnest::dig_bones
