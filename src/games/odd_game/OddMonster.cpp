#include "games/odd_game/OddMonster.h"

#include "kit/effects/Effects.h"

namespace playnest::odd_game {
namespace {

constexpr float kLeastStartAngle = 45;
constexpr float kMostStartAngle = 90;
constexpr float kShowSeconds = 0.5f;

constexpr float kRightSeconds = 0.5f;
constexpr float kRightGrowth = 1.3f;
/// The found monster cheers this long before the stage moves on.
constexpr float kCelebrationSeconds = 1.5f;

constexpr float kShakeAngle = 10;
constexpr float kShakeLeg = 0.2f;
constexpr float kShakeSettle = 0.1f;

constexpr float kHideSeconds = 0.5f;
constexpr float kHideDrop = 0.5f;
constexpr int kLeastHideAngle = 30;
constexpr int kMostHideAngle = 70;
constexpr float kBurstScale = 0.8f;

/// Below the mouth, in units at an art scale of 1: where the picture starts before it pops up, and where it sinks to.
constexpr float kRiseDepth = 0.9f;
constexpr float kRiseSeconds = 0.45f;
/// It comes out stretched, and settles.
constexpr Vec2 kRiseStretch{0.8f, 1.2f};
constexpr float kSinkDepth = 0.8f;

/// A wrong one ducks, squashed flat and wide, and springs back up. It sinks only a little: any lower, and what tells
/// its variants apart would dip under the front of the mound. The squash makes the duck.
constexpr float kDuckDepth = 0.06f;
constexpr Vec2 kDuckSquash{1.16f, 0.8f};
constexpr float kDuckSeconds = 0.1f;
constexpr float kBackUpSeconds = 0.45f;

/// The found one hops for joy, right out of its burrow.
constexpr float kHopHeight = 0.6f;
constexpr float kHopLeg = 0.26f;
constexpr int kHops = 2;

/// Between the edge of the picture and a finger that points at it from beside, at an art scale of 1.
constexpr float kBesideGap = 0.04f;

/// Earth kicked up out of the mouth, behind the monster so that it never hides the picture.
constexpr float kPuffScale = 0.6f;
constexpr int kPuffOrder = -5;
constexpr Color kEarth = Color::hex(0xe0b27c);

}  // namespace

void OddMonster::SetSprite(const std::string& sprite) {
    monsterImg->setSprite(sprite);
}

void OddMonster::SetOdd(const std::string& sprite) {
    SetSprite(sprite);
    isOdd = true;
}

Vec2 OddMonster::besideMouth(float side) const {
    const Rect picture = monsterImg->localBounds();
    const float halfWidth = (side > 0 ? picture.max.x : -picture.min.x) * monsterImg->scale().x;
    return position() + Vec2(side * (halfWidth + kBesideGap * artScale), 0);
}

void OddMonster::start() {
    rise->setLocalAngle(rng::real(kLeastStartAngle, kMostStartAngle));
}

void OddMonster::ShowMonster(float delay, float rot) {
    monsterImg->setLocalAngle(rot);
    tween(rise).rotateLocal(0, kShowSeconds).ease(Ease::OutExpo).delay(delay);
    tween().scale(1, kShowSeconds).ease(Ease::OutExpo).delay(delay);
    rise->setLocalPosition({0, -kRiseDepth * artScale}).setScale(kRiseStretch);
    tween(rise).moveLocalY(0, kRiseSeconds).ease(Ease::OutBack).delay(delay).onStart([this] { puff(); });
    tween(rise).scale(1, kRiseSeconds).ease(Ease::OutBack).delay(delay);
}

void OddMonster::puff() const {
    spawnEffect(*object().parent(), Effect::DustPuff,
                {.at = localPosition(), .scale = kPuffScale * artScale, .order = kPuffOrder, .color = kEarth});
}

void OddMonster::released() {
    if (!canClick) return;
    canClick = false;
    if (isOdd) {
        RightMonster();
    } else {
        ShakeMonster();
    }
}

void OddMonster::RightMonster() {
    isActive = false;
    OnFound();
    audioSource->playOneShot("odd_game/right");
    const Vec2 middle{0, pictureLift};
    spawnEffect(*this, Effect::StarBurst, {.at = middle, .scale = kBurstScale * artScale});
    spawnEffect(*this, Effect::Sparkle, {.at = middle, .scale = kBurstScale * artScale});
    tween(monsterImg).rotateLocal(0, kRightSeconds).ease(Ease::OutExpo);
    tween(monsterImg).scale(kRightGrowth * monsterImg->scale().x, kRightSeconds).ease(Ease::OutBack).then([this] {
        tween(monsterImg).wait(kCelebrationSeconds).then([this] { OnRightSelected(); });
    });
    // Each hop is a leg up and the same leg played back down.
    tween(rise).moveLocalY(kHopHeight * artScale, kHopLeg).ease(Ease::OutQuad).loops(2 * kHops, Loop::Yoyo);
}

void OddMonster::ShakeMonster() {
    OnWrongSelected();
    audioSource->playOneShot("odd_game/wrong");
    // Each leg starts as the one before ends. The tweens die with the monster, so one that leaves mid-shake is safe.
    tween(rise).rotateLocal(-kShakeAngle, kShakeLeg).ease(Ease::OutExpo);
    tween(rise).rotateLocal(kShakeAngle, kShakeLeg).ease(Ease::OutExpo).delay(kShakeLeg);
    tween(rise).rotateLocal(-kShakeAngle, kShakeLeg).ease(Ease::OutExpo).delay(2 * kShakeLeg);
    tween(rise).rotateLocal(0, kShakeSettle).ease(Ease::OutExpo).delay(3 * kShakeLeg).then([this] {
        // A stage that ended meanwhile has stopped its taps for good.
        if (!tapsOver_) canClick = true;
    });
    puff();
    tween(rise).moveLocalY(-kDuckDepth * artScale, kDuckSeconds);
    tween(rise).scale(kDuckSquash, kDuckSeconds);
    tween(rise).moveLocalY(0, kBackUpSeconds).ease(Ease::OutBack).delay(kDuckSeconds);
    tween(rise).scale(1, kBackUpSeconds).ease(Ease::OutElastic).delay(kDuckSeconds);
}

void OddMonster::HideMonster() {
    const float angle =
        x() > 0 ? rng::integer(kLeastHideAngle, kMostHideAngle) : rng::integer(-kMostHideAngle, -kLeastHideAngle);
    isActive = false;
    stopTaps();
    tween().moveY(y() - kHideDrop, kHideSeconds).ease(Ease::OutExpo);
    tween(rise).rotateLocal(angle, kHideSeconds).ease(Ease::OutExpo);
    tween().scale(0, kHideSeconds).ease(Ease::OutExpo);
    tween(rise).moveLocalY(-kSinkDepth * artScale, kHideSeconds).ease(Ease::InBack);
    puff();
}

std::vector<std::string> problemsWith(const std::vector<std::string>& allSprites,
                                      const std::vector<std::string>& oddSprites, int needed) {
    std::vector<std::string> problems;
    if (std::ssize(allSprites) < needed) {
        problems.push_back(fmt::format("there are {} monsters, and a game needs {}", allSprites.size(), needed));
    }
    if (oddSprites.size() < allSprites.size()) {
        problems.push_back(fmt::format("{} monsters have no second variant", allSprites.size() - oddSprites.size()));
    }
    for (std::size_t k = 0; k < std::min(allSprites.size(), oddSprites.size()); ++k) {
        if (allSprites[k] == oddSprites[k]) {
            problems.push_back(fmt::format("both variants of '{}' are one picture", allSprites[k]));
        }
    }
    for (const auto& list : {allSprites, oddSprites}) {
        for (const std::string& sprite : list) {
            if (!assets::hasSprite(sprite)) problems.push_back(fmt::format("there is no picture '{}'", sprite));
        }
    }
    return problems;
}

}  // namespace playnest::odd_game
