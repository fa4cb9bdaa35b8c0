/*
 * Puts together the backdrop of the lagoon: the coast above the horizon, the water cut open below
 * it, and sandbanks on request. Heights are fixed around the floats, except that the clouds' upper
 * limit follows the top of the view and the sea bed its bottom, both read once while building.
 * Layers with a period repeat sideways, so their pieces are placed within one period.
 */
#include "games/jumping_one_two/JumpOneTwoLagoon.h"

#include "games/jumping_one_two/JumpOneTwoCreatures.h"
#include "kit/Palette.h"
#include "kit/scenery/Scenery.h"

namespace playnest::jumping_one_two {
namespace {

constexpr float kHorizon = 1.2f;
constexpr float kWaterLine = -0.4f;
/// From the bottom of the view up to the sea bed.
constexpr float kBedHeight = 0.75f;

void addGull(Object& root, float height, float scale) {
    Object& bird = root.addChild("Bird", {0, height});
    // The size sits on an inner object because JumpOneTwoBird sets the scale of the outer one to
    // turn round, which would wipe the size out.
    Object& figure = bird.addChild("Figure").setScale(scale);
    figure.addSprite("jumping_one_two/gull", {0, 0}, kMiddleOrder);
    // The clip below finds the wing by this name.
    figure.addSprite("jumping_one_two/gull-wing", px(10, 0), kMiddleOrder).setName("Wing");
    bird.add<Animator>().addClip(
        Clip("Flap", 0.7f).loop().squash("Wing", {{0, {1, 1}}, {0.35f, {1, -0.7f}}, {0.7f, {1, 1}}}));
    bird.add<JumpOneTwoBird>();
}

void addCoast(Object& root) {
    const float top = mainCamera().view().max.y;
    addSky(root, Sky::Dawn, kHorizon - 0.1f);
    addLayer(root, "Sun", {.parallax = {0, 1}})
        .addSprite("scenery/sun", {0.1f, kHorizon + 0.6f}, kSkyOrder + 10)
        .setScale(0.75f);
    // The clouds lie between 2.6 and 0.8 below the top of the view: with a top of 5, from 2.6 to
    // 4.2.
    addClouds(root, kHorizon + 1.4f, top - 0.8f);
    addBand(root, "scenery/sea", kHorizon, {.parallax = 0.3f, .drift = 0.07f});

    Layer& far = addLayer(root, "FarCoast", {.parallax = {0.2f, 1}, .period = {13, 0}}, {0, kHorizon - 0.1f});
    far.addSprite("jumping_one_two/lighthouse", {1.6f, 0}, kFarOrder + 10).setScale(0.75f);
    far.addSprite("scenery/island", {5, 0}, kFarOrder + 10).setScale(0.7f);
    far.addSprite("jumping_one_two/arch", {8.4f, 0}, kFarOrder + 10).setScale(0.8f);
    sway(far.addSprite("jumping_one_two/boat", {10.8f, -0.05f}, kFarOrder + 10).setScale(0.6f), 4);
    addGull(root, kHorizon + 1.9f, 0.55f);
    addGull(root, kHorizon + 2.3f, 0.4f);
}

void addShoal(Object& root, Vec2 at, Color skin, float speed) {
    Layer& shoal = addLayer(root, "Shoal", {.parallax = {0.6f, 1}, .period = {9, 0}, .drift = {-speed, 0}}, at);
    for (const Vec2 place : {Vec2{0, 0}, Vec2{0.4f, 0.17f}, Vec2{0.5f, -0.15f}}) {
        sway(shoal.addSprite("jumping_one_two/fish", place, kWaterOrder + 3).setSkin(skin).setScale(0.45f), 7, 1);
    }
}

void addDepths(Object& root) {
    // Reef, sand and garden hang on this height, so they stay at the bottom of a taller or shorter
    // view. With a bottom of -3 the bed is at -2.25.
    const float bed = mainCamera().view().min.y + kBedHeight;
    // The water's fill has the lowest order here, so reef, fish, sand and garden, at 2, 3, 5 and 6
    // above it, are seen in front of it.
    addBand(root, "scenery/waves", kWaterLine, {.order = kWaterOrder, .drift = -0.15f, .fill = "scenery/water-fill"});
    addBand(root, "scenery/reef", bed - 0.7f, {.order = kWaterOrder + 2, .parallax = 0.5f});
    addShoal(root, {1.5f, -0.95f}, palette::sun, 0.3f);
    addShoal(root, {5, -1.8f}, palette::blush, 0.5f);
    addBand(root, "scenery/sand", bed, {.order = kWaterOrder + 5, .fill = "scenery/sand-fill"});

    Layer& garden = addLayer(root, "Garden", {.period = {9, 0}}, {0, bed - 0.2f});
    constexpr std::array kCorals{palette::blush, palette::violet, palette::orange};
    for (int i = 0; const Color coral : kCorals) {
        // The groups stand at 0, 3 and 6, and the period of 9 carries the same spacing on into the
        // next repeat. The index goes up here, ahead of its next use.
        const float x = 3.0f * i++;
        addPlant(garden, "scenery/seaweed", {x - 1.5f, 0}, 1.1f, kWaterOrder + 6);
        addPlant(garden, "scenery/coral", {x + 0.3f, 0}, 0.7f, kWaterOrder + 6).setSkin(coral);
        // The index has already gone up, so 2 means the second group: the shell lies by the violet
        // coral and starfish by the other two.
        garden.addSprite(i == 2 ? "scenery/shell" : "scenery/starfish", {x + 0.5f, -0.3f}, kWaterOrder + 6);
    }
}

}  // namespace

void addLagoon(Object& root) {
    addCoast(root);
    addDepths(root);
}

Object& addSandbank(Object& parent, Vec2 at) {
    Object& bank = parent.addChild("Sandbank", at);
    // Two orders behind the plants, so that they stand in front of the sand. The bank is returned
    // for the caller to work with.
    bank.addSprite("jumping_one_two/sandbank", {0, 0}, kNearestSceneryOrder - 2);
    addPlant(bank, "scenery/palm", {1.25f, 0.3f}, -0.7f, kNearestSceneryOrder);
    addPlant(bank, "scenery/fronds", {1.5f, 0.2f}, 0.4f, kNearestSceneryOrder);
    addPlant(bank, "scenery/fronds", {-1.4f, 0.25f}, 0.35f, kNearestSceneryOrder);
    return bank;
}

}  // namespace playnest::jumping_one_two
