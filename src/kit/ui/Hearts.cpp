/*
 * Lays out a plate with one heart sprite per life and repaints it as lives change. addHeartRow()
 * builds the plate, stores the hearts and sets shown_; show() then compares the new number with
 * shown_ to find the hearts just lost. For those it adds a temporary falling copy, while the
 * stored sprite stays in the row as an empty heart.
 */
#include "kit/ui/Hearts.h"

#include "kit/Palette.h"

namespace playnest {
namespace {

constexpr float kHeartScale = 0.7f;
constexpr float kHeartStep = 115;
constexpr float kPlateMargin = 30;
constexpr float kPlateHeight = 120;

constexpr float kSwollenScale = 1.25f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kFallSeconds = 0.6f;
constexpr float kFallDepth = 260;
constexpr float kFallTurn = -50;

/// Unscaled, so that it does not hang in the air behind a panel.
void dropHeart(Object& row, Vec2 from) {
    Sprite& heart = row.addSprite("ui/heart", from);
    heart.setScale(kHeartScale);
    // The fall waits out the swell, so the copy lives 0.25 + 0.6 = 0.85 seconds and is destroyed
    // when its fade ends.
    const auto falling = [](Tween step) { return step.delay(kSwellSeconds).ease(Ease::InQuad).unscaled(); };
    tween(heart).scale(kSwollenScale, kSwellSeconds).ease(Ease::OutBack).unscaled();
    falling(tween(heart).moveLocalY(from.y - kFallDepth, kFallSeconds));
    falling(tween(heart).rotateBy(kFallTurn, kFallSeconds));
    falling(tween(heart).opacity(0, kFallSeconds)).then([&heart] { heart.object().destroy(); });
}

// Offsets run left from the plate's right end. With 3 lives, index 2 sits at -30 - 0.5 * 115 =
// -87.5 and index 0 at -317.5, on a plate 405 wide.
Vec2 placeOf(int index, int count) {
    return {-kPlateMargin - (count - index - 0.5f) * kHeartStep, 0};
}

}  // namespace

void HeartRow::show(int lives) {
    const int count = static_cast<int>(hearts_.size());
    for (int index = 0; index < count; ++index) {
        hearts_[index]->setSprite(index < lives ? "ui/heart" : "ui/heart-empty");
        // shown_ still holds the previous number here, so going from 3 lives to 1 drops indices 1
        // and 2, and gaining lives drops nothing.
        if (index >= lives && index < shown_) dropHeart(object(), placeOf(index, count));
    }
    shown_ = std::clamp(lives, 0, count);
}

HeartRow& addHeartRow(NodeArg parent, int lives, Vec2 rightEnd, float scale) {
    Object& object = parent->addChild("Lives", rightEnd);
    object.setScale(scale);
    const float width = lives * kHeartStep + 2 * kPlateMargin;
    object.addSprite("ui/pill", {-width / 2, 0}).setSkin(palette::cream).setSize({width, kPlateHeight});
    auto& row = object.add<HeartRow>();
    for (int index = 0; index < lives; ++index) {
        row.hearts_.emplace_back(object.addSprite("ui/heart", placeOf(index, lives)))->setScale(kHeartScale);
    }
    row.shown_ = lives;
    return row;
}

}  // namespace playnest
