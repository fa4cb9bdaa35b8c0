#include "games/galaxy/GalaxySpace.h"

#include "games/galaxy/GalaxyShip.h"
#include "kit/scenery/Scenery.h"

namespace playnest::galaxy {
namespace {

/// Units a second, downwards. The far things drift slowest.
constexpr float kFarStarsDrift = 0.15f;
constexpr float kNearStarsDrift = 0.3f;
/// Speeds of a GalaxyBackgroundLayer: five times these in units a second.
constexpr float kGiantSpeed = 0.025f;
constexpr float kNebulaSpeed = 0.04f;
/// As fast as the near stars: 0.3 units a second.
constexpr float kTwinkleSpeed = 0.06f;
constexpr float kPlanetSpeed = 0.1f;
constexpr float kRockSpeed = 0.13f;
constexpr float kEdgeSpeed = 0.16f;
/// Units between two drifting things, give or take this share.
constexpr float kGiantGap = 7.5f;
constexpr float kNebulaGap = 5;
constexpr float kTwinkleGap = 0.9f;
constexpr float kPlanetGap = 3.4f;
constexpr float kRockGap = 4.5f;
constexpr float kEdgeGap = 3.6f;
/// Seconds for a rock to turn once, at the slowest and the quickest.
constexpr float kTumbleSeconds = 14;
constexpr Range kTumbleSpeed{0.6f, 1.6f};
constexpr float kGapJitter = 0.4f;
/// How far a drifting thing reaches from its middle, and beyond the sides of the view.
constexpr float kDrifterReach = 2;
constexpr float kSideOverhang = 0.3f;

struct Drifter {
    const char* sprite;
    float scale;
};
constexpr std::array<Drifter, 5> kPlanets{{{"galaxy/moon", 0.9f},
                                           {"galaxy/ringed", 1},
                                           {"galaxy/candy", 1},
                                           {"galaxy/comet", 0.6f},
                                           {"galaxy/candy", 0.55f}}};
/// Far and big: half off one side or the other, behind the clouds of colour.
constexpr std::array<Drifter, 3> kGiants{{{"galaxy/giant-1", 0.9f}, {"galaxy/giant-2", 1}, {"galaxy/swirl", 1.2f}}};
constexpr std::array<Drifter, 2> kRocks{{{"galaxy/rocks", 1.3f}, {"galaxy/rocks", 0.8f}}};
constexpr std::array<Drifter, 1> kTwinkles{{{"galaxy/twinkle", 1}}};
constexpr std::array<Drifter, 1> kEdgeRocks{{{"galaxy/edge-rocks", 1.1f}}};
constexpr std::array<Drifter, 3> kNebulae{
    {{"galaxy/nebula-1", 1.2f}, {"galaxy/nebula-2", 1.2f}, {"galaxy/nebula-3", 1.1f}}};

/// Where across the view a drifting thing goes: anywhere, or half off one side or the other.
enum class Lane { Across, Edges };

/// Puts a drifting thing somewhere in its lane, with a look of its own.
template <size_t N>
void dress(Object& thing, const std::array<Drifter, N>& looks, float halfWidth, Lane lane) {
    const Drifter& look = rng::pick(looks);
    const float scale = look.scale * rng::real(0.8f, 1.2f);
    const bool flipped = rng::chance(0.5f);
    thing.get<Sprite>()->setSprite(look.sprite);
    thing.setScale({flipped ? -scale : scale, scale}).setLocalAngle(rng::real(-25, 25));
    thing.setX(lane == Lane::Across ? rng::real(-halfWidth, halfWidth) : (flipped ? halfWidth : -halfWidth));
}

template <size_t N>
GalaxyBackgroundLayer& addDrift(Object& root, std::string name, const std::array<Drifter, N>& looks, float speed,
                                float gap, int order, Lane lane = Lane::Across) {
    const Rect view = mainCamera().view();
    const float halfWidth = view.size().x / 2 + kSideOverhang;
    auto& layer = root.addChild(std::move(name)).add<GalaxyBackgroundLayer>();
    const int count = static_cast<int>(std::ceil(view.size().y / gap)) + 2;
    layer.speed = speed;
    layer.period = count * gap;
    layer.reach = kDrifterReach;
    layer.redress = [&looks, halfWidth, lane](Object& thing) { dress(thing, looks, halfWidth, lane); };
    for (int i = 0; i < count; ++i) {
        Object& thing =
            layer.addChild("Drifter", {0, view.min.y + (i + 0.5f + rng::real(-kGapJitter, kGapJitter)) * gap});
        thing.add<Sprite>(looks[0].sprite, order);
        dress(thing, looks, halfWidth, lane);
    }
    return layer;
}

/// Stars that swell and fade, each at a pace of its own, drifting with the near stars.
void addTwinkles(Object& root) {
    auto& layer = addDrift(root, "Twinkles", kTwinkles, kTwinkleSpeed, kTwinkleGap, kFarOrder + 20);
    for (Object* star : layer.children()) {
        auto& animator = star->add<Animator>().addClip(Clip("Twinkle", 1.6f)
                                                           .loop()
                                                           .scale("", {{0, 0.4f}, {0.8f, 1.1f}, {1.6f, 0.4f}})
                                                           .opacity("", {{0, 0.3f}, {0.8f, 1}, {1.6f, 0.3f}}));
        animator.speed = rng::real(0.5f, 1.3f);
    }
}

/// Little rocks that turn as they drift by, between the planets and the play.
void addRocks(Object& root) {
    auto& layer = addDrift(root, "Rocks", kRocks, kRockSpeed, kRockGap, kMiddleOrder + 10);
    for (Object* rock : layer.children()) {
        const float way = rng::chance(0.5f) ? 1 : -1;
        auto& animator = rock->add<Animator>().addClip(
            Clip("Tumble", kTumbleSeconds).loop().rotate("", {{0, 0}, {kTumbleSeconds, way * 360}}));
        animator.speed = rng::real(kTumbleSpeed.low, kTumbleSpeed.high);
    }
}

}  // namespace

void addSpace(Object& root) {
    const Rect view = mainCamera().view();
    mainCamera().background = Color::hex(0x2b2f6b);
    root.addSprite("galaxy/deep", {0, 0}, kSkyOrder).setSize(view.size() + Vec2(1));
    addPattern(root, "galaxy/stars-far", kSkyOrder + 5).options.drift = {0, -kFarStarsDrift};
    addDrift(root, "Giants", kGiants, kGiantSpeed, kGiantGap, kSkyOrder + 10, Lane::Edges);
    addDrift(root, "Nebulae", kNebulae, kNebulaSpeed, kNebulaGap, kFarOrder);
    addPattern(root, "galaxy/stars-near", kFarOrder + 10).options.drift = {0, -kNearStarsDrift};
    addTwinkles(root);
    addDrift(root, "Planets", kPlanets, kPlanetSpeed, kPlanetGap, kMiddleOrder);
    addRocks(root);
    addDrift(root, "EdgeRocks", kEdgeRocks, kEdgeSpeed, kEdgeGap, kNearestSceneryOrder, Lane::Edges);
}
}  // namespace playnest::galaxy
