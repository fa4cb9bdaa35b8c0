/*
 * Plays a pointing-hand gesture in a loop. The gesture methods all end in dragAlong(), which
 * reduces them to a path and a press time and starts afresh. From then on update() advances time_,
 * and show() works out the position, height, opacity and ring from that one clock, so no picture
 * depends on the frame before it.
 */
#include "kit/ui/HintHand.h"

namespace playnest {
namespace {

// One showing: the hand comes down, stays down for the gesture, and lifts.
constexpr float kLowerSeconds = 0.35f;
constexpr float kLiftSeconds = 0.45f;
constexpr float kTapSeconds = 0.2f;
constexpr float kRubSeconds = 1.6f;
constexpr float kRingSeconds = 0.6f;
constexpr float kFadeSeconds = 0.2f;

constexpr Vec2 kHoverPixels{26, -34};
constexpr float kHoverScale = 1.12f;

}  // namespace

HintHand& HintHand::tap(Vec2 at) {
    return hold(at, kTapSeconds);
}

HintHand& HintHand::hold(Vec2 at, float seconds) {
    return dragAlong({at}, seconds);
}

HintHand& HintHand::drag(Vec2 from, Vec2 to, float seconds) {
    return dragAlong({from, to}, seconds);
}

HintHand& HintHand::rub(Vec2 from, Vec2 to) {
    // Four legs share the 1.6 seconds. The path ends where it began, so show() does not fade the
    // hand between repeats.
    return dragAlong({from, to, from, to, from}, kRubSeconds);
}

HintHand& HintHand::dragAlong(std::vector<Vec2> points, float seconds) {
    // show() and pointAt() read the ends of the path, so it must hold at least one point.
    if (points.empty()) points.push_back(localPosition());
    setLocalPosition(points.front());
    // The object has already moved to the first point, so the path starts at zero: (100, 50) to
    // (300, 50) is stored as (0, 0) to (200, 0).
    for (Vec2& point : points) point -= localPosition();
    path_ = std::move(points);
    // show() divides by the press time, so a zero or negative one is raised to a frame.
    pressSeconds_ = std::max(seconds, kFrameSeconds);
    rewind();
    return *this;
}

bool HintHand::pressing() const {
    return time_ >= kLowerSeconds && time_ < kLowerSeconds + pressSeconds_;
}

void HintHand::update() {
    time_ += kFrameSeconds;
    // A tap takes 0.35 + 0.2 + 0.45 = 1 second before it repeats.
    if (time_ >= kLowerSeconds + pressSeconds_ + kLiftSeconds) {
        rewind();
    } else {
        show();
    }
}

void HintHand::rewind() {
    time_ = 0;
    show();
    // Raised last, so that a listener finds the hand already back at its start.
    onRepeat();
}

void HintHand::show() {
    const float sincePress = time_ - kLowerSeconds;
    const float sinceLift = sincePress - pressSeconds_;
    // 1 is hovering and 0 is touching. The first formula serves the lift; the second lowers the
    // hand and then stays at 0 for the whole press.
    const float height = sinceLift > 0 ? eased(Ease::OutQuad, clamp01(sinceLift / kLiftSeconds))
                                       : 1 - eased(Ease::InQuad, clamp01(time_ / kLowerSeconds));
    // Clamping keeps the tip at the first point while the hand comes down and at the last while it
    // lifts.
    tip_->setLocalPosition(pointAt(eased(Ease::InOutSine, clamp01(sincePress / pressSeconds_))));
    hand_->setSprite(pressing() ? "ui/hand-pressed" : "ui/hand");
    hand_->setLocalPosition(kHoverPixels * height / (isOnCanvas(*this) ? 1 : kPixelsPerUnit));
    hand_->setScale(blend(1.0f, kHoverScale, height));

    // A hand that ends away from its start fades, to hide the jump back.
    const bool jumpsBack = path_.back() != path_.front();
    // The smaller of the time since the start and the time left until the repeat sets the fade:
    // 0.1 seconds from either end gives an opacity of 0.5.
    tip_->setOpacity(jumpsBack ? clamp01(std::min(time_, kLiftSeconds - sinceLift) / kFadeSeconds) : 1);
    showRing();
}

/// Rings spread from the fingertip for as long as it is down, and the last one runs out.
void HintHand::showRing() {
    const float sincePress = time_ - kLowerSeconds;
    const float age = std::fmod(std::max(sincePress, 0.0f), kRingSeconds);
    const float share = age / kRingSeconds;
    const float untilRepeat = pressSeconds_ + kLiftSeconds - sincePress;
    // sincePress - age is the moment this ring began. A ring begun during the press may finish
    // after it, but none begins later: a tap of 0.2 seconds shows just the ring from 0.
    ring_->setEnabled(sincePress >= 0 && sincePress - age < pressSeconds_);
    ring_->setScale(blend(0.3f, 1.15f, eased(Ease::OutCubic, share)));
    // The second factor fades a ring that the repeat would cut off. With a press of 0.7 seconds,
    // the ring begun at 0.6 would last until 1.2, but the repeat comes at 1.15.
    ring_->color.a = (1 - share * share) * clamp01(untilRepeat / kFadeSeconds);
}

// Turns the share into a length and walks the legs until it is used up, so the speed does not
// depend on how the points are spaced. With legs of 100 and 50, a share of 0.5 lies 75 along the
// first. A share of 1, or a path of one point, falls through to the last point.
Vec2 HintHand::pointAt(float share) const {
    float left = 0;
    for (std::size_t i = 1; i < path_.size(); ++i) left += share * glm::distance(path_[i - 1], path_[i]);
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const float leg = glm::distance(path_[i - 1], path_[i]);
        if (left < leg) return moveTowards(path_[i - 1], path_[i], left);
        left -= leg;
    }
    return path_.back();
}

HintHand& addHintHand(NodeArg parent, Vec2 at, float scale, int order) {
    Object& object = parent->addChild("HintHand");
    object.add<SortGroup>(order);
    HintHand& hint = object.add<HintHand>();
    hint.tip_ = object.addChild("Fingertip").setScale(scale);
    hint.ring_ = hint.tip_->addSprite("ui/tap-ring");
    hint.hand_ = hint.tip_->addSprite("ui/hand", {0, 0}, 1);
    // The tip, ring and hand must be set before this, as tap() draws the first frame at once.
    return hint.tap(at);
}

}  // namespace playnest
