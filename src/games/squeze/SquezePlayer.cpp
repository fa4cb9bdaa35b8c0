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

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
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
        body.velocity = {0, 0};
        body.addImpulse(impulse);
    });
}

void SquezePlayer::moveTo(Vec2 point) {
    const Vec2 offset = point - MainWeight->position();
    forEachBody([offset](Body& body) { body.object().moveBy(offset); });
}

void SquezePlayer::ActivateBubble() {
    BubbleGraphics->setActive(true);
    forEachBody([](Body& body) {
        body.velocity = {0, 0};
        body.gravityScale = kFloatGravity;
    });
    tween(BubbleGraphics).scaleX(kBubbleScale, kBubbleGrowX).ease(Ease::OutElastic);
    tween(BubbleGraphics).scaleY(kBubbleScale, kBubbleGrowY).ease(Ease::OutElastic);
    MainWeight->addTorque(rng::real(-kLargestTorque, kLargestTorque));
    // Each bubble has its float; the first to end brings the ball down.
    run("DisbaleBubble", DisbaleBubble());
}

Sequence SquezePlayer::DisbaleBubble() {
    co_await seconds(kFloatSeconds);
    BubbleGraphics->setActive(false);
    BubbleGraphics->setScale(1);
    forEachBody([](Body& body) {
        body.velocity = {0, 0};
        body.gravityScale = 1;
    });
}

void SquezePlayer::setMood(Mood mood) {
    heldMood_ = mood == Mood::Calm ? std::nullopt : std::optional(mood);
}

void SquezePlayer::showMood(Mood mood) {
    face->setSprite(faceOf(mood));
}

float SquezePlayer::reachAt(float radians) const {
    const Vec2 hub = MainWeight->position();
    const Vec2 along{std::cos(radians), std::sin(radians)};
    // The outside of each bone, out from the middle.
    std::vector<Vec2> rim;
    for (const Ref<Body>& bone : AllBones) {
        const Vec2 out = bone->position() - hub;
        const float length = glm::length(out);
        rim.push_back(length > 0 ? out * ((length + boneRadius) / length) : out);
    }
    for (std::size_t k = 0; k < rim.size(); ++k) {
        const Vec2 from = rim[k], edge = rim[(k + 1) % rim.size()] - from;
        const float facing = cross(along, edge);
        if (std::abs(facing) < 1e-6f) continue;
        const float reach = cross(from, edge) / facing;
        const float share = cross(from, along) / facing;
        if (reach > 0 && share >= 0 && share <= 1) return reach;
    }
    return kRadius;
}

float SquezePlayer::turn() const {
    const Vec2 hub = MainWeight->position();
    Vec2 sum{0};
    for (std::size_t k = 0; k < AllBones.size(); ++k) {
        const Vec2 out = AllBones[k]->position() - hub;
        const float turned = std::atan2(out.y, out.x) - restAngles_[k];
        sum += Vec2(std::cos(turned), std::sin(turned));
    }
    return std::atan2(sum.y, sum.x);
}

void SquezePlayer::lateUpdate() {
    const Vec2 hub = MainWeight->position();
    const float turned = turn();
    skin->hub = face->hub = hub;
    skin->ring.clear();
    face->ring.clear();
    for (int j = 0; j < kOutlinePoints; ++j) {
        const float upright = glm::two_pi<float>() * static_cast<float>(j) / kOutlinePoints;
        skin->ring.push_back(hub + reachAt(upright) * Vec2(std::cos(upright), std::sin(upright)));
        const float rolled = upright + turned;
        face->ring.push_back(hub + reachAt(rolled) * Vec2(std::cos(rolled), std::sin(rolled)));
    }
    BubbleGraphics->setPosition(hub);

    Mood mood = blinking_ ? Mood::Blink : Mood::Calm;
    if (glm::length(speed()) > kWowSpeed) mood = Mood::Wow;
    showMood(heldMood_.value_or(mood));
}

}  // namespace playnest::squeze
