#include "games/dive/DiveScenery.h"

#include "games/dive/DivePlayer.h"

namespace playnest::dive {
namespace {

/// How far the water's surface stands above the middle of the view: a little over the highest that the dinosaur swims
/// while the camera is as high as it goes. It stays there, so that the sky is always overhead.
constexpr float kSurfaceOverView = DinoDivePlayer::kHighestY + 1.15f - DinoDiveCamera::kHighestY;

constexpr float kShadowNearest = 1;
constexpr float kShadowFarthest = 3;
constexpr float kShadowLag = 0.1f;
constexpr float kSandStirredFrom = 0.4f;
constexpr float kSandPerSecond = 100;

constexpr float kRayFadeSeconds = 2;

}  // namespace

float waterline() {
    return mainCamera().view().centre().y + kSurfaceOverView;
}

void DinoDiveCamera::lateUpdate() {
    const float height = std::clamp(Player->y(), kLowestY, kHighestY);
    // Lifted first, so that the scenery's layers follow the camera from where the seabed now is.
    for (const auto& [lifted, homeY] : seabed_) {
        lifted->setPosition({lifted->x(), homeY + (height - kLowestY) * kSeabedLift});
    }
    setPosition({Player->x() + kLead + offX, height});
}

void DinoDiveGround::lateUpdate() {
    PlayerShadow->setPosition({Player->x() - kShadowLag, PlayerShadow->y()});
    const float distance =
        std::clamp(glm::distance(Player->position(), PlayerShadow->position()), kShadowNearest, kShadowFarthest);
    PlayerShadow->setScale(distance);
    const float darkness = std::min(1.0f, 1 / distance);
    ShadowSprite->color = Color{1, 1, 1, darkness};
    ShadowEffect->style.rate = std::max(darkness - kSandStirredFrom, 0.0f) * kSandPerSecond;
}

void DinoDiveRays::start() {
    sp->color.a = 0;
    setScale({rng::real(1, 2), scale().y});
    run(shine());
}

Sequence DinoDiveRays::shine() {
    while (true) {
        co_await seconds(rng::real(1, 3));
        setPosition({mainCamera().x() + rng::real(1, 6), y()});
        co_await tween(sp).fade(1, kRayFadeSeconds);
        co_await tween(sp).fade(0, kRayFadeSeconds);
    }
}

}  // namespace playnest::dive
