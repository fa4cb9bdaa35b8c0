#pragma once

#include "games/cards_match/MatchCard.h"
#include "kit/cast/Dino.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::cards_match {

/// Nine picture cards fly in, and a target card rises with the shadow of one of them. The child drags the card that
/// casts that shadow onto it; then the next target comes with nine new cards, once for each target picture. Wrong
/// drops cost nothing, and nothing loses.
class MatchGameController : public GameFrame {
public:
    static constexpr int kDealt = 9;

    /// The nine places of the choices.
    std::vector<Ref<Object>> positions;
    /// Target pictures, one match each, shuffled when the game is made.
    std::vector<std::string> leftCards;
    /// Choice pictures; the first nine after each reshuffle are dealt.
    std::vector<std::string> rightCard;
    Template cardPrefab, cardLeftPrefab;
    /// Where the target stands.
    Ref<Object> placeholder;
    /// The shadow frame under the target, into which a match snaps.
    Ref<Sprite> slot;
    /// Watches the cards, and cheers at a match.
    Ref<Dino> host;
    /// Shows a child who hesitates which card goes where.
    Ref<HintHand> hand;

    int leftCardIndex = 0;
    Ref<MatchCard> leftCard;
    std::array<Ref<MatchCard>, kDealt> gameCards;
    Ref<MatchCard> correctCard;
    Vec2 slotInitPosition{0};
    Vec2 leftCardStartPosition{0};

    void created() override;
    void start() override;
    void update() override;

private:
    void StartGame();
    void PrepareRightCards();
    void initCards();
    void addCards();
    void initLeftCard();
    void showLeftCard();
    void popTarget();
    void ActivateCards();
    void DinoInPlace(int index);
    void DinoWrong();
    void moveSlot();
    void removeCards(int index);
    Sequence GameCompleted(int index);
    Sequence hideLeftCard(int index);
    Sequence ShowEndPanel();

    void offerHint();
    void halt() override;
    void resume() override;

    /// A target is matched once, whatever else touches it.
    bool matched_ = false;
    /// Which dealt cards took part when the game was paused.
    std::array<bool, kDealt> enabledBeforePause_{};
    Patience patience_{6};
};

}  // namespace playnest::cards_match
