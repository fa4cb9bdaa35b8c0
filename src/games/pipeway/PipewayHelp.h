#pragma once

#include "games/pipeway/Board.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"

namespace playnest::pipeway {

/// For a child who hesitates: a hand drags a tile the way that leads towards a whole pipe.
class SlideHelp : public Component {
public:
    static constexpr float kPatienceSeconds = 4;
    /// A search larger than this is not worth a frame; the hand then shows any slide at all.
    static constexpr int kMostBoardsSearched = 20'000;

    Ref<Board> board;
    Ref<HintHand> hand;

    void update() override;

private:
    void showNextSlide();

    Patience patience_{kPatienceSeconds};
    bool shown_ = false;
};

}  // namespace playnest::pipeway
