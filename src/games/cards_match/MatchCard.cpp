/*
 * Reads the numbers in picture names and runs a card from pick-up to match or return. The collider
 * is the switch between the two: it is off in the finger and comes on at the drop, so a touch with
 * the target reaches triggerBegan(), which sets collided. BackToInit() looks at that flag a moment
 * later and sends the card home if it is still false. The game hears the outcome through
 * onDinoInPlace or onDinoWrong.
 */
#include "games/cards_match/MatchCard.h"

#include <charconv>
#include <set>

#include "kit/effects/Effects.h"

namespace playnest::cards_match {
namespace {

constexpr float kPickUpSeconds = 0.1f;
constexpr float kLookSeconds = 0.15f;
constexpr float kHomeSeconds = 0.3f;
/// The size of the bursts at a match, in the world.
constexpr float kMatchEffectScale = 0.9f;
constexpr int kDealt = 9;

}  // namespace

std::optional<int> cardNumber(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    // "right_12" is two longer than its prefix and gives "12", and "right_7" gives "7". With any
    // other length only the first character is read.
    const std::string_view digits = name.substr(prefix.size(), name.size() == prefix.size() + 2 ? 2 : 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole piece must be digits: "1a" parses as 1 but stops early, and is refused.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::vector<std::string> problemsWith(const std::vector<std::string>& leftCards,
                                      const std::vector<std::string>& rightCard) {
    std::vector<std::string> problems;
    std::set<int> choices;
    for (const std::string& name : rightCard) {
        const std::optional<int> number = cardNumber(name, kChoicePrefix);
        if (!number) {
            problems.push_back(fmt::format("the choice picture '{}' has no number", name));
        } else if (!choices.insert(*number).second) {
            problems.push_back(fmt::format("two choice pictures have the number {}, so two would match", *number));
        }
    }
    if (std::ssize(rightCard) < kDealt) {
        problems.push_back(fmt::format("there are {} choice pictures, and a deal needs {}", rightCard.size(), kDealt));
    }
    // This needs the full set of choice numbers, so it follows the loop over the choices. A choice
    // without a number is not in the set, and its target is reported too.
    for (const std::string& name : leftCards) {
        const std::optional<int> number = cardNumber(name, kTargetPrefix);
        if (!number) {
            problems.push_back(fmt::format("the target picture '{}' has no number", name));
        } else if (!choices.contains(*number)) {
            problems.push_back(fmt::format("the target picture '{}' has no choice picture to match it", name));
        }
    }
    return problems;
}

void MatchCard::setPicture(const std::string& name) {
    picture->setSprite("cards_match/" + name);
    setName(name);
    // isLeftCard chooses the prefix, so it must be set before the picture. A name without a number
    // leaves -1.
    index = cardNumber(name, isLeftCard ? kTargetPrefix : kChoicePrefix).value_or(-1);
}

void MatchCard::setInitPosition() {
    settleHere();
    // The target has canClick off, so it gets a working collider here but cannot be dragged.
    canDrag = canClick;
    initScale = scale();
    ActivateCard();
}

void MatchCard::pickedUp() {
    if (!canClick) return letGo();
    // Carrying the card across the target must not count, only letting it go there.
    DeactivateCard();
    collided = false;
    initRotation = localAngle();
    sorting->order = kHeldOrder;
    audioSource->playOneShot("sfx/pick-up");
    tween().scale(kHeldScale, kPickUpSeconds);
    tween().rotateLocal(0, kPickUpSeconds);
}

void MatchCard::dropped() {
    // Enabling the collider over the target begins the contact that counts.
    ActivateCard();
    restart("BackToInit", BackToInit());
}

Sequence MatchCard::BackToInit() {
    // The contact is reported some time after the collider comes on, and this leaves 0.15 seconds
    // for it to set collided.
    co_await seconds(kLookSeconds);
    if (collided) co_return;
    onDinoWrong();
    audioSource->playOneShot("cards_match/wrong");
    // On its way home it passes over other cards, and over the target, without counting.
    DeactivateCard();
    tween().scale(initScale, kPickUpSeconds);
    tween().rotateLocal(initRotation, kPickUpSeconds).ease(Ease::OutExpo);
    flyHome(kHomeSeconds, Ease::OutExpo);
}

void MatchCard::arrivedHome() {
    makePuff();
    sorting->order = 0;
    ActivateCard();
}

void MatchCard::makePuff() {
    replayEffect(puffEffect);
}

void MatchCard::triggerBegan(Collider& other) {
    // Only the target counts, and only once: two choices never match each other.
    const MatchCard* card = other.get<MatchCard>();
    if (isLeftCard || collided || !card || !card->isLeftCard || card->index != index) return;
    collided = true;
    audioSource->playOneShot("cards_match/right");
    // Set before the event, because the game's handler raises the matched card to its own order,
    // and this would undo it.
    sorting->order = 0;
    logging::debug("{}   --{}", index, card->index);
    onDinoInPlace(index);
    // Divided by the card's scale to cancel it: at the held scale of 0.6 the effect gets 1.5,
    // which comes to 0.9 in the world.
    spawnEffect(*this, Effect::StarBurst, {.scale = kMatchEffectScale / scale().x});
    spawnEffect(*this, Effect::Sparkle, {.scale = kMatchEffectScale / scale().x});
}

}  // namespace playnest::cards_match
