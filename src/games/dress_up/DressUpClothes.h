#pragma once

#include <string>
#include <vector>

#include "kit/cast/Dino.h"
#include "kit/play/Draggable.h"

namespace playnest::dress_up {

/// A garment's place on a dinosaur: a dark, pulsing silhouette that takes on its colours once the garment is on.
class DressUpClothesScript : public Component {
public:
    bool isPulsing = false;
    Vec2 initScale{1};

    void created() override { initScale = scale(); }
    void ActivatePulse();
    void DeactivatePulse() { isPulsing = false; }

private:
    Sequence Pulse();
};

/// A dinosaur of either size, with its silhouettes.
class DressUpDino : public Component {
public:
    explicit DressUpDino(std::string clothesTag) : clothesTag_(std::move(clothesTag)) {}

    Ref<Dino> figure;
    std::vector<Ref<Object>> clothes;

    void created() override;
    /// Shows the silhouette of that name, and lets it be hit.
    void ActivateClothes(const std::string& clothesName);
    /// Wears the garment of that name.
    void activateRightClothes(const std::string& name);
    Object& silhouette(const std::string& name) const;

private:
    std::string clothesTag_;
};

/// The garment that waits for one of the dinosaurs. It takes a new picture and name in every turn.
class DressUpClothes : public Draggable {
public:
    /// The garments' names: for kind 1, and for kind 0.
    std::vector<std::string> clothesTypes1, clothesTypes2;
    Template effect;
    std::string wrongSound, pickUpSound;
    Ref<AudioSource> audioSource;
    Ref<Sprite> picture;

    std::string clothesName;
    /// The silhouette that it has hit and still touches.
    Ref<Object> collidedObj;
    /// A contact that begins farther than this from the silhouette's centre is no hit.
    float hitDistance = 2;

    Event<std::string> onRightClothes;
    Event<> onPickedUp, onMissed;

    /// Shows a garment of a kind of dinosaur where it stands, and returns its name.
    const std::string& SetClothes(int clothesIndex, int mainIndex);

    void created() override { setActive(false); }
    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    Sequence BackToInit();
    void goBackToInit();
};

}  // namespace playnest::dress_up
