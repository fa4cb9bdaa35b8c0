/*
 * Builds the scenery of a tall cave once, then tints the camera's background as the view climbs.
 * addShaft hangs the parts under one object and hands them the view's half width and the height of
 * the top, so both are fixed at the moment of building. Grottoes, relics, growth and glow-worms
 * sit in layers that repeat every kRelicPeriod, while the near walls, the pool and the meadow
 * stand at set heights. Order numbers settle what covers what: the far pieces count up from
 * kFarOrder, the meadow from kMeadowOrder.
 */
#include "games/jump_up/JumpUpShaft.h"

#include "kit/Palette.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"

namespace playnest::jump_up {
namespace {

// The pool's surface. The near walls measure their length from it, so lowering it also makes them
// longer.
constexpr float kPoolY = -1.25f;
constexpr float kWallInset = 0.2f;
constexpr float kWallWidth = 1.25f;
constexpr float kSkyHeight = 9.5f;
constexpr int kMeadowOrder = kMiddleOrder;
/// The far things come round after this height, which exceeds the tallest view.
constexpr float kRelicPeriod = 16;

/// The cave changes colour on the way up, so that the climb is seen to lead somewhere.
class CaveLight : public Component {
public:
    explicit CaveLight(float top) : top_(top) {}

    void created() override { update(); }
    void update() override {
        constexpr std::array kColours{Color::hex(0x45429c), Color::hex(0x2f72a8), Color::hex(0x2b8c8c),
                                      Color::hex(0x4a62bd), Color::hex(0x8a4f9e), Color::hex(0xc2786e)};
        // The clamp stops short of 1 so that below + 1 stays inside the array: at the top, place
        // is 0.999 * 5 = 4.995, which blends the last two colours. Halfway up it is 2.5, an even
        // mix of the third and fourth. Heights under 0 keep the first colour. The height `top_` is
        // a divisor and must be above 0.
        const float place = std::clamp(mainCamera().y() / top_, 0.0f, 0.999f) * (kColours.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        mainCamera().background = blend(kColours[below], kColours[below + 1], place - below);
    }

private:
    float top_;
};

/// Openings in the back wall, between the relics, that look onto far waterfalls.
void addGrottoes(Object& shaft) {
    constexpr int kCount = 4;
    Layer& layer = addLayer(shaft, "Grottoes", {.parallax = {1, 0.5f}, .period = {0, kRelicPeriod}});
    for (int index = 0; index < kCount; ++index) {
        // Grottoes begin on the left and relics on the right, at the same heights (2.2, 6.2, 10.2
        // and 14.2) and with the same parallax and period, so the two stay across from each other.
        // Changing the numbers of one layer alone breaks this.
        const float side = index % 2 == 0 ? -1 : 1;
        layer.addSprite("jump_up/grotto", {side * 0.85f, 2.2f + kRelicPeriod * index / kCount}, kFarOrder + 1)
            .setScale({side, 1});
    }
}

/// Something that grows out of a wall and shines.
Sprite& addLuminous(Layer& parent, const char* sprite, Vec2 at, float angle) {
    // Glow and sprite share a turned parent, so the glow's offset of 0.5 follows the angle. The
    // sprite is returned, not the cluster, so that a caller can set its skin.
    Object& cluster = parent.addChild("Luminous", at).setAngle(angle);
    Sprite& glow = cluster.addSprite("jump_up/glow", {0, 0.5f}, kFarOrder + 4);
    tween(glow).scale(1.4f, 1.8f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
    return cluster.addSprite(sprite, {0, 0}, kFarOrder + 5);
}

void addRelics(Object& shaft, float halfWidth) {
    constexpr std::array kRelics{"jump_up/painting", "jump_up/shell", "jump_up/footprints", "jump_up/fossil"};
    Layer& wall = addLayer(shaft, "Relics", {.parallax = {1, 0.5f}, .period = {0, kRelicPeriod}});
    Layer& growth = addLayer(shaft, "Growth", {.parallax = {1, 0.75f}, .period = {0, kRelicPeriod}});
    for (int index = 0; const char* relic : kRelics) {
        const float side = index % 2 == 0 ? 1 : -1;
        // The index goes up here, so side has to be worked out first. The period is a float, which
        // keeps the division from truncating: index 1 gives 2.2 + 16 * 1 / 4 = 6.2.
        const float y = 2.2f + kRelicPeriod * index++ / kRelics.size();
        const float edge = side * (halfWidth - 0.45f);
        wall.addSprite(relic, {side * 1.35f, y}, kFarOrder + 2).setAngle(side * 8).setScale(0.8f).setOpacity(0.7f);

        // Crystals and roots go on the wall across from the relic, toadstools on the relic's own
        // side. The sign of the angle follows the wall, so that both clusters lean into the shaft.
        addLuminous(growth, "scenery/crystals", {-edge, y + 1.6f}, -side * 55)
            .setSkin(side > 0 ? palette::sky : palette::blush);
        addLuminous(growth, "jump_up/toadstools", {edge, y + 1.2f}, side * 50);
        growth.addSprite("jump_up/roots", {-edge, y + 0.6f}, kFarOrder + 4).setScale({side, 1});
    }
}

void addGlowWorms(Object& shaft, float halfWidth) {
    constexpr int kCount = 22;
    Layer& layer =
        addLayer(shaft, "GlowWorms", {.parallax = {1, 0.75f}, .period = {0, kRelicPeriod}, .drift = {0, 0.15f}});
    for (int index = 0; index < kCount; ++index) {
        const Vec2 place = (layout::scattered(index) - 0.5f) * Vec2(2 * halfWidth, kRelicPeriod);
        Sprite& worm = layer.addSprite("fx/twinkle", place, kFarOrder + 5).setColor(palette::sun);
        worm.setScale(0.1f);
        // The times run from 0.8 to 1.85 seconds, so the worms twinkle out of step. Each swings
        // between the 0.1 set above and 0.42.
        tween(worm).scale(0.42f, 0.8f + 0.05f * index).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
    }
}

/// The side walls stand at the edges of the view, and end under the turf.
void addWalls(Object& shaft, float halfWidth, float top) {
    const float height = top - kPoolY;
    for (const float side : {-1.0f, 1.0f}) {
        addWall(shaft, "jump_up/far-wall", side * (halfWidth - 0.3f), {.order = kFarOrder + 3, .parallax = 0.5f});
        // Tiles run from the top, so one wall is longer to put the two out of step.
        const float extra = side > 0 ? 0.3f : 0;
        // The extra raises the right wall's top by 0.3 and lengthens the wall by as much, so both
        // walls still end at kPoolY - 0.5, below the pool's surface.
        shaft.addSprite("jump_up/wall", {side * (halfWidth - kWallInset), top - 0.5f + extra}, kWallOrder)
            .setTiled({kWallWidth, height + extra})
            .setScale({-side, 1});
        addPlant(shaft, "scenery/vine", {side * (halfWidth - 0.35f), top - 0.1f}, 0.6f, kWallOrder + 1);
        shaft.addSprite("scenery/bush", {side * halfWidth, top - 0.65f}, kWallOrder + 1).setScale(0.7f);
    }
}

void addPool(Object& shaft, float halfWidth) {
    shaft.addSprite("scenery/stalagmite", {-0.7f, kPoolY - 0.2f}, kMiddleOrder).setScale(0.8f);
    shaft.addSprite("scenery/crystals", {0.4f, kPoolY - 0.1f}, kMiddleOrder).setSkin(palette::blush);
    for (const float side : {-1.0f, 1.0f}) {
        shaft.addSprite("scenery/rocks", {side * (halfWidth - 0.5f), kPoolY - 0.3f}, kPoolOrder - 1)
            .setSkin(palette::violet);
    }
    // kPoolOrder is above the orders of the ledges, the dinosaur and the bats, so the water is
    // drawn over what sinks into it. The rocks lie one order behind it.
    addBand(shaft, "jump_up/pool", kPoolY, {.order = kPoolOrder, .drift = 0.25f, .fill = "jump_up/pool-fill"});
}

void addMeadow(Object& shaft, float halfWidth, float top) {
    Object& meadow = shaft.addChild("Meadow", {0, top});
    // Positions here count from `top`, the height of the parent. The daylight reaches one unit
    // past the view on either side: with a half width of 3 it starts at -4 and is 8 wide.
    meadow.addSprite("jump_up/daylight", {-halfWidth - 1, 0}, kMeadowOrder).setSize({2 * halfWidth + 2, kSkyHeight});
    meadow.addSprite("scenery/sun", {1.3f, 4.6f}, kMeadowOrder + 1).setScale(1.3f);
    meadow.addSprite("scenery/rainbow", {0, 0.6f}, kMeadowOrder + 1).setScale(1.1f);
    meadow.addSprite("scenery/cloud-1", {-1.6f, 4.3f}, kMeadowOrder + 2);
    meadow.addSprite("scenery/cloud-2", {2.2f, 3.2f}, kMeadowOrder + 2);
    meadow.addSprite("scenery/volcano", {0, 0}, kMeadowOrder + 2).setScale(0.7f);
    addBand(meadow, "jump_up/rim", 0, {.order = kMeadowOrder + 5});
    for (const float side : {-1.0f, 1.0f}) {
        // The rim lies between the palms and the flowers in order, so it covers the foot of the
        // palms and leaves the flowers in front.
        addPlant(meadow, "scenery/palm", {side * (halfWidth - 0.3f), 0}, -side * 0.85f, kMeadowOrder + 4);
        addPlant(meadow, "scenery/flowers", {side * 0.45f, 0.1f}, 0.7f, kMeadowOrder + 6);
        meadow.addSprite("scenery/light-shaft", {side * 0.7f, -0.3f}, kMeadowOrder + 3);
    }
}

}  // namespace

void addShaft(Object& root, float top) {
    const float halfWidth = mainCamera().halfExtent().x;
    Object& shaft = root.addChild("Shaft");
    shaft.add<CaveLight>(top);
    addPattern(shaft, "jump_up/stones", kFarOrder, 0.5f);
    addGrottoes(shaft);
    addRelics(shaft, halfWidth);
    addGlowWorms(shaft, halfWidth);
    addWalls(shaft, halfWidth, top);
    addPool(shaft, halfWidth);
    addMeadow(shaft, halfWidth, top);
}

}  // namespace playnest::jump_up
