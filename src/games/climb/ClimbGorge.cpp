#include "games/climb/ClimbStaging.h"
#include "kit/scenery/Scenery.h"

namespace playnest::climb {
namespace {

constexpr float kGroundY = -4.6f;
constexpr Vec2 kCliffTile{1.5f, 6};
constexpr float kCliffFootY = -5;
constexpr float kCliffHeight = 12 * kCliffTile.y;
constexpr Range kAfternoonHeights{56, 74};
constexpr Range kSunsetHeights{84, 104};

/// Turns the sky from blue through pink to gold as the camera rises.
class Dusk : public Component {
public:
    Ref<Sprite> day, afternoon, evening;

    void lateUpdate() override {
        afternoon->color.a = glm::smoothstep(kAfternoonHeights.low, kAfternoonHeights.high, mainCamera().y());
        evening->color.a = glm::smoothstep(kSunsetHeights.low, kSunsetHeights.high, mainCamera().y());
        // A sky that cannot be seen would still cost a screenful of drawing.
        day->setActive(afternoon->color.a < 1);
        afternoon->setActive(afternoon->color.a > 0 && evening->color.a < 1);
        evening->setActive(evening->color.a > 0);
    }
};

/// A layer far behind the pole or in front of it.
struct Depth {
    Layer& layer;
    int order;

    /// Where a thing must lie to be at `onScreen`, from the middle of the view, when the camera is at `height`.
    Vec2 placeFor(float height, Vec2 onScreen) const {
        const float start = mainCamera().y();
        return {onScreen.x, start + (height - start) * layer.options.parallax.y + onScreen.y};
    }
    Sprite& add(std::string_view sprite, float height, Vec2 onScreen, float scale = 1) const {
        Sprite& thing = layer.addSprite(sprite, placeFor(height, onScreen), order);
        thing.setScale({scale, std::abs(scale)});
        return thing;
    }
};

Depth addDepth(Object& place, std::string name, float parallax, int order) {
    return {addLayer(place, std::move(name), {.parallax = {1, parallax}}), order};
}

void addSkies(Object& place) {
    auto& dusk = place.add<Dusk>();
    dusk.day = addSky(place, Sky::Day);
    dusk.afternoon = addSky(place, Sky::Dawn);
    dusk.evening = addSky(place, Sky::Sunset);
}

/// The land stays in sight for most of the climb, and sinks away ever so slowly.
void addDistance(Object& place) {
    const float start = mainCamera().y();
    const Depth horizon = addDepth(place, "Horizon", 0.05f, kFarOrder);
    horizon.add("scenery/sun", 40, {-1.4f, 2}, 0.8f);
    addBand(horizon.layer, "scenery/mountains", start + 0.6f, {.order = kFarOrder + 1});
    horizon.add("scenery/volcano", start, {1.5f, 0.5f}, 0.8f).order = kFarOrder + 2;
    addBand(horizon.layer, "scenery/hills-far", start + 0.1f, {.order = kFarOrder + 3});
    addBand(horizon.layer, "climb/forest", start - 0.3f, {.order = kFarOrder + 4, .fill = "climb/forest-fill"});

    const Depth spires = addDepth(place, "Spires", 0.17f, kFarOrder + 20);
    spires.add("climb/spire", start, {-1.75f, -1.2f}, 0.85f);
    spires.add("climb/spire", start, {2.5f, -1.2f}, -1.15f);
    addBand(spires.layer, "climb/forest", start - 2, {.order = spires.order + 1, .fill = "climb/forest-fill"});
}

void addOpenSky(Object& place) {
    const Depth far = addDepth(place, "FarSky", 0.25f, kFarOrder + 30);
    for (int i = 0; i < 9; ++i) {
        const Vec2 onScreen{(i % 2 == 0 ? 1.0f : -1.0f) * (1.3f + 0.45f * (i % 3)), 2.5f};
        far.add(fmt::format("scenery/cloud-{}", i % 3 + 1), 6 + 12.0f * i, onScreen, 0.8f);
    }
    far.add("scenery/gliders", 25, {1.4f, 1});
    far.add("scenery/gliders", 95, {-1.5f, 0});

    const Depth near = addDepth(place, "NearSky", 0.45f, kFarOrder + 40);
    near.add("scenery/rainbow", ClimbDino::kSummitY, {0, -0.9f}, 1.3f);
    for (const float side : {-1.0f, 1.0f}) near.add("scenery/cloud-1", ClimbDino::kSummitY, {side * 3.2f, -0.9f}, side);
    sway(near.add("climb/balloon", 46, {-1.55f, 1}, 0.7f).setSkin(palette::blush), 4, 5);
    sway(near.add("climb/balloon", 76, {1.6f, 1}, 0.9f).setSkin(palette::sky), 4, 5);
    sway(near.add("climb/balloon", 92, {-1.6f, 1}).setSkin(palette::mint), 4, 5);
}

void addGround(Object& place) {
    addBand(place, "scenery/grass", kGroundY, {.order = kGroundOrder, .fill = "scenery/grass-fill"});
    place.addSprite("scenery/clearing", {0, kGroundY - 0.95f}, kGroundOrder + 5).setScale(0.7f);
    place.addSprite("climb/roots", {0, ClimbStage::kFirstSegmentY}, kTrunkOrder + 1);
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * mainCamera().halfExtent().x;
        addPlant(place, "scenery/bush", {edge - side * 0.3f, kCliffFootY - 0.25f}, side * 0.9f, kCliffOrder + 5);
        addPlant(place, "scenery/flowers", {side * 1.3f, kGroundY - 1.9f - side * 0.2f}, side, kCliffOrder + 5);
        addPlant(place, "scenery/tuft", {side * 0.5f, kGroundY - 2.9f + side * 0.4f}, side, kCliffOrder + 5);
        addPlant(place, "scenery/corner-leaves", {edge, mainCamera().view().min.y - 0.2f}, -side * 1.2f, kFrontOrder);
    }
    addPlant(place, "scenery/mushrooms", {-0.95f, kGroundY - 0.85f}, 0.9f, kTrunkOrder + 2);
}

/// Waves as the climber comes by.
class Onlooker : public Component {
public:
    void update() override {
        constexpr float kNear = 2;
        const bool passing = std::abs(mainCamera().y() - y()) < kNear;
        if (passing && get<Dino>()->playing(DinoClip::Idle)) get<Dino>()->play(DinoClip::Wave);
    }
};

void addOnlooker(Object& cliff, Species species, Vec2 at, float scale) {
    addDino(cliff, {.species = species,
                    .view = View::Front,
                    .at = at,
                    .scale = scale,
                    .order = kCliffOrder + 3,
                    .shadow = false,
                    .name = "Onlooker"})
        .add<Onlooker>();
}

/// Stands the two walls just inside the edges of the screen.
class ClimbBackground : public Component {
public:
    Ref<Object> leftWall, rightWall;

    void start() override {
        const float inset = screen::shape() < 1.4f ? 0.9f : 0.5f;
        rightWall->setX(mainCamera().halfExtent().x - inset);
        leftWall->setX(-rightWall->x());
        logging::debug("aspect {}", screen::shape());
    }
};

/// A wall of the gorge, drawn as the left one, with its face at its origin. Clouds take over where it ends.
Object& addCliff(Object& place, Side side) {
    constexpr Species kOnlookers[] = {Species::Trike, Species::Hatchling, Species::Stego, Species::Flier, Species::Rex};
    Object& cliff = place.addChild(side == Side::Left ? "leftWall" : "rightWall", {0, kCliffFootY});
    cliff.setScale({-signOf(side), 1});
    // The two are half a tile out of step, so that they do not look like mirror images.
    const float height = kCliffHeight + (side == Side::Left ? 0 : kCliffTile.y / 2);
    cliff.addSprite("climb/cliff", {0, 0}, kCliffOrder).setTiled({kCliffTile.x, height});
    cliff.addSprite("climb/ledge", {0, height}, kCliffOrder + 2).setScale(1.3f);
    addOnlooker(cliff, side == Side::Left ? Species::LongNeck : Species::Trike, {0, height}, 0.42f);

    // Ledges lie where the pole's segments meet, and so clear of its branches.
    for (int joint = 1; joint * ClimbStage::kSegmentHeight < kCliffHeight; ++joint) {
        const Vec2 at{-0.05f, joint * ClimbStage::kSegmentHeight - 0.5f};
        if ((joint % 2 == 0) == (side == Side::Left)) {
            cliff.addSprite("climb/ledge", at, kCliffOrder + 2);
            addOnlooker(cliff, kOnlookers[joint % std::size(kOnlookers)], at + Vec2(0.1f, 0), 0.32f);
        } else {
            addPlant(cliff, "scenery/vine", at + Vec2(-0.1f, 1), 0.7f, kCliffOrder + 1);
            addPlant(cliff, "scenery/fern", at + Vec2(-0.35f, 0.7f), 0.6f, kCliffOrder + 2).setLocalAngle(-50);
        }
    }
    for (float y = height + 3; y + kCliffFootY < ClimbDino::kFinishY; y += kCliffTile.y) {
        cliff.addSprite("climb/billow", {-0.3f, y}, kCliffOrder);
    }
    return cliff;
}

}  // namespace

void addGorge(Object& root) {
    Object& place = root.addChild("Gorge");
    addSkies(place);
    addDistance(place);
    addOpenSky(place);
    addGround(place);
    auto& background = place.add<ClimbBackground>();
    background.leftWall = addCliff(place, Side::Left);
    background.rightWall = addCliff(place, Side::Right);
}

}  // namespace playnest::climb
