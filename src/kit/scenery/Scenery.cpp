/*
 * Makes the moving pieces of a backdrop and keeps them in step with the view. A CameraFollower
 * subscribes to the main camera's onAimed and refits its object in follow(): a Layer shifts
 * against the camera, while a Repeat or Stretch on one of its sprites measures the view in the
 * layer's space and covers it. Layers remember the view they were created in, so the camera has to
 * be set up before them.
 */
#include "kit/scenery/Scenery.h"

#include "kit/scenery/Layout.h"

namespace playnest {
namespace {

using layout::kDrawnCameraSize;

/// Covering reaches this far past the view, so that no soft edge shows.
constexpr float kMargin = 0.1f;
/// A fill starts this far under its band, so that no crack shows between them.
constexpr float kFillOverlap = 0.04f;

constexpr float kWidestCloud = 3;
constexpr float kCloudParallax = 0.15f;
constexpr float kCloudDrift = 0.09f;
/// Corner plants are rooted just out of sight.
constexpr Vec2 kCornerRoot{0.05f, -0.2f};

// Measured in the parent's space because followers set their own local position; in their own
// space the answer would shift with each move they make.
Rect viewToCover(const Node& node) {
    const Rect view = layout::viewIn(*node.parent());
    return {view.min - kMargin, view.max + kMargin};
}

/// Stretches its sprite over the view, or over the part of it between two heights.
class Stretch : public CameraFollower {
public:
    Stretch(Sprite& sprite, std::optional<float> low, std::optional<float> high)
        : sprite_(sprite), low_(low), high_(high) {}

private:
    void follow() override {
        Rect area = viewToCover(*this);
        if (low_) area.min.y = std::max(area.min.y, *low_);
        if (high_) area.max.y = std::min(area.max.y, *high_);
        // A view wholly past a limit leaves a height of zero or less, and the sprite is hidden
        // instead of being sized to that.
        sprite_->setEnabled(area.size().y > 0);
        if (!sprite_->enabled()) return;
        sprite_->setSize(area.size());
        // Puts the sprite's lower left corner on the area's, wherever its pivot is, so the bounds
        // must be read after setSize().
        setLocalPosition(area.min - sprite_->localBounds().min);
    }

    Ref<Sprite> sprite_;
    std::optional<float> low_, high_;
};

/// Repeats its sprite over the view along some axes. It moves by whole tiles, so the picture seems to stand still.
class Repeat : public CameraFollower {
public:
    // The tile is measured here, before setTiled() changes the sprite's size.
    Repeat(Sprite& sprite, glm::bvec2 axes) : sprite_(sprite), tile_(sprite.localBounds()), axes_(axes) {}

private:
    void follow() override {
        const Rect view = viewToCover(*this);
        const Vec2 size = tile_.size();
        Rect area = tile_;
        for (const int axis : {0, 1}) {
            if (!axes_[axis] || size[axis] <= 0) continue;
            // Whole tiles only, or the pattern would slide along with the camera. A tile from -2
            // to 2 in a view from -9 to 9 gives -2 + floor(-1.75) * 4 = -10 here and 2 +
            // ceil(1.75) * 4 = 10 below: five tiles.
            area.min[axis] += std::floor((view.min[axis] - tile_.min[axis]) / size[axis]) * size[axis];
            area.max[axis] += std::ceil((view.max[axis] - tile_.max[axis]) / size[axis]) * size[axis];
        }
        sprite_->setTiled(area.size());
        setLocalPosition(area.min - sprite_->localBounds().min);
    }

    Ref<Sprite> sprite_;
    Rect tile_;
    glm::bvec2 axes_;
};

class Pin : public CameraFollower {
public:
    explicit Pin(Vec2 where) : where_(where) {}

private:
    void follow() override {
        setPosition(mainCamera().view().at(where_));
        // Dividing by the parent's scale cancels it: at camera size 10 under a parent scaled by 2,
        // the local scale is 10 / 5 / 2 = 1.
        setScale(mainCamera().size / kDrawnCameraSize / parent()->worldScale());
    }

    Vec2 where_;
};

class Sway : public Component {
public:
    Sway(float degrees, float seconds) : degrees_(degrees), seconds_(seconds) {}

    void created() override {
        rest_ = localAngle();
        // The phase starts from where the object stands, so neighbours swing out of step without
        // any random numbers.
        phase_ = x() * 1.7f + y() * 2.3f;
    }
    void update() override {
        phase_ += 2 * kPi * deltaTime() / seconds_;
        setLocalAngle(rest_ + degrees_ * std::sin(phase_));
    }

private:
    float degrees_, seconds_;
    float rest_ = 0;
    float phase_ = 0;
};

const char* spriteOf(Sky sky) {
    switch (sky) {
        case Sky::Day: return "scenery/sky-day";
        case Sky::Dawn: return "scenery/sky-dawn";
        case Sky::Sunset: return "scenery/sky-sunset";
        case Sky::Night: return "scenery/sky-night";
        case Sky::Jungle: return "scenery/sky-jungle";
        case Sky::Cave: return "scenery/sky-cave";
        case Sky::Underwater: return "scenery/sky-underwater";
    }
    return "";
}

Sprite& addRepeated(Layer& layer, std::string_view name, int order, glm::bvec2 axes) {
    Sprite& sprite = layer.addSprite(name, {0, 0}, order);
    sprite.add<Repeat>(sprite, axes);
    return sprite;
}

}  // namespace

void CameraFollower::created() {
    // A follower that is not live skips the aim and catches up in activated().
    mainCamera().onAimed.subscribe(this, [this] {
        if (live()) follow();
    });
}

void Layer::update() {
    scrollBy(options.drift * deltaTime());
}

void Layer::follow() {
    const Vec2 travel = layout::viewIn(*parent()).centre() - cameraHome_;
    // The layer goes along with the share of the camera's travel that parallax leaves: at 0.25,
    // with the camera gone 4 to the right, it moves 3 and so slips 1 back on the screen.
    setLocalPosition(home_ + scrolled_ + travel * (1.0f - options.parallax));
    if (options.period != Vec2(0)) wrapChildren();
}

void Layer::wrapChildren() {
    // Has to be read after the layer has moved, since the middle is taken in the layer's own
    // space.
    const Vec2 middle = layout::viewIn(*this).centre();
    for (const auto& child : object().childList()) {
        Vec2 at = child->localPosition();
        // With a period of 13 and the middle at 0, a child at 7 moves by floor(7 / 13 + 0.5) = 1
        // period to -6. A camera leap of several periods is made good in one step.
        for (const int axis : {0, 1}) {
            const float period = options.period[axis];
            // Half open, so that a child at exactly half a period from the middle stays on its side.
            if (period > 0) at[axis] -= std::floor((at[axis] - middle[axis]) / period + 0.5f) * period;
        }
        if (at != child->localPosition()) child->setLocalPosition(at);
    }
}

Layer& addLayer(NodeArg parent, std::string name, const LayerOptions& options, Vec2 at) {
    Layer& layer = parent->addChild(std::move(name), at).add<Layer>(options);
    layer.home_ = at;
    layer.cameraHome_ = layout::viewIn(*parent).centre();
    return layer;
}

Sprite& addSky(NodeArg parent, Sky sky, std::optional<float> horizon) {
    Sprite& sprite = parent->addSprite(spriteOf(sky), {0, 0}, kSkyOrder);
    sprite.add<Stretch>(sprite, horizon, std::nullopt);
    return sprite;
}

Object& addClouds(NodeArg parent, float low, float high, int count, int order) {
    const Rect view = layout::viewIn(*parent);
    const Vec2 period = view.size() + kWidestCloud;
    Layer& clouds = addLayer(parent, "Clouds", {Vec2(kCloudParallax), period, {kCloudDrift, 0}});
    for (int i = 0; i < count; ++i) {
        const Vec2 luck = layout::scattered(i + 1);
        // Clouds start in even steps from near the right edge, and wrapping brings those too far
        // out round to the left. Lower ones are smaller, as if further off, because height and
        // scale share luck.y.
        const Vec2 at{view.max.x - 1 + period.x * static_cast<float>(i) / static_cast<float>(count),
                      blend(high, low, luck.y)};
        clouds.addSprite(fmt::format("scenery/cloud-{}", i % 3 + 1), at, order).setScale(blend(0.85f, 0.55f, luck.y));
    }
    return clouds.object();
}

Layer& addBand(NodeArg parent, std::string_view sprite, float y, const BandOptions& options) {
    Layer& band = addLayer(parent, "Band", {.parallax = {options.parallax, 1}, .drift = {options.drift, 0}}, {0, y});
    const float lowerEdge = addRepeated(band, sprite, options.order, {true, false}).localBounds().min.y;
    if (!options.fill.empty()) {
        Sprite& fill = band.addSprite(options.fill, {0, 0}, options.order);
        fill.add<Stretch>(fill, std::nullopt, lowerEdge + kFillOverlap);
    }
    return band;
}

Layer& addWall(NodeArg parent, std::string_view sprite, float x, const BandOptions& options) {
    Layer& wall = addLayer(parent, "Wall", {.parallax = {1, options.parallax}, .drift = {0, options.drift}}, {x, 0});
    if (x > 0) wall.setScale({-1, 1});
    addRepeated(wall, sprite, options.order, {false, true});
    return wall;
}

Layer& addPattern(NodeArg parent, std::string_view sprite, int order, float parallax) {
    Layer& pattern = addLayer(parent, "Pattern", {.parallax = Vec2(parallax)});
    addRepeated(pattern, sprite, order, {true, true});
    return pattern;
}

void sway(NodeArg node, float degrees, float seconds) {
    node->add<Sway>(degrees, seconds);
}

// A height of 2 gives a lean of 2 degrees; at 1 or less it is 4.
Sprite& addPlant(NodeArg parent, std::string_view sprite, Vec2 at, float scale, int order) {
    Sprite& plant = parent->addSprite(sprite, at, order);
    plant.setScale({scale, std::abs(scale)});
    // Tall plants lean less, so that every tip moves about as far.
    sway(plant, std::min(4.0f, 4 / std::max(plant.size().y, 1.0f)));
    return plant;
}

Object& addPinned(NodeArg parent, std::string name, Vec2 where) {
    return parent->addChild(std::move(name)).add<Pin>(where).object();
}

Object& addCornerPlants(NodeArg parent, int order, std::string_view sprite, float scale) {
    Object& corners = parent->addChild("Corners");
    addPlant(addPinned(corners, "LeftCorner", anchors::BottomLeft), sprite, kCornerRoot, scale, order);
    // Mirrored and a little smaller, so that the two corners do not look like copies.
    addPlant(addPinned(corners, "RightCorner", anchors::BottomRight), sprite, kCornerRoot * Vec2(-1, 1), -0.88f * scale,
             order);
    return corners;
}

}  // namespace playnest
