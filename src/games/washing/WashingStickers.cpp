/*
 * Runs the choice of a sticker and the soaking of its paper. A press opens the pack, whose
 * animation calls SpreadCards; each card can be chosen once it has landed. The first choice
 * disconnects all the cards, sends the others away and, after the overlay has faded, raises
 * OnWashingStickerSelected with the chosen card. Later, reduceAlpha thins that card's paper step
 * by step.
 */
#include "games/washing/WashingStickers.h"

namespace playnest::washing {
namespace {

constexpr float kSoakPerStep = 0.005f;
constexpr float kThinnestPaper = 0.1f;

constexpr float kCardSeconds = 0.5f;
constexpr float kDealInterval = 0.25f;
constexpr float kChosenDelay = 0.85f;
constexpr float kChosenScale = 0.8f;
constexpr float kOverlayDelay = 1.6f;

}  // namespace

void WashingSticler::start() {
    // Stays off until Activate, so a card cannot be chosen before it has been dealt.
    get<Collider>()->setEnabled(false);
    StickerGraphics->setSprite(rng::pick(possibleSprites));
}

void WashingSticler::FadeOut() {
    // A card that is still being dealt must not arrive, or it could be chosen too.
    killTweens(this);
    get<Collider>()->setEnabled(false);
    tween().moveY(y() - 2, kCardSeconds);
    tween(StickerBase).fade(0, kCardSeconds);
    tween(StickerGraphics).fade(0, kCardSeconds);
}

float WashingSticler::reduceAlpha() {
    if (hasFinished) return 1;
    const float alpha = StickerBase->color.a;
    // The result describes the paper before this step: at alpha 0.5 it returns 0.5 and leaves
    // 0.495. Under 0.1 the rest vanishes at once, but that call still returns about 0.9; a full 1
    // comes from the next call.
    hasFinished = alpha < kThinnestPaper;
    StickerBase->color.a = hasFinished ? 0 : alpha - kSoakPerStep;
    return 1 - alpha;
}

void WashingStickerWrap::pressed() {
    logging::debug("unpack stickers");
    get<Animator>()->setTrigger("Open");
    StickerWrap->setActive(true);
}

void WashingStickerWrap::SpreadCards() {
    get<Collider>()->setEnabled(false);
    // Needs a position for every card. The third card sets off at 0.5 s and lands at 1 s.
    for (std::size_t i = 0; i < StickerCards.size(); ++i) {
        const Ref<WashingSticler> card = StickerCards[i];
        tween(card)
            .move(StickerPositions[i], kCardSeconds)
            .delay(kDealInterval * i)
            .onStart([this] { audioSource->playOneShot("sfx/page"); })
            .then([this, card] {
                card->onSelected.subscribe(this, &WashingStickerWrap::OnStickerSelected);
                card->Activate();
            });
    }
}

void WashingStickerWrap::OnStickerSelected(WashingSticler& selected) {
    audioSource->playOneShot("sfx/right");
    for (const auto& card : StickerCards) {
        card->onSelected.unsubscribe(this);
        if (card.get() != &selected) card->FadeOut();
    }
    tween(selected).punchScale(Vec2(0.12f), kCardSeconds, 3);
    tween(selected).move({0, 0}, kCardSeconds).delay(kChosenDelay).ease(Ease::OutExpo);
    tween(selected).rotate(0, kCardSeconds).delay(kChosenDelay);
    tween(selected).scale(kChosenScale, kCardSeconds).delay(kChosenDelay);
    tween(Overlay).fade(0, 1).delay(kOverlayDelay).then([this, card = Ref<WashingSticler>(selected)] {
        setActive(false);
        OnWashingStickerSelected(*card);
    });
}

}  // namespace playnest::washing
