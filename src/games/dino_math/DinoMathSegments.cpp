/*
 * Builds the rows of pictures for a question and animates them in, out and in a cheering wave. A
 * group splits its count into rows and creates and fills a segment for each, leaving the pictures
 * active but transparent, shrunken, tilted and below their places until show() tweens them in. The
 * order set while filling ties each picture to its target scale and resting height, and the
 * animations run along it. A sum chains two groups, the second waiting for the sign.
 */
#include "games/dino_math/DinoMathSegments.h"

#include "kit/Shuffle.h"

namespace playnest::dino_math {
namespace {

constexpr float kStartScale = 0.1f;
constexpr float kStartTurn = -10;
/// Pictures rise into place from this far below.
constexpr float kStartDrop = 60;
constexpr float kPopSeconds = 0.5f;
constexpr float kPictureStep = 0.05f;
constexpr float kShrinkSeconds = 0.55f;
constexpr float kRowStep = 0.25f;
constexpr float kSignDelay = 0.75f;
constexpr float kSignSeconds = 0.5f;
constexpr float kShowVolume = 0.5f;
/// A right answer runs a wave of little hops along the pictures, as if counting them.
constexpr float kCheerHop = 26;
constexpr float kCheerSeconds = 0.35f;
constexpr float kCheerStep = 0.04f;

}  // namespace

// A multiple of five gets no empty last row: 10 gives 5, 5, and 0 gives no rows.
std::vector<int> rowSizes(int count) {
    std::vector<int> sizes(count / kRowLength, kRowLength);
    if (count % kRowLength > 0) sizes.push_back(count % kRowLength);
    return sizes;
}

// Needs `pitch` and `room` set beforehand, a `count` no larger than Points, and at least one name
// in `pictures`.
void DinoMathSegment::fill(int count, const std::vector<std::string>& pictures, bool shuffleSpots) {
    objectCount = count;
    for (int spot = 0; const Ref<Sprite>& picture : Points) {
        // Centres the spots on the row's origin: a pitch of 100 puts them at -200, -100, 0, 100
        // and 200.
        picture->setLocalPosition({(static_cast<float>(spot++) - (kRowLength - 1) / 2.0f) * pitch, 0});
        picture->setActive(false);
    }
    // Shuffles a copy, so that Points keeps its order from left to right.
    std::vector<Ref<Sprite>> spots = Points;
    if (shuffleSpots) ShuffleHelper::ShuffleGM(spots);
    used_.clear();
    for (int i = 0; i < count; ++i) {
        spots[i]->setActive(true);
        used_.push_back(spots[i]);
    }
    // From left to right, whichever spots were chosen.
    std::ranges::sort(used_, {}, [](const Ref<Sprite>& spot) { return spot->localPosition().x; });
    targetScales.clear();
    restingHeights_.clear();
    for (int i = 0; const Ref<Sprite>& picture : used_) {
        picture->setSprite(pictures[i++ % pictures.size()]).setColor(kWhite.withAlpha(0));
        // Each picture is as large as the room lets it be, with the middle of what it draws on its spot.
        const Rect drawn = picture->localBounds();
        // The tighter side decides, and 1 prevents enlarging: 200 by 100 in a room of 100 by 100
        // gives 0.5.
        const float scale = std::min({room.x / drawn.size().x, room.y / drawn.size().y, 1.0f});
        const Vec2 centre = drawn.centre() * scale;
        targetScales.emplace_back(scale);
        restingHeights_.push_back(-centre.y);
        picture->setScale(scale * kStartScale)
            .setLocalAngle(kStartTurn)
            .setLocalPosition({picture->localPosition().x - centre.x, -centre.y - kStartDrop});
    }
    // A short row that fills from the left stands in the middle.
    if (!shuffleSpots && count > 0) {
        // Three pictures fill spots -2, -1 and 0, so the row moves right by one pitch. The height
        // that populate() gave it is kept.
        setLocalPosition({pitch * static_cast<float>(kRowLength - count) / 2, localPosition().y});
    }
}

void DinoMathSegment::show(float delay) {
    for (std::size_t j = 0; j < used_.size(); ++j) {
        const Ref<Sprite>& picture = used_[j];
        const float start = delay + kPictureStep * static_cast<float>(j);
        tween(picture).rotateLocal(0, kPopSeconds).delay(start).ease(Ease::OutBack);
        tween(picture).moveLocalY(restingHeights_[j], kPopSeconds).delay(start).ease(Ease::OutBack);
        // Colour waits for the tween's start, so a delayed picture stays invisible until its turn.
        tween(picture).scale(targetScales[j], kPopSeconds).delay(start).ease(Ease::OutBack).onStart([this, picture] {
            picture->setColor(kWhite);
            audioSource->playOneShot(ItemShowSnd, kShowVolume);
        });
    }
}

void DinoMathSegment::hide(float delay) {
    for (int j = 0; const Ref<Sprite>& picture : used_) {
        tween(picture)
            .scale(0, kShrinkSeconds)
            .delay(delay + kPictureStep * static_cast<float>(j++))
            .ease(Ease::InBack);
    }
}

float DinoMathSegment::cheer(float delay) {
    for (const Ref<Sprite>& picture : used_) {
        // One still on its way in would be stopped short.
        if (!isTweening(picture)) tween(picture).punchPosition({0, kCheerHop}, kCheerSeconds, 1).delay(delay);
        // Advances past skipped pictures too, so the rest keep their time in the wave.
        delay += kCheerStep;
    }
    return delay;
}

std::vector<Ref<Sprite>> DinoMathSegment::shown() const {
    return used_;
}

// Call once per group, with its prefab and spacing set: rows are added to Segments without
// clearing it. Each row takes names from the front of the same shuffled list.
void DinoMathCompositeSegment::populate(int count, std::vector<std::string>& pictures, RowLayout layout) {
    ShuffleHelper::ShuffleSprite(pictures);
    values = rowSizes(count);
    const bool counting = layout == RowLayout::Counting;
    if (counting) ShuffleHelper::ShuffleInt(values);
    const float direction = layout == RowLayout::FirstAddend ? 1.0f : -1.0f;
    for (int i = 0; const int size : values) {
        auto& row = instantiate<DinoMathSegment>(SegmentPrefab, this);
        row.setLocalPosition({0, direction * rowPitch * static_cast<float>(i++)});
        row.pitch = columnPitch;
        row.room = pictureRoom;
        row.fill(size, pictures, counting && size < kRowLength);
        Segments.emplace_back(row);
    }
}

void DinoMathCompositeSegment::show(float delay) {
    // A full row's last picture starts after 0.2 seconds, just before the next row at 0.25.
    for (int i = 0; const Ref<DinoMathSegment>& row : Segments) row->show(delay + kRowStep * static_cast<float>(i++));
}

void DinoMathCompositeSegment::hide(float delay) {
    for (int i = 0; const Ref<DinoMathSegment>& row : Segments) row->hide(delay + kRowStep * static_cast<float>(i++));
}

int DinoMathCompositeSegment::count() const {
    int total = 0;
    for (const Ref<DinoMathSegment>& row : Segments) total += row->objectCount;
    return total;
}

void DinoMathOperationSegment::show() {
    SegmentA->show(0);
    // The sign finishes growing 1.25 seconds after the call, and only then does the second group
    // begin.
    tween(operation).scale(signScale, kSignSeconds).delay(kSignDelay).ease(Ease::OutBack).then([this] {
        SegmentB->show(0);
    });
}

void DinoMathOperationSegment::hide() {
    SegmentA->hide(0);
    SegmentB->hide(0);
    tween(operation).scale(0, kSignSeconds);
}

}  // namespace playnest::dino_math
