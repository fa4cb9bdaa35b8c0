#pragma once

#include "engine/Engine.h"

namespace playnest::washing {

/// One card of the pack: a picture on a paper that can be soaked away.
class WashingSticler : public Component {
public:
    Ref<Sprite> StickerBase, StickerGraphics;
    std::vector<std::string> possibleSprites;
    bool hasFinished = false;
    Event<WashingSticler&> onSelected;

    void start() override;
    void released() override { onSelected(*this); }

    void Activate() { get<Collider>()->setEnabled(true); }
    void FadeOut();
    /// Soaks the paper for one step, and returns how much of it has gone.
    float reduceAlpha();
};

/// The pack, which opens at a press and spreads its cards for the child to choose one.
class WashingStickerWrap : public Component {
public:
    /// Holds the cards.
    Ref<Object> StickerWrap;
    Ref<Graphic> Overlay;
    std::vector<Ref<WashingSticler>> StickerCards;
    std::vector<Vec2> StickerPositions;
    Ref<AudioSource> audioSource;
    Event<WashingSticler&> OnWashingStickerSelected;

    void start() override { StickerWrap->setActive(false); }
    void pressed() override;

    void PlayAppearSound() { audioSource->playOneShot("washing/pack-appear"); }
    /// Called by the pack's animation.
    void SpreadCards();

private:
    void OnStickerSelected(WashingSticler& selected);
};

}  // namespace playnest::washing
