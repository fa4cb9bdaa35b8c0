#pragma once

#include "engine/Engine.h"

namespace playnest::dino_math {

/// How the rows of a group stand: a group to count goes down from its top, the first of a sum rises from the plus
/// sign, and the second goes down from it.
enum class RowLayout { Counting, FirstAddend, SecondAddend };

inline constexpr int kRowLength = 5;

/// One row of up to five pictures on the interface, which pop in and out one after another.
class DinoMathSegment : public Component {
public:
    /// The places of its pictures, left to right.
    std::vector<Ref<Sprite>> Points;
    int objectCount = 0;
    /// From one spot to the next, and the most that a picture may cover, in pixels.
    float pitch = 0;
    Vec2 room{0};
    /// What each picture grows to, in the order of shown(): as large as the room lets it be, keeping its shape.
    std::vector<Vec2> targetScales;
    Ref<AudioSource> audioSource;
    /// Plays as each picture appears.
    std::string ItemShowSnd;

    /// Shows the first `count` pictures, in the spots from the left or, if `shuffleSpots`, in any of them.
    void fill(int count, const std::vector<std::string>& pictures, bool shuffleSpots);
    void show(float delay);
    void hide(float delay);
    /// Makes each picture that has come hop in turn, from the left, beginning after `delay`. Returns when the hop of
    /// the next picture after its last would begin.
    float cheer(float delay);
    /// The pictures that it shows, from the left.
    std::vector<Ref<Sprite>> shown() const;

private:
    std::vector<Ref<Sprite>> used_;
    std::vector<float> restingHeights_;
};

/// A group of pictures in rows of five.
class DinoMathCompositeSegment : public Component {
public:
    std::vector<Ref<DinoMathSegment>> Segments;
    /// Pictures per row.
    std::vector<int> values;
    Template SegmentPrefab;
    /// From one row to the next, and from one picture to the next in a row, in pixels.
    float rowPitch = 0;
    float columnPitch = 0;
    /// The most that a picture may cover.
    Vec2 pictureRoom{0};

    /// `pictures` is shuffled first. A group to count also shuffles the order of its rows and the spots of short ones.
    void populate(int count, std::vector<std::string>& pictures, RowLayout layout);
    void show(float delay);
    void hide(float delay);
    /// The height of its rows together.
    float height() const { return rowPitch * static_cast<float>(values.size()); }
    int count() const;
};

/// Two groups with a sign between them.
class DinoMathOperationSegment : public Component {
public:
    Ref<DinoMathCompositeSegment> SegmentA, SegmentB;
    Ref<Object> operation;
    Vec2 signScale{1};

    void show();
    void hide();
};

/// Rows of 5, and the rest last: 12 gives 5, 5, 2.
std::vector<int> rowSizes(int count);

}  // namespace playnest::dino_math
