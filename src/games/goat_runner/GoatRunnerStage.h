#pragma once

#include "engine/Engine.h"
#include "kit/play/LevelText.h"

namespace playnest::goat_runner {

inline constexpr int kStageCount = 9;
inline constexpr int kLaneCount = 5;
/// The width of a lane, and the length of a row.
inline constexpr float xStepSize = 1.8f;
inline constexpr float nodeHeight = 1.26f;
inline constexpr float kOuterLaneX = 2 * xStepSize;

inline constexpr auto kGrassTag = "DinoRunnerGrass";
inline constexpr auto kStoneTag = "GoatRunnerStone";
inline constexpr auto kRampName = "JumpUp";
inline constexpr auto kFinishName = "GameFinish";

/// As written in a stage's file. All but water is grass; an arrow only shows the child which way to swipe.
enum class Cell : char {
    Water = '.',
    Shrub = '#',
    Stone = 'O',
    Ramp = 'R',
    ArrowLeft = '<',
    ArrowRight = '>',
    ArrowUp = '^',
};

/// A course of five lanes. Lane 0 is on the left, and the runner starts on row 0 of the middle lane.
class GoatRunnerStage : public Component {
public:
    int levelSpeed = 3;

    /// Takes a line "levelSpeed N" and then the rows as they are seen, the last one first. A bad line is an error.
    void read(const std::string& text);
    /// Units a second.
    float getLevelSpeed() const { return levelSpeed * 0.66f; }

    int rowCount() const { return grid_.rows(); }
    /// Water outside the course.
    Cell cell(int lane, int row) const;
    Cell cellAt(Vec2 point) const;
    static Vec2 centreOf(int lane, int row) { return {lane * xStepSize - kOuterLaneX, row * nodeHeight}; }

    /// Clears the shrubs from the cells that hold something else.
    void start() override;

private:
    TextGrid grid_;
};

/// A tile of grass, whose shrub is eaten in passing.
class GoatRunnerGrassNode : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> Shrub;

    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider&) override { animator->frozen = true; }

private:
    bool eaten_ = false;
};

class GoatRunnerStone : public Component {
public:
    Ref<Object> effect;
    Ref<Animator> animator;

    void playEffect();
};

/// Stands at the near end of a strip, and fills it with tiles of grass.
class GoarRunnerShrubBase : public Component {
public:
    std::vector<Template> BasePrefabs;
    int rows = 0;

    void created() override;
};

}  // namespace playnest::goat_runner
