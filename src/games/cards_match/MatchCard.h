#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/play/Draggable.h"

namespace playnest::cards_match {

/// Choice pictures are named "right_" and their number, target pictures "left_" and theirs; a choice matches the
/// target of its number.
inline constexpr std::string_view kChoicePrefix = "right_";
inline constexpr std::string_view kTargetPrefix = "left_";

/// The number after the prefix: one digit, or two when the name is two longer than the prefix. Empty if that is no
/// number.
std::optional<int> cardNumber(std::string_view name, std::string_view prefix);

/// What is wrong with a game's pictures, in words for the log: every choice must have its own number, there must be
/// nine of them to deal, and every target needs a choice of its number. Empty if nothing is.
std::vector<std::string> problemsWith(const std::vector<std::string>& leftCards,
                                      const std::vector<std::string>& rightCard);

/// A picture card. Choices are dragged onto the target of their number; the target stays put.
class MatchCard : public Draggable {
public:
    /// The size of the target, and of a choice in the finger.
    static constexpr float kHeldScale = 0.6f;
    static constexpr int kHeldOrder = 100;

    Ref<Sprite> picture;
    Ref<Collider> collider;
    Ref<SortGroup> sorting;
    Ref<AudioSource> audioSource;
    /// Puffs as a card lands home after a wrong drop.
    Ref<Object> puffEffect;

    Vec2 initScale{1};
    float initRotation = 0;
    /// The number of its picture.
    int index = -1;
    /// It touched the target of its number since it was picked up.
    bool collided = false;
    bool canClick = true;
    bool isLeftCard = false;

    /// Raised with `index` when a choice is let go on the target of its number.
    Event<int> onDinoInPlace;
    /// Raised when a choice was let go anywhere else.
    Event<> onDinoWrong;

    /// Shows a picture and takes its name and number.
    void setPicture(const std::string& name);
    /// Makes the present place and scale its rest, and lets it take part.
    void setInitPosition();
    void ActivateCard() { collider->setEnabled(true); }
    void DeactivateCard() { collider->setEnabled(false); }

    void created() override { DeactivateCard(); }
    void triggerBegan(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    void arrivedHome() override;
    Sequence BackToInit();
    void makePuff();
};

}  // namespace playnest::cards_match
