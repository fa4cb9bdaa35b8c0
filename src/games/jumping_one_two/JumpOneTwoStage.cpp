/*
 * Lays out a random course and plays the short reactions of its platforms, gaps and crabs.
 * generateStage chains 30 segments from left to right, each a run of platforms closed by one gap,
 * and getSegment decides the length, look and crab of each. The last segment has a fixed length
 * and carries the waiting friend.
 */
#include "games/jumping_one_two/JumpOneTwoStage.h"

#include "kit/effects/Effects.h"

namespace playnest::jumping_one_two {
namespace {

/// How many platforms come before a gap.
constexpr std::array randTypes{1, 2, 2, 3, 4, 4};
constexpr int kLastPlatforms = 3;
constexpr int kCrablessSegments = 2;
constexpr float kShortRowCrabChance = 0.4f;
constexpr Vec2 kCrabPlace{0, 0.2f};
constexpr Vec2 kFriendPlace{0, 0.6f};

constexpr float kDip = 0.03f;
constexpr float kDipSeconds = 0.2f;
constexpr float kSplashSeconds = 1.1f;
constexpr float kFightSeconds = 1.5f;

/// Never at either end of a row, so there is always somewhere to jump from and to land.
std::optional<int> pickCrabPlace(int platformCount) {
    // The upper bound is exclusive: for four platforms, numbered 0 to 3, this gives 1 or 2.
    if (platformCount > 3) return rng::integer(1, platformCount - 1);
    if (platformCount == 3 && rng::chance(kShortRowCrabChance)) return 1;
    return {};
}

}  // namespace

void JumpOneTwoPlatform::doRippeEffect() {
    replayEffect(RippeEffect->setActive(true));
    // Both moves aim at heights derived from initY, not from the current position, so repeated
    // landings can't make the platform drift.
    tween(Graphics).moveLocalY(initY - kDip, kDipSeconds).ease(Ease::OutExpo).then([this] {
        tween(Graphics).moveLocalY(initY, kDipSeconds).ease(Ease::OutExpo);
    });
}

void JumpOneTwoEmpty::splash(Ref<Object> effect) {
    replayEffect(effect->setActive(true));
    // Drops the switch-off still pending from an earlier splash. Without this, a splash started
    // 0.8 seconds after another would vanish 0.3 seconds in.
    killTweens(effect);
    tween(effect).wait(kSplashSeconds).then([effect] { effect->setActive(false); });
}

void JumpOneTwoCrab::showFight() {
    FightEff->setActive(true);
    after(kFightSeconds, [this] { FightEff->setActive(false); });
}

Sequence JumpOneTwoCrab::randomAnimate() {
    while (true) {
        co_await seconds(rng::real(2, 4));
        animator->setTrigger("Move");
    }
}

Object& PlatformSegment::addPlatform(const Template& platform, std::string name) {
    // The place is taken before Count goes up, so the first platform sits at the segment's origin
    // and the third 1.6 to its right. The gap is counted as well.
    const Vec2 place = toWorld({getWidth(), 0});
    ++Count;
    return instantiate(platform, this, place).setName(std::move(name));
}

void JumpOneTwoStage::generateStage() {
    float nextX = StepSize * -0.5f;
    for (int i = 0; i < SegmentsLength; ++i) {
        PlatformSegment& segment = getSegment(i == SegmentsLength - 1, i >= kCrablessSegments);
        segment.setX(nextX);
        // The width is complete here because getSegment has already added the gap: three platforms
        // and a gap make 3.2.
        nextX += segment.getWidth();
        Segments.emplace_back(segment);
    }
}

PlatformSegment& JumpOneTwoStage::getSegment(bool isLast, bool canShowCrab) {
    // Repeated entries act as weights, so 2 and 4 come up twice as often as 1 and 3. The last
    // segment ignores this count and the crab place.
    const int count = rng::pick(randTypes);
    const Template& look = rng::pick(platforms);
    const std::optional<int> crabPlace = pickCrabPlace(count);

    auto& segment = addChild("PlatformSegment").add<PlatformSegment>();
    for (int j = 0; j < (isLast ? kLastPlatforms : count); ++j) {
        Object& platform = segment.addPlatform(look, isLast ? "LastPlatform" : "Platform");
        // An empty crabPlace equals no number, so a row without a place gets no crab.
        if (!isLast && canShowCrab && j == crabPlace) {
            instantiate(CrabPrefab, platform, platform.toWorld(kCrabPlace)).setName("Crab");
        } else if (isLast && j == kLastPlatforms - 1) {
            // The friend stands on the third platform, 1.6 beyond getEndPosX, which reports the
            // start of the last segment.
            Object& waiting = instantiate(DinoFriendPrefab, platform, platform.toWorld(kFriendPlace));
            DinoFriend = waiting.setName("DinoFriend").getAll<Dino>().front();
        }
    }
    segment.addPlatform(EmptyPlatformPrefab, "EmptyPlatform");
    return segment;
}

}  // namespace playnest::jumping_one_two
