#pragma once

#include <array>

#include "games/dress_up/DressUpClothes.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::dress_up {

/// On a squarer screen the garments move up and the dinosaurs down by this much.
inline constexpr float kSquarerShift = 0.5f;

/// One half of the room: a dinosaur and the garment that waits for it.
struct Fitting {
    /// One for each kind of dinosaur.
    std::array<Template, 2> dinoPrefab;
    Ref<Object> dinoSpot, clothesSpot;
    Ref<DressUpClothes> clothes;
    /// Where the dinosaur waits beside the screen.
    float offstageX = 0;
    float rightVolume = 1;

    Ref<DressUpDino> dino;
    /// This turn's garment is on.
    bool completed = false;
};

/// A small and a big dinosaur are dressed, one pair of garments after the other.
class DressUpGame : public GameFrame {
public:
    Fitting small, big;
    std::string appearing, rightSound, entranceSound;
    std::vector<std::string> dinoSounds;
    /// Shows the first drag, until a garment is picked up.
    Ref<HintHand> Hand;

    int dinoType = 0;
    /// The order of the garments, and this turn's place in it.
    std::vector<int> dinoIndexes;
    int dinoIndex = 0;
    int maxClothes = 0;

    void created() override;
    void start() override;
    void update() override;
    /// Brings the dinosaurs in, and begins the first turn.
    void StartGame();

private:
    std::array<Fitting*, 2> fittings() { return {&small, &big}; }
    void listenTo(Fitting& fitting);
    void putClothesBack();
    void loadClothes();
    void showHand();
    void onRightClothes(Fitting& fitting, const std::string& name);
    void nextClothes();
    Sequence WaitBeforeDinoSound();
    Sequence WaitBeforeNext();
    Sequence ShowEndPanel();
};

/// Fades the dividing line in, and then starts the game.
class DressUpBackgrond : public Component {
public:
    Ref<Sprite> splitLine;
    Ref<DressUpGame> controller;

    void created() override { splitLine->color = kWhite.withAlpha(0); }
    void start() override;
};

}  // namespace playnest::dress_up
