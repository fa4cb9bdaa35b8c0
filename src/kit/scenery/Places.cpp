/*
 * Builds a ready-made backdrop out of the skies, bands, layers and plants of Scenery.cpp.
 * addPlace() puts a root object on the horizon and scales it to the camera, and only then makes a
 * PlaceBuilder, which measures the view through that root. The method for the chosen place fills
 * two groups, one for sky and light and one for what the light falls on. Last of all applyLight()
 * tints the second group, so it has to come after everything that is added there.
 */
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"

namespace playnest {
namespace {

// Height of the horizon in the view, counted from its foot, when the options give none. In the
// place's own space that leaves 4 units of ground below y = 0 and 6 of air above.
constexpr float kUsualGroundShare = 0.4f;
/// Wider than the widest view with the widest prop beside it.
constexpr float kPeriod = 13;
constexpr float kScatterPerUnitOfDepth = 10;

Sky usualSkyOf(Place place) {
    switch (place) {
        case Place::Jungle: return Sky::Jungle;
        case Place::Cave: return Sky::Cave;
        case Place::Seabed: return Sky::Underwater;
        default: return Sky::Day;
    }
}

// Multiplied into the colours of the land, so white leaves them as drawn; that is what day and the
// skies of jungle, cave and sea give.
Color lightOf(Sky sky) {
    switch (sky) {
        case Sky::Dawn: return Color::hex(0xfff0ec);
        case Sky::Sunset: return Color::hex(0xffdcdc);
        case Sky::Night: return Color::hex(0x8898e8);
        default: return kWhite;
    }
}

/// Lays a place out in a space of its own, in which the horizon is at y = 0 and the view is 10 high. Nothing that
/// stands on the ground has upward parallax, so no gap opens between the bands when the camera climbs.
class PlaceBuilder {
public:
    // The place must have its final position and scale by now, for the view is measured in its
    // space once and kept. Edges, depths and counts below derive from that rectangle.
    PlaceBuilder(Object& place, const PlaceOptions& options, Sky sky)
        : options_(options),
          sky_(sky),
          heavens_(place.addChild("Heavens")),
          land_(place.addChild("Land")),
          view_(layout::viewIn(place)) {}

    // Bands run from far to near: each stands lower, has a higher order and follows the world more
    // closely, with parallax 0.1, 0.28 and 0.5 before the ground's 1. What goes between two of
    // them needs an order and a parallax between theirs, as the grazers have with +25 and 0.36.
    void meadow() {
        openSky(0.3f);
        addBand(land_, "scenery/mountains", 0.75f, {.order = kFarOrder, .parallax = 0.1f});
        volcano(layer("Volcano", 0.16f), {right(1) * 0.8f, 0.6f});
        addBand(land_, "scenery/hills-far", 0.5f, {.order = kFarOrder + 20, .parallax = 0.28f});
        Sprite& grazer = layer("Grazers", 0.36f).addSprite("scenery/far-long-neck", {0.45f, 0.5f}, kFarOrder + 25);
        grazer.setScale(0.62f).setOpacity(0.9f);
        addBand(land_, "scenery/hills-near", 0.2f, {.order = kFarOrder + 30, .parallax = 0.5f});
        ground("scenery/grass", "scenery/grass-fill");
        corners("scenery/corner-leaves", 0.8f);
        if (!options_.props) return;

        Layer& props = layer("Props", 1);
        addPlant(props, "scenery/palm", {left(0.15f), rootY()}, 1.05f);
        addPlant(props, "scenery/tree", {right(-0.25f), rootY()}, 0.8f);
        // Just inside half of kPeriod, 6.5. With the view's middle at 0, a palm at 6.8 would wrap
        // to 6.8 - 13 = -6.2 and stand on the left.
        addPlant(props, "scenery/palm", {6.2f, rootY()}, -0.85f);
        prop(props, "scenery/berry-bush", {left(0.45f), rootY(0.1f)}, 0.7f);
        prop(props, "scenery/rocks", {right(0.8f), rootY(0.08f)}, 0.55f);
        addPlant(props, "scenery/fern", {right(0.2f), rootY(0.18f)}, 0.5f);
        prop(props, "scenery/bush", {-5.6f, rootY()}, 0.8f);
        scatter({"scenery/tuft", "scenery/grass-patch", "scenery/flowers", "scenery/tuft", "scenery/flower",
                 "scenery/pebbles"});
    }

    void jungle() {
        addSky(heavens_, sky_, 0);
        addBand(land_, "scenery/jungle-far", 0.5f, {.order = kFarOrder, .parallax = 0.2f});
        lightShafts();
        addBand(land_, "scenery/jungle-near", 0.25f, {.order = kFarOrder + 30, .parallax = 0.5f});
        ground("scenery/jungle-floor", "scenery/jungle-fill");
        ceiling("scenery/canopy");
        corners("scenery/corner-leaves", 0.8f);
        motes("fx/glow", Color::hex(0xfff7a8), {0.2f, 0.4f});
        if (!options_.props) return;

        // The layer hangs from the top of the view, and its upward parallax of 0 keeps it there
        // when the camera climbs. The heights of the vines count from that edge.
        Layer& vines = addLayer(land_, "Vines", {.parallax = {0.8f, 0}, .period = {kPeriod, 0}}, {0, view_.max.y});
        addPlant(vines, "scenery/vine", {left(0.5f), -0.2f}, 1);
        addPlant(vines, "scenery/vine", {right(0.4f), 0.3f}, -0.95f);
        addPlant(vines, "scenery/vine", {6, 0}, 0.9f);
        Layer& props = layer("Props", 1);
        addPlant(props, "scenery/palm", {right(0), rootY()}, -1).setSkin(palette::leaf);
        addPlant(props, "scenery/long-leaf", {left(0), rootY()}, 0.9f);
        addPlant(props, "scenery/split-leaf", {left(0.35f), rootY()}, 0.7f).setLocalAngle(-22);
        addPlant(props, "scenery/fern", {left(0.4f), rootY(0.2f)}, 0.62f).setSkin(Color::hex(0x2f9457));
        addPlant(props, "scenery/fronds", {right(0.3f), rootY(0.15f)}, 0.8f);
        prop(props, "scenery/mushrooms", {right(0.95f), rootY(0.25f)}, 0.7f);
        addPlant(props, "scenery/tree", {-6.2f, rootY()}, 1);
        prop(props, "scenery/berry-bush", {5.4f, rootY()}, 0.8f);
        scatter({"scenery/tuft", "scenery/grass-patch", "scenery/fallen-leaves", "scenery/tuft", "scenery/pebbles",
                 "scenery/flowers"});
    }

    void shore() {
        constexpr float kSeaLine = 1.7f;
        openSky(kSeaLine - 0.1f);
        addBand(land_, "scenery/sea", kSeaLine, {.order = kFarOrder, .parallax = 0.3f, .drift = 0.07f});
        // Moves less than the sea, 0.15 against 0.3, as a distant thing does, yet its order puts
        // it in front of that band.
        Sprite& island =
            layer("Island", 0.15f).addSprite("scenery/island", {right(1.2f) * 0.7f, kSeaLine - 0.1f}, kFarOrder + 10);
        smoke(island, {-0.1f, 1.4f}, 0.4f);
        ground("scenery/beach", "scenery/sand-fill");
        corners("scenery/fronds", 1.25f);
        if (!options_.props) return;

        Layer& props = layer("Props", 1);
        addPlant(props, "scenery/palm", {left(0.15f), rootY(0.45f)}, 1.25f);
        addPlant(props, "scenery/palm", {6, rootY(0.45f)}, -1);
        prop(props, "scenery/rocks", {right(0.3f), rootY(0.35f)}, 0.8f);
        addPlant(props, "scenery/fronds", {left(0.35f), rootY(0.6f)}, 0.55f);
        scatter(
            {"scenery/sand-ripples", "scenery/shell", "scenery/sand-ripples", "scenery/pebbles", "scenery/starfish"});
    }

    void cave() {
        addSky(heavens_, sky_, 0);
        addPattern(land_, "scenery/cave-stones", kSkyOrder + 10, 0.15f);
        addBand(land_, "scenery/cave-far", 0.4f, {.order = kFarOrder, .parallax = 0.25f});
        addBand(land_, "scenery/cave-rocks", 0.25f, {.order = kFarOrder + 30, .parallax = 0.55f});
        ground("scenery/cave-floor", "scenery/cave-fill");
        ceiling("scenery/cave-roof");
        motes("fx/twinkle", Color::hex(0xc9f4ff), {0.2f, 0.45f});
        // frontRocks() reads frontOrder without asking whether it is set, so the test belongs
        // here.
        if (options_.frontOrder) frontRocks();
        if (!options_.props) return;

        Layer& props = layer("Props", 1);
        prop(props, "scenery/stalagmite", {left(0.1f), rootY()}, 1.25f).setSkin(Color::hex(0x5d4b98));
        prop(props, "scenery/crystals", {left(0.75f), rootY(0.12f)}, 0.9f);
        prop(props, "scenery/crystals", {right(0.35f), rootY()}, -1.2f).setSkin(Color::hex(0xff9fd0));
        prop(props, "scenery/mushrooms", {right(1.1f), rootY(0.2f)}, 0.6f).setSkin(Color::hex(0x6fe0d0));
        prop(props, "scenery/crystals", {6.3f, rootY()}, 1).setSkin(palette::sun);
        scatter(
            {"scenery/pebbles", "scenery/cave-patch", "scenery/cave-patch", "scenery/cave-gems", "scenery/cave-patch"});
    }

    void seabed() {
        addSky(heavens_, sky_, 0);
        addBand(land_, "scenery/reef", 0.25f, {.order = kFarOrder, .parallax = 0.4f});
        lightShafts();
        ground("scenery/sand", "scenery/sand-fill");
        corners("scenery/seaweed", 1.4f);
        motes("fx/bubble", kWhite, {0.15f, 0.45f});
        if (!options_.props) return;

        Layer& props = layer("Props", 1);
        addPlant(props, "scenery/seaweed", {left(0.3f), rootY()}, 1.5f);
        addPlant(props, "scenery/seaweed", {right(0.2f), rootY()}, -1.1f);
        prop(props, "scenery/coral", {left(0.9f), rootY(0.1f)}, 0.8f);
        prop(props, "scenery/coral", {right(0.8f), rootY()}, -0.9f).setSkin(palette::violet);
        prop(props, "scenery/rocks", {right(0.35f), rootY(0.2f)}, 0.7f);
        addPlant(props, "scenery/seaweed", {6.2f, rootY()}, 1.2f);
        scatter(
            {"scenery/sand-ripples", "scenery/starfish", "scenery/pebbles", "scenery/sand-ripples", "scenery/shell"});
    }

    // Multiplies, so it must run once, after the last piece is added: a second call would tint the
    // land twice, and graphics added later would keep their daylight colours.
    void applyLight() {
        for (Graphic* graphic : land_.getAll<Graphic>()) graphic->color = graphic->color * lightOf(sky_);
    }

private:
    /// Props frame the picture, so they are placed from its edges.
    float left(float inset) const { return view_.min.x + inset; }
    float right(float inset) const { return view_.max.x - inset; }
    /// Where something stands that is so much nearer than the horizon. Cut-open ground has no depth to stand in.
    float rootY(float nearer = 0) const { return options_.soil ? 0.05f : -0.22f - nearer; }

    Layer& layer(std::string name, float parallax) {
        return addLayer(land_, std::move(name), {.parallax = {parallax, 1}, .period = {kPeriod, 0}});
    }

    // The sign of the scale mirrors sideways only: -1.2 becomes {-1.2, 1.2}, never upside down.
    static Sprite& prop(Layer& layer, std::string_view name, Vec2 at, float scale) {
        Sprite& sprite = layer.addSprite(name, at, kMiddleOrder);
        sprite.setScale({scale, std::abs(scale)});
        return sprite;
    }

    void openSky(float skyline) {
        addSky(heavens_, sky_, skyline);
        // Clouds start 2.4 above the skyline, but at least 1.5 under the top of the view, so a
        // high horizon still leaves them a strip 0.6 deep. For a skyline of 0.3 that is 2.7 when
        // the top is at 6, and 1.5 when it is at 3.
        const float lowestCloud = std::min(skyline + 2.4f, view_.max.y - 1.5f);
        // Parallax 0 fixes sun and moon to the screen, as if endlessly far. Being in heavens_,
        // they also escape the tint of applyLight().
        Layer& far = addLayer(heavens_, "SunAndMoon", {.parallax = Vec2(0)});
        const Vec2 high{left(1.5f), blend(lowestCloud, view_.max.y, 0.55f)};
        if (sky_ == Sky::Night) {
            addPattern(heavens_, "scenery/stars", kSkyOrder + 5, 0.03f);
            far.addSprite("scenery/moon", high, kSkyOrder + 10);
            return;
        }
        // Only a day sky has the sun up in the corner; under dawn, sunset or another chosen sky it
        // sits near the middle, 2 above the skyline.
        sway(far.addSprite("scenery/sun", sky_ == Sky::Day ? high : Vec2(-0.3f, skyline + 2), kSkyOrder + 10), 12, 14);
        addClouds(land_, lowestCloud, view_.max.y - 0.9f);
        addBand(land_, "scenery/cloud-bank", std::max(skyline, 1.2f), {.order = kSkyOrder + 15, .parallax = 0.05f});
        Layer& flock = addLayer(land_, "Flock", {{0.2f, 0.2f}, {kPeriod, 0}, {0.22f, 0}});
        sway(flock.addSprite("scenery/gliders", {0.3f, lowestCloud + 1.4f}, kSkyOrder + 30).setScale(0.6f), 6, 2.5f);
    }

    static void volcano(Layer& layer, Vec2 at) {
        Sprite& cone = layer.addSprite("scenery/volcano", at, kFarOrder + 10);
        cone.setScale(0.85f);
        smoke(cone, {0, 2.6f}, 0.75f);
    }

    static void smoke(Sprite& source, Vec2 at, float scale) {
        // One order below its source, so the plume rises from behind it: for the volcano -1300 +
        // 10 - 1 = -1291.
        Object& plume =
            addEffect(source, Effect::Smoke, {.at = at, .scale = scale, .order = source.order - 1, .loop = true});
        for (Particles* puffs : plume.getAll<Particles>()) puffs->style.local = true;
    }

    void ground(std::string_view edge, std::string fill) {
        // Cut ground is drawn at -1001, in front of the props at -1100, whose feet rootY() then
        // sets at one height. It gets no swells, and scatter() leaves it bare.
        if (options_.soil) {
            addBand(land_, "scenery/soil", 0, {.order = kNearestSceneryOrder - 1, .fill = "scenery/soil-fill"});
        } else {
            addBand(land_, edge, 0, {.order = kGroundOrder, .fill = std::move(fill)});
            swells();
        }
    }

    /// Soft rises, further apart as they come nearer, so that the ground has depth.
    void swells() {
        float shift = 0;
        // The step grows as y falls: -1.3, then -1.3 * 1.3 - 0.9 = -2.59, then about -4.27, which
        // a view that ends at -4 no longer reaches.
        for (float y = -1.3f; y > view_.min.y; y = y * 1.3f - 0.9f) {
            // The shift adds up, 2.9 for the first swell and 5.8 for the second, so that their
            // humps do not stand in line.
            addBand(land_, "scenery/swell", y, {.order = kGroundOrder + 5}).scrollBy({shift += 2.9f, 0});
        }
    }

    void ceiling(std::string_view sprite) {
        constexpr float kOutOfSight = 0.05f;
        // addBand() ties the height to the world with an upward parallax of 1, which would let the
        // roof leave the top of the view as the camera climbs. Overwriting it with 0 afterwards
        // works because Layer reads its options afresh in follow().
        addBand(land_, sprite, view_.max.y + kOutOfSight, {.order = kMiddleOrder + 10, .parallax = 0.8f})
            .options.parallax.y = 0;
    }

    void lightShafts() {
        Layer& light = addLayer(heavens_, "Light", {.parallax = {0.3f, 0}, .period = {kPeriod, 0}});
        for (const float x : {-0.6f, 1.9f, 5.5f, -4.0f}) {
            Sprite& shaft = light.addSprite("scenery/light-shaft", {x, view_.max.y + 0.4f}, kFarOrder + 20);
            // The tilt is set before sway() is called, for Sway takes the angle it finds at its
            // creation as its rest: the shafts swing between -16 and -12 degrees, once in 9
            // seconds.
            sway(shaft.setScale(1.45f).setLocalAngle(-14), 2, 9);
        }
    }

    /// Specks that float up all over the view.
    void motes(std::string sprite, Color color, Range scale) {
        // Pinned to the middle of the view, so the area the specks are born in goes with the
        // camera.
        addPinned(heavens_, "Motes", anchors::Centre)
            .add<Particles>(ParticleStyle{.sprites = {std::move(sprite)},
                                          .colors = {color},
                                          .burst = 4,
                                          .rate = 3,
                                          .duration = 4,
                                          .loop = true,
                                          .area = view_.size(),
                                          .direction = {60, 120},
                                          .speed = {0.1f, 0.35f},
                                          .life = {2.5f, 4.5f},
                                          .scale = scale,
                                          .wobble = 0.1f,
                                          .fadeIn = 0.3f},
                            kNearestSceneryOrder);
    }

    /// Strews small things over the ground in view, larger as they come nearer.
    void scatter(const std::vector<std::string_view>& sprites) {
        constexpr float kFirstRow = -0.9f;
        const float depth = kFirstRow - view_.min.y;
        // A horizon at the foot of the view leaves no depth to strew, and then no empty layer is
        // added.
        if (options_.soil || depth <= 0) return;
        Layer& strewn = layer("Strewn", 1);
        for (int i = 0; i < static_cast<int>(depth * kScatterPerUnitOfDepth); ++i) {
            const Vec2 luck = layout::scattered(i);
            // The list must not be empty, and a name given twice comes up twice as often. For i =
            // 1, luck is about {0.25, 0.07}: with a depth of 3.1 the thing lies at x = 3.3, y =
            // -1.12 and has scale 0.52. Since x runs from 0 to 13, wrapping brings those past half
            // a period to the left.
            strewn
                .addSprite(sprites[i % sprites.size()], {luck.x * kPeriod, kFirstRow - luck.y * depth},
                           kGroundOrder + 10)
                .setScale(blend(0.5f, 0.85f, luck.y));
        }
    }

    void corners(std::string_view sprite, float scale) {
        if (options_.frontOrder) addCornerPlants(land_, *options_.frontOrder, sprite, scale);
    }

    void frontRocks() {
        for (const Vec2 corner : {anchors::BottomLeft, anchors::BottomRight}) {
            Object& pinned = addPinned(land_, "Corner", corner);
            // Turns offsets and the stalagmite towards the middle, so 0.7 becomes -0.7 in the
            // right corner.
            const float inwards = corner == anchors::BottomLeft ? 1 : -1;
            pinned.addSprite("scenery/stalagmite", {0.1f * inwards, -0.1f}, *options_.frontOrder)
                .setSkin(Color::hex(0x43346f))
                .setScale({1.4f * inwards, 1.2f});
            pinned.addSprite("scenery/crystals", {0.7f * inwards, -0.05f}, *options_.frontOrder)
                .setSkin(palette::violet)
                .setScale(0.75f);
        }
    }

    // Held by reference, so the options must outlive the builder, which addPlace() keeps as a
    // local.
    const PlaceOptions& options_;
    Sky sky_;
    /// What gives light, and what the light tints.
    Object& heavens_;
    Object& land_;
    Rect view_;
};

}  // namespace

Object& addPlace(NodeArg parent, Place place, const PlaceOptions& options) {
    const Vec2 usual = mainCamera().view().at({0.5f, kUsualGroundShare});
    // Camera size 7 gives a scale of 1.4, so a view 14 high measures 10 in the place's space, if
    // the parent is unscaled. Scale and position come before the builder, which measures the view
    // through them.
    Object& root = parent->addChild("Place").setScale(mainCamera().size / layout::kDrawnCameraSize);
    root.setPosition({usual.x, options.horizon.value_or(usual.y)});

    PlaceBuilder builder(root, options, options.sky.value_or(usualSkyOf(place)));
    switch (place) {
        case Place::Meadow: builder.meadow(); break;
        case Place::Jungle: builder.jungle(); break;
        case Place::Shore: builder.shore(); break;
        case Place::Cave: builder.cave(); break;
        case Place::Seabed: builder.seabed(); break;
    }
    builder.applyLight();
    return root;
}

}  // namespace playnest
