/*
 * Plays one round for each target: nine choices are dealt, the target rises, and the cards are
 * released once it has settled. The steps are chained by the ends of tweens, from initCards()
 * through initLeftCard() and popTarget() to ActivateCards(). A match sets matched_, clears the
 * other cards and takes the pair away, after which leftCardIndex moves on and StartGame() runs
 * again. When no target is left, StartGame() ends the game as won.
 */
#include "games/cards_match/MatchGameController.h"

#include "kit/Shuffle.h"

namespace playnest::cards_match {
namespace {

constexpr float kOffstageY = -10;
constexpr float kTargetOffstageY = -8;
constexpr float kDealSeconds = 0.75f;
constexpr float kMostDealTilt = 25;
constexpr float kTargetDelay = 1;
constexpr float kTargetRiseSeconds = 0.5f;
// Slightly more than MatchCard::kHeldScale, 0.6, at which the target and its shadow rest.
constexpr float kPopScale = 0.65f;
constexpr float kPopSeconds = 0.5f;
constexpr float kClearAfter = 1;
constexpr float kClearSeconds = 1;
constexpr float kLeaveAfter = 1;
constexpr float kLeaveSeconds = 1;
constexpr float kEndPanelDelay = 3;

/// The shadow frame shakes its head at a wrong drop.
constexpr float kWiggle = 0.05f;
// Above the target, which is built at order 20, and below a card in the finger at 100.
constexpr int kMatchedOrder = 30;

}  // namespace

void MatchGameController::created() {
    // A target that no choice can match would be reshuffled for ever: it is left out, and said so.
    for (const std::string& problem : problemsWith(leftCards, rightCard)) logging::error("CardsMatch: {}", problem);
    // If this leaves no target at all, the first StartGame() goes straight to the win.
    std::erase_if(leftCards, [this](const std::string& target) {
        return std::ranges::none_of(rightCard, [&](const std::string& choice) {
            return cardNumber(choice, kChoicePrefix) == cardNumber(target, kTargetPrefix);
        });
    });
    // This is the order of the rounds; leftCardIndex walks through it once, so no entry is played
    // twice.
    ShuffleHelper::shuffle(leftCards);
    setUp();
}

void MatchGameController::start() {
    // Kept because the shadow is moved off the stage at the end of a round and has to be put back.
    slotInitPosition = slot->position();
    leftCardStartPosition = {placeholder->x(), kTargetOffstageY};
    StartGame();
}

void MatchGameController::update() {
    for (const auto& card : gameCards) {
        if (card && card->dragging) host->lookAt(card->position());
    }
    offerHint();
}

void MatchGameController::offerHint() {
    const auto answer = std::ranges::find_if(gameCards, [this](const auto& card) {
        return card && leftCard && card->canDrag && card->index == leftCard->index;
    });
    // There is something to hint at only while the answer is dealt and can be dragged, no match
    // has been made, time is running and no card is in the finger.
    const bool waiting = answer != gameCards.end() && !matched_ && timeScale() > 0 &&
                         std::ranges::none_of(gameCards, [](const auto& card) { return card && card->dragging; });
    const bool show = patience_.runsOut(waiting);
    // The drag is started only when the hand is off, as this runs on every frame and would
    // otherwise begin it again each time.
    if (show && !hand->activeSelf()) hand->drag((*answer)->position(), leftCard->position());
    hand->setActive(show);
}

void MatchGameController::StartGame() {
    // The shadow stays unseen until the target has landed and fades it in.
    slot->color.a = 0;
    matched_ = false;
    if (leftCardIndex < std::ssize(leftCards)) {
        PrepareRightCards();
        initCards();
    } else if (decide(Outcome::Won)) {
        pauseActive = false;
        FXGameEnd->setActive(true);
        host->play(DinoClip::Dance);
        run(ShowEndPanel());
    }
}

void MatchGameController::PrepareRightCards() {
    const std::optional<int> wanted = cardNumber(leftCards[leftCardIndex], kTargetPrefix);
    // A view of the places that will be dealt, the first nine or fewer. It is asked for again
    // after each shuffle and copies no names.
    const auto dealt = [this] { return std::span(rightCard).first(std::min<std::size_t>(kDealt, rightCard.size())); };
    // The targets were checked, so one of the choices has the number.
    do {
        // With twelve choices the wanted one is among the first nine in three shuffles out of
        // four, so the loop seldom runs more than a few times.
        ShuffleHelper::shuffle(rightCard);
    } while (std::ranges::none_of(dealt(),
                                  [&](const std::string& name) { return cardNumber(name, kChoicePrefix) == wanted; }));
}

void MatchGameController::initCards() {
    for (int i = 0; i < kDealt; ++i) {
        // The references of the last round are cleared first. With fewer than nine choices the
        // later places stay empty, which is why the loops over gameCards test each one.
        gameCards[i] = {};
        if (i >= std::ssize(rightCard)) continue;
        auto& card = instantiate<MatchCard>(cardPrefab, *this, Vec2{positions[i]->x(), kOffstageY});
        card.setPicture(rightCard[i]);
        card.onDinoInPlace.subscribe(this, &MatchGameController::DinoInPlace);
        card.onDinoWrong.subscribe(this, &MatchGameController::DinoWrong);
        gameCards[i] = card;
    }
    addCards();
    audioSource->playOneShot("cards_match/cards-appear");
}

void MatchGameController::addCards() {
    for (int i = 0; i < kDealt; ++i) {
        MatchCard* card = gameCards[i].get();
        if (!card) continue;
        const float delay = rng::real(0.25f, 0.75f);
        const float angle = rng::real(-kMostDealTilt, kMostDealTilt);
        card->setActive(false);
        // The card is held by its own reference and tested, as it may be gone when the delay is
        // over.
        after(delay, [card = gameCards[i]] {
            if (card) card->setActive(true);
        });
        const Tween move = tween(*card).move(positions[i]->position(), kDealSeconds).ease(Ease::OutExpo).delay(delay);
        tween(*card).rotateLocal(angle, kDealSeconds).ease(Ease::OutExpo).delay(delay);
        // Only one card may bring in the target, or there would be several: index 8 with twelve
        // choices, index 5 with six. It need not be the last to land, since cards arrive between 1
        // and 1.5 seconds, but the target then waits another second, so all are down before it
        // rises.
        if (i == std::min<int>(kDealt, std::ssize(rightCard)) - 1) move.then([this] { initLeftCard(); });
    }
}

void MatchGameController::initLeftCard() {
    leftCard = instantiate<MatchCard>(cardLeftPrefab, *this, placeholder->position());
    leftCard->setScale(MatchCard::kHeldScale);
    // Both flags must be set before showLeftCard(), where setPicture() and setInitPosition() read
    // them.
    leftCard->canClick = false;
    leftCard->isLeftCard = true;
    showLeftCard();
}

void MatchGameController::showLeftCard() {
    leftCard->setPicture(leftCards[leftCardIndex]);
    leftCard->setOpacity(0);
    leftCard->setPosition(leftCardStartPosition);
    tween(leftCard)
        .move(placeholder->position(), kTargetRiseSeconds)
        .ease(Ease::OutBack)
        .delay(kTargetDelay)
        .onStart([this] {
            audioSource->playOneShot("cards_match/target-appear");
            tween(leftCard).opacity(1, kTargetRiseSeconds);
        })
        .then([this] {
            audioSource->playOneShot("cards_match/shadow-appear");
            tween(slot).fade(1, kTargetRiseSeconds).ease(Ease::OutBack);
            // Done with the target at rest and before the pop, because popTarget() returns to the
            // initScale that is recorded here. It also turns on the collider that drops are tested
            // against.
            leftCard->setInitPosition();
            popTarget();
        });
}

/// The target and its shadow swell and settle, and then the cards may be picked up.
void MatchGameController::popTarget() {
    const Vec2 rest = leftCard->initScale;
    // The shadow settles at the target's scale and not at its own, so the two stay the same size.
    tween(slot).scale(kPopScale, kPopSeconds).then([this, rest] {
        tween(slot).scale(rest, kPopSeconds).ease(Ease::OutExpo);
    });
    tween(leftCard).scale(kPopScale, kPopSeconds).then([this, rest] {
        tween(leftCard).scale(rest, kPopSeconds).ease(Ease::OutExpo).then([this] { ActivateCards(); });
    });
}

void MatchGameController::ActivateCards() {
    for (const auto& card : gameCards) {
        // Records where the card lies now as its home, so it must not run before the cards have
        // landed.
        if (card) card->setInitPosition();
    }
    host->play(DinoClip::Wave);
}

void MatchGameController::DinoInPlace(int index) {
    // The first match decides the round; a second one would start the clearing twice.
    if (std::exchange(matched_, true)) return;
    for (const auto& card : gameCards) {
        if (!card || card->index != index) continue;
        card->DeactivateCard();
        card->disableDrag();
        // The card was let go somewhere near, and is moved exactly onto the shadow.
        card->setPosition(slot->position());
        // It lies on the target's shadow, and covers it.
        card->sorting->order = kMatchedOrder;
        correctCard = card;
    }
    leftCard->DeactivateCard();
    host->play(DinoClip::Cheer);
    run(GameCompleted(index));
}

void MatchGameController::DinoWrong() {
    host->play(DinoClip::HeadShake);
    moveSlot();
}

void MatchGameController::moveSlot() {
    const float x = slot->x();
    // Three moves in a row, timed by their delays: 0.05 to the left until 0.25 seconds, 0.1 to the
    // right of the start until 0.5, and back by 1.
    tween(slot).moveX(x - kWiggle, 0.25f).ease(Ease::OutBack);
    tween(slot).moveX(x + 2 * kWiggle, 0.25f).ease(Ease::OutBack).delay(0.25f);
    tween(slot).moveX(x, 0.5f).ease(Ease::OutBack).delay(0.5f);
}

Sequence MatchGameController::GameCompleted(int index) {
    co_await seconds(kClearAfter);
    removeCards(index);
    run(hideLeftCard(index));
}

void MatchGameController::removeCards(int index) {
    audioSource->playOneShot("cards_match/cards-disappear");
    for (auto& card : gameCards) {
        // The matched card stays for now, and leaves together with the target in hideLeftCard().
        if (!card || card->index == index) continue;
        // Leaving cards are no longer the child's to take.
        card->letGo();
        card->disableDrag();
        card->DeactivateCard();
        // The cards are gone after 1.1 to 1.3 seconds, before hideLeftCard() can start the next
        // round at 2.
        tween(*card)
            .move({card->x(), kOffstageY}, kClearSeconds)
            .ease(Ease::OutExpo)
            .delay(rng::real(0.1f, 0.3f))
            .then([leaving = card] { leaving->destroy(); });
    }
}

Sequence MatchGameController::hideLeftCard(int /*index*/) {
    co_await seconds(kLeaveAfter);
    // The lambda keeps its own reference to this target, because leftCard is given a new one in
    // the next round.
    tween(leftCard).move(leftCardStartPosition, kLeaveSeconds).ease(Ease::OutExpo).then([target = leftCard] {
        target->destroy();
    });
    // Of the three moves only this one carries the game on. The index must go up before
    // StartGame(), which reads it to choose the target or end the game.
    tween(correctCard).move(leftCardStartPosition, kLeaveSeconds).ease(Ease::OutExpo).then([this] {
        correctCard->destroy();
        ++leftCardIndex;
        StartGame();
    });
    // The shadow drops out of sight and is then put back for the next round.
    tween(slot).move({slot->x(), kOffstageY}, kLeaveSeconds).ease(Ease::OutExpo).then([this] {
        slot->setPosition(slotInitPosition);
    });
}

Sequence MatchGameController::ShowEndPanel() {
    co_await closeWon({.beforePanel = kEndPanelDelay});
}

/// Cards take no part behind the pause panel, and take it up again as they were: one that was still on its way in
/// stays out until it has landed.
void MatchGameController::halt() {
    for (int i = 0; i < kDealt; ++i) {
        // Read before the collider is turned off. A card in the finger has its collider off
        // already, so it is recorded as off and resume() leaves it so; an empty place counts as
        // off too.
        enabledBeforePause_[i] = gameCards[i] && gameCards[i]->collider->enabled();
        if (gameCards[i]) gameCards[i]->DeactivateCard();
    }
}

void MatchGameController::resume() {
    for (int i = 0; i < kDealt; ++i) {
        if (gameCards[i] && enabledBeforePause_[i]) gameCards[i]->ActivateCard();
    }
}

}  // namespace playnest::cards_match
