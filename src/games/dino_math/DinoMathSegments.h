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
    /// What the pictures grow to.
    Vec2 targetScale{1};
    Ref<AudioSource> audioSource;
    /// Plays as each picture appears.
    std::string ItemShowSnd;

    /// Shows the first `count` pictures, in the spots from the left or, if `shuffleSpots`, in any of them.
    void fill(int count, const std::vector<std::string>& pictures, bool shuffleSpots);
    void show(float delay);
    void hide(float delay);
    /// The pictures that it shows, from the left.
    std::vector<Ref<Sprite>> shown() const;

private:
    std::vector<Ref<Sprite>> used_;
};

/// A group of pictures in rows of five.
class DinoMathCompositeSegment : public Component {
public:
    std::vector<Ref<DinoMathSegment>> Segments;
    /// Pictures per row.
    std::vector<int> values;
    Template SegmentPrefab;
    /// From one row to the next, in pixels.
    float rowPitch = 0;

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
