/*
 * Runs the soft ball: a middle body with a ring of bones around it, drawn as one smooth outline
 * with a face. Springs, vortices and bubbles act on it through ApplyImpulse, moveTo and
 * ActivateBubble, which change every body alike so that the ball keeps its shape. Each frame
 * lateUpdate reads where the bodies are, measures the rim, rebuilds the outlines of skin and face,
 * and picks the mood to show. The timed parts, blinking, flashed moods and the bubble's end, only
 * set state for it or change the bodies.
 */
#include "games/squeze/SquezePlayer.h"

#include <glm/gtc/constants.hpp>

namespace playnest::squeze {
namespace {

/// Points round the drawn outline: enough that its curve never shows a corner.
constexpr int kOutlinePoints = 32;
/// The ball opens its eyes wide above this speed.
constexpr float kWowSpeed = 7;
constexpr float kBlinkSeconds = 0.12f;
constexpr float kLeastBetweenBlinks = 2;
constexpr float kMostBetweenBlinks = 4.5f;
constexpr float kBubbleGrowX = 0.5f;
constexpr float kBubbleGrowY = 0.75f;

/// An angle brought within a turn from 0, in radians.
float wrapped(float radians) {
    return radians - glm::two_pi<float>() * std::floor(radians / glm::two_pi<float>());
}

const char* faceOf(Mood mood) {
    switch (mood) {
        case Mood::Calm: return "squeze/face";
        case Mood::Blink: return "squeze/face-blink";
        case Mood::Wow: return "squeze/face-wow";
        case Mood::Joy: return "squeze/face-joy";
        case Mood::Sad: return "squeze/face-sad";
    }
    return "squeze/face";
}

}  // namespace

void SquezePlayer::created() {
    for (const Ref<Body>& bone : AllBones) {
        // Notes the direction of each bone while the ring is still unturned; turn() measures the
        // roll against these, so they must keep the order of AllBones.
        const Vec2 out = bone->position() - MainWeight->position();
        restAngles_.push_back(std::atan2(out.y, out.x));
    }
    BubbleGraphics->setActive(false);
}

void SquezePlayer::start() {
    run("blink", blink());
}

Sequence SquezePlayer::blink() {
    while (true) {
        // The eyes stay open for 2 to 4.5 seconds at random. The loop only sets a flag, and
        // lateUpdate decides whether the blink shows.
        co_await seconds(rng::real(kLeastBetweenBlinks, kMostBetweenBlinks));
        blinking_ = true;
        co_await seconds(kBlinkSeconds);
        blinking_ = false;
    }
}

void SquezePlayer::forEachBody(const std::function<void(Body&)>& change) {
    change(*MainWeight);
    for (const Ref<Body>& bone : AllBones) change(*bone);
}

void SquezePlayer::ApplyImpulse(Vec2 impulse) {
    forEachBody([impulse](Body& body) {
        // Clearing the speed first makes a throw equally strong however fast the ball came in.
        // Each body gets the full impulse, not a share of it.
        body.velocity = {0, 0};
        body.addImpulse(impulse);
    });
}

void SquezePlayer::moveTo(Vec2 point) {
    // One offset, measured from the middle, moves all the bodies, so a squeezed ball arrives just
    // as squeezed. Speeds are left alone, and the ball goes on as it was moving.
    const Vec2 offset = point - MainWeight->position();
    forEachBody([offset](Body& body) { body.object().moveBy(offset); });
}

void SquezePlayer::ActivateBubble() {
    BubbleGraphics->setActive(true);
    forEachBody([](Body& body) {
        body.velocity = {0, 0};
        body.gravityScale = kFloatGravity;
    });
    // Width and height grow over different times, 0.5 and 0.75 seconds, which makes the bubble
    // wobble as it forms.
    tween(BubbleGraphics).scaleX(kBubbleScale, kBubbleGrowX).ease(Ease::OutElastic);
    tween(BubbleGraphics).scaleY(kBubbleScale, kBubbleGrowY).ease(Ease::OutElastic);
    MainWeight->addTorque(rng::real(-kLargestTorque, kLargestTorque));
    // Each bubble has its float; the first to end brings the ball down.
    run("DisbaleBubble", DisbaleBubble());
}

Sequence SquezePlayer::DisbaleBubble() {
    co_await seconds(kFloatSeconds);
    BubbleGraphics->setActive(false);
    // Back to 1, so that the next bubble has room to grow again.
    BubbleGraphics->setScale(1);
    forEachBody([](Body& body) {
        // The ball drops from rest and doesn't carry on with the speed of its float.
        body.velocity = {0, 0};
        body.gravityScale = 1;
    });
}

void SquezePlayer::setMood(Mood mood) {
    // Calm ends a held mood and lets flashes, speed and blinks show again.
    heldMood_ = mood == Mood::Calm ? std::nullopt : std::optional(mood);
}

void SquezePlayer::flashMood(Mood mood, float seconds) {
    flashedMood_ = mood;
    // Without this the timer of an earlier flash would end a later one: of two one-second flashes
    // begun at 0 and 0.8, the second would vanish at 1.0 and not at 1.8.
    stop("flash");
    after(
        seconds, [this] { flashedMood_.reset(); }, "flash");
}

void SquezePlayer::showMood(Mood mood) {
    face->setSprite(faceOf(mood));
}

void SquezePlayer::measureRim() {
    const Vec2 hub = MainWeight->position();
    rimReach_.resize(AllBones.size());
    rimAngle_.resize(AllBones.size());
    for (std::size_t k = 0; k < AllBones.size(); ++k) {
        const Vec2 out = AllBones[k]->position() - hub;
        // The bone's radius is added because the outline runs round the outside of the bones, not
        // through their middles.
        rimReach_[k] = glm::length(out) + boneRadius;
        rimAngle_[k] = std::atan2(out.y, out.x);
    }
}

float SquezePlayer::reachAt(float radians) const {
    // Finds the two neighbouring bones between which the direction lies and blends their reaches.
    // This needs measureRim to have run this frame, and the bones to be listed by growing angle
    // round the ring.
    const int count = static_cast<int>(rimReach_.size());
    const std::vector<float>& reach = rimReach_;
    const std::vector<float>& angle = rimAngle_;
    // Between two neighbours the outline bends round the middle, through the bones on either side, so that it
    // stays a smooth curve however the ring is squeezed.
    for (int k = 0; k < count; ++k) {
        const int next = (k + 1) % count;
        // Wrapping lets the pair that straddles the jump from pi to -pi work like the others.
        const float span = wrapped(angle[next] - angle[k]);
        const float along = wrapped(radians - angle[k]);
        // Two bones at the same angle have a span of 0 and are passed over, which also keeps the
        // division below from being by zero.
        if (span <= 0 || along < 0 || along > span) continue;
        const float t = along / span;
        const float before = reach[(k + count - 1) % count], from = reach[k], to = reach[next],
                    after = reach[(next + 1) % count];
        // A Catmull-Rom curve: it gives `from` at t = 0 and `to` at t = 1. With reaches of 0.3,
        // 0.5, 0.5 and 0.3 it gives 0.525 halfway, a soft bulge between the two middle bones.
        const float curve = 0.5f * (2 * from + (to - before) * t + (2 * before - 5 * from + 4 * to - after) * t * t +
                                    (3 * from - before - 3 * to + after) * t * t * t);
        // The curve can dip below the reaches that it joins, so it is held to at least one bone's
        // radius.
        return std::max(curve, boneRadius);
    }
    // Reached when no pair holds the direction, as with an empty ring; the outline is then a plain
    // circle.
    return kRadius;
}

float SquezePlayer::turn() const {
    const Vec2 hub = MainWeight->position();
    Vec2 sum{0};
    for (std::size_t k = 0; k < AllBones.size(); ++k) {
        const Vec2 out = AllBones[k]->position() - hub;
        const float turned = std::atan2(out.y, out.x) - restAngles_[k];
        // Adding unit vectors averages the angles without trouble at the wrap: bones turned by 179
        // and -179 degrees average to 180, where a plain mean would give 0.
        sum += Vec2(std::cos(turned), std::sin(turned));
    }
    return std::atan2(sum.y, sum.x);
}

void SquezePlayer::lateUpdate() {
    const Vec2 hub = MainWeight->position();
    const float turned = turn();
    measureRim();
    skin->hub = face->hub = hub;
    skin->ring.clear();
    face->ring.clear();
    for (int j = 0; j < kOutlinePoints; ++j) {
        const float upright = glm::two_pi<float>() * static_cast<float>(j) / kOutlinePoints;
        skin->ring.push_back(hub + reachAt(upright) * Vec2(std::cos(upright), std::sin(upright)));
        // The skin's points always start from the same direction, while the face's start from the
        // ball's turn. Both trace the same rim, but only the face rolls with the ball.
        const float rolled = upright + turned;
        face->ring.push_back(hub + reachAt(rolled) * Vec2(std::cos(rolled), std::sin(rolled)));
    }
    BubbleGraphics->setPosition(hub);

    Mood mood = blinking_ ? Mood::Blink : Mood::Calm;
    if (glm::length(speed()) > kWowSpeed) mood = Mood::Wow;
    // A held mood beats a flashed one, which beats the wide eyes of a fast ball, which beat a
    // blink.
    showMood(heldMood_.value_or(flashedMood_.value_or(mood)));
}

}  // namespace playnest::squeze
