#include "games/sling_dino/SlingDinoJungle.h"

#include "games/sling_dino/SlingDinoGame.h"
#include "games/sling_dino/SlingDinoLevel.h"
#include "kit/scenery/Scenery.h"

namespace playnest::sling_dino {
namespace {

constexpr float kHorizon = -2.6f;
constexpr int kFarTrunkOrder = kMiddleOrder + 10;
constexpr int kLianaOrder = kMiddleOrder + 20;
constexpr int kTrunkOrder = -980;
constexpr int kVineOrder = -960;
/// In front of the trunks but behind everything the child plays with, so that no leaf ever hides a hazard.
constexpr int kNearLeafOrder = kRailOrder - 30;
constexpr int kAirOrder = kRailOrder - 40;
constexpr int kTreetopOrder = kRailOrder - 25;
/// The last platform sits in the leaves at the top of a tree, under a rainbow.
constexpr Vec2 kCrownBelow{0, -0.45f};
constexpr float kCrownScale = 0.85f;
constexpr Vec2 kRainbowBelow{0, -0.35f};
constexpr float kRainbowScale = 0.8f;
constexpr float kSunRise = 0.95f;
constexpr float kButterflyScale = 0.65f;
constexpr float kParrotScale = 0.6f;
/// Drawn to hang from its top end and loop towards the middle: mirrored on the right.
constexpr float kLianaScale = 0.7f;

/// Shares of the climb over which the day comes up and the evening falls.
constexpr Range kDayComes{0.05f, 0.4f};
constexpr Range kEveningFalls{0.72f, 1};
/// How far below the last platform the dino hangs, at most: where the climb ends for the camera.
constexpr float kHangsBelowTop = 1.5f;
constexpr float kFallbackTop = 20;
constexpr Color kEveningSun = Color::hex(0xffa060);

/// How far each depth moves as the camera climbs a unit.
constexpr float kMountainParallax = 0.08f;
constexpr float kFarTrunkParallax = 0.6f;
constexpr float kLianaParallax = 0.8f;
constexpr float kAirParallax = 0.9f;
constexpr float kNearParallax = 1.25f;

/// A layer that repeats its children upwards with this period, for as high as any stage goes.
Layer& addRepeating(Object& root, std::string name, float parallax, float period) {
    return addLayer(root, std::move(name), {.parallax = {1, parallax}, .period = {0, period}});
}

void addSkies(Object& place, SlingDinoSky& sky) {
    sky.day = addSky(place, Sky::Day, kHorizon);
    sky.day->order = kSkyOrder + 1;
    sky.evening = addSky(place, Sky::Sunset, kHorizon);
    sky.evening->order = kSkyOrder + 2;
}

/// Mountains and a smoking volcano beyond the forest, which sink only slowly away.
void addDistance(Object& root) {
    Layer& far = addLayer(root, "Mountains", {.parallax = {1, kMountainParallax}});
    addBand(far, "scenery/mountains", kHorizon + 1.4f, {.order = kFarOrder - 4});
    far.addSprite("scenery/volcano", {-1.6f, kHorizon + 1.1f}, kFarOrder - 3).setScale(0.7f);
    addBand(far, "scenery/cloud-bank", kHorizon + 3.2f, {.order = kFarOrder - 5, .drift = -0.04f});
    addBand(far, "sling_dino/far-canopy", kHorizon + 0.3f,
            {.order = kFarOrder - 1, .fill = "sling_dino/far-canopy-fill"});
}

void addFarTrunks(Object& root, float edge) {
    for (const float side : {-1.0f, 1.0f}) {
        addWall(root, "sling_dino/far-trunk", side * (edge - 0.3f),
                {.order = kFarTrunkOrder, .parallax = kFarTrunkParallax});
    }
}

/// Lianas that loop down from the trunks, now on one side and now on the other.
void addLianas(Object& root, float edge) {
    constexpr float kPeriod = 13;
    Layer& lianas = addRepeating(root, "Lianas", kLianaParallax, kPeriod);
    for (int i = 0; i < 3; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Sprite& liana = lianas.addSprite("sling_dino/liana", {side * (edge + 0.1f), 3.5f + 4.3f * i}, kLianaOrder);
        liana.object().setScale({-side * kLianaScale, kLianaScale});
        sway(liana.object(), 2, 5);
    }
}

void addNearTrunks(Object& root, float edge) {
    addWall(root, "scenery/trunk", edge + 0.35f, {.order = kTrunkOrder});
    Layer& vines = addRepeating(root, "Vines", 1, 14);
    for (int i = 0; i < 2; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Sprite& vine = vines.addSprite("scenery/vine", {side * (edge - 0.05f), 4 + 7 * i}, kVineOrder);
        vine.setSkin(palette::leaf);
        vine.object().setScale({side, 1});
        sway(vine.object(), 3, 4);
    }
}

/// Big leaves that reach in a little from the edges and pass faster than the rest, being nearest.
void addNearLeaves(Object& root, float edge) {
    constexpr float kPeriod = 11;
    constexpr std::string_view kLeaves[] = {"scenery/long-leaf", "scenery/split-leaf", "scenery/corner-leaves"};
    Layer& near = addRepeating(root, "NearLeaves", kNearParallax, kPeriod);
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float scale = i == 0 ? 0.8f : 0.55f;
        addPlant(near, kLeaves[i % 3], {side * (edge + 0.15f), 1.5f + 2.8f * i}, -side * scale, kNearLeafOrder);
    }
}

Object& addButterfly(Layer& air, Vec2 at, Color wings, float phase) {
    Object& butterfly = air.addChild("Butterfly", at);
    butterfly.addChild("Wings").addSprite("sling_dino/butterfly", {0, 0}, kAirOrder).setSkin(wings);
    butterfly.setScale(kButterflyScale);
    butterfly.add<Animator>().addClip(Clip("Flutter", 0.36f)
                                          .loop()
                                          .squash("Wings", {{0, {1, 1}}, {0.18f, {0.25f, 1}}, {0.36f, {1, 1}}})
                                          .bob("Wings", {0.4f, 0.6f}, 1, phase));
    return butterfly;
}

Object& addParrot(Layer& air, Vec2 at, float side) {
    Object& parrot = air.addChild("Parrot", at).setScale({side * kParrotScale, kParrotScale});
    parrot.addChild("Look").addSprite("sling_dino/parrot-up", {0, 0}, kAirOrder);
    parrot.add<Animator>().addClip(
        Clip("Fly", 0.5f).loop().sprite("Look", {{0, "sling_dino/parrot-up"}, {0.25f, "sling_dino/parrot-down"}}));
    return parrot;
}

/// Butterflies near the floor, parrots crossing higher up; they drift sideways and come round again.
void addAir(Object& root, float edge) {
    const float across = 2 * edge + 2;
    Layer& flutter =
        addLayer(root, "Butterflies", {.parallax = {1, kAirParallax}, .period = {across, 12}, .drift = {0.25f, 0}});
    addButterfly(flutter, {-1.2f, 0.4f}, palette::blush, 0);
    addButterfly(flutter, {-1.5f, 5.5f}, palette::sun, 0.4f);
    addButterfly(flutter, {-0.4f, 9.5f}, palette::violet, 0.7f);
    Layer& birds =
        addLayer(root, "Parrots", {.parallax = {1, kAirParallax}, .period = {across, 17}, .drift = {-0.6f, 0}});
    addParrot(birds, {1.8f, 7.5f}, -1);
    addParrot(birds, {-0.8f, 15}, -1);
    Layer& far = addRepeating(root, "Gliders", 0.4f, 16);
    far.addSprite("scenery/gliders", {1.2f, 6}, kFarOrder + 6).setScale(0.8f);
    far.addSprite("scenery/gliders", {-1.4f, 14}, kFarOrder + 6).setScale({-0.6f, 0.6f});
}

Sprite& addSun(Object& root, float edge) {
    // The sun sinks only slowly as the dino climbs.
    Object& sun = root.addChild("Sun", {edge - 1.1f, SlingDinoCamera::kLead + mainCamera().size - 4.6f});
    Sprite& look = sun.addSprite("scenery/sun", {0, 0}, kFarOrder + 4);
    look.object().setScale(0.8f);
    sun.add<SlingDinoParalax>().speed = kSunRise;
    return look;
}

void addClouds(Object& root, float edge) {
    Layer& far = addLayer(root, "FarClouds", {.parallax = {1, 0.3f}, .period = {0, 12}, .drift = {-0.05f, 0}});
    for (int i = 0; i < 4; ++i) {
        far.addSprite(fmt::format("scenery/cloud-{}", i % 3 + 1), {-1.6f + 1.1f * i, 3 + 3 * i}, kFarOrder + 5)
            .setOpacity(0.6f)
            .setScale(0.6f);
    }
    Layer& near = addRepeating(root, "NearClouds", 1.3f, 16);
    near.addSprite("scenery/cloud-2", {-edge - 0.3f, 6}, kFireOrder + 5).setOpacity(0.85f);
    near.addSprite("scenery/cloud-3", {edge + 0.4f, 13}, kFireOrder + 5).setOpacity(0.85f);
}

}  // namespace

float SlingDinoSky::climbed() const {
    const bool built = game && game->StageRef && game->StageRef->LastPlatform;
    const float top = built ? game->StageRef->LastPlatform->y() : kFallbackTop;
    return clamp01((mainCamera().y() - SlingDinoCamera::kLead) / std::max(top - kHangsBelowTop, 1.0f));
}

void SlingDinoSky::lateUpdate() {
    const float share = climbed();
    day->color.a = glm::smoothstep(kDayComes.low, kDayComes.high, share);
    evening->color.a = glm::smoothstep(kEveningFalls.low, kEveningFalls.high, share);
    // A sky that cannot be seen would still cost a screenful of drawing.
    day->setActive(day->color.a > 0 && evening->color.a < 1);
    evening->setActive(evening->color.a > 0);
    sun->color = blend(Color{1, 1, 1, 1}, kEveningSun, evening->color.a);
}

SlingDinoSky& addJungle(Object& root) {
    Object& place = addPlace(root, Place::Jungle, {.horizon = kHorizon, .sky = Sky::Dawn, .props = false});
    auto& sky = place.add<SlingDinoSky>();
    addSkies(place, sky);
    const float edge = mainCamera().halfExtent().x;
    addDistance(root);
    sky.sun = addSun(root, edge);
    addClouds(root, edge);
    addFarTrunks(root, edge);
    addLianas(root, edge);
    addAir(root, edge);
    addNearTrunks(root, edge);
    addNearLeaves(root, edge);
    return sky;
}

void addTreetop(Object& stage, Vec2 goal) {
    stage.addSprite("scenery/rainbow", goal + kRainbowBelow, kTreetopOrder - 1).setScale(kRainbowScale);
    stage.addSprite("sling_dino/crown", goal + kCrownBelow, kTreetopOrder).setScale(kCrownScale);
}

}  // namespace playnest::sling_dino
