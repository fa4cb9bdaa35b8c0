#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::color_rings {

/// One of the mascot's looks: a face and what it does with it.
struct DinoLook {
    DinoFace face;
    DinoClip gesture;
};

/// The mascot, which peeks up from below now and then, and jumps up with every new piece.
class ColorringsDino : public Component {
public:
    /// At least six; the fifth and sixth are for cheering.
    std::vector<DinoLook> dinoSprites;
    Ref<Dino> dinoSprite;
    std::vector<std::string> dinoSounds;
    Ref<AudioSource> audioSource;
    /// Where it rests, out of sight.
    float startY = 0;
    bool dinoIsActive = false;
    /// Height over width of the screen.
    float aspect = 0;

    void created() override;
    void start() override;

    void MoveUp();
    void MoveDown();
    void DinoWin();

private:
    void wear(const DinoLook& look);
};

class GameController_Rings;

/// A hatchling that floats in a swimming ring on the pond of a tall screen, bobbing, and watches the piece.
class PondHatchling : public Component {
public:
    Ref<Dino> head;
    Ref<GameController_Rings> game;
    /// The board's middle, where it looks while no piece waits.
    Vec2 board{0, 0};

    void start() override;
    void update() override;

private:
    Sequence bob();
};

/// Shows, twice, how a piece goes up from its place to the board, and hides.
class ColorringsHand : public Component {
public:
    float aspect = 0;
    float initPosY = 0;

    /// How far it lowers itself as it starts, on a screen of that height over width.
    static float dropFor(float aspect);
    void start() override;

private:
    Sequence showTwice();
};

}  // namespace playnest::color_rings
