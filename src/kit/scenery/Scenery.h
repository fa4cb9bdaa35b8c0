#pragma once

#include "engine/Engine.h"

/// Backdrops for the world. Whatever is said to cover the view does so wherever the camera goes and whatever its size.
/// Set the camera's size and starting place first: scenery is laid out for the view as it is then.
namespace playnest {

/// Scenery lies between these orders, so that a game's own things are in front of it.
inline constexpr int kSkyOrder = -1400;
inline constexpr int kFarOrder = -1300;
inline constexpr int kGroundOrder = -1200;
inline constexpr int kMiddleOrder = -1100;
inline constexpr int kNearestSceneryOrder = -1000;

enum class Sky { Day, Dawn, Sunset, Night, Jungle, Cave, Underwater };

/// @name Ready-made places
enum class Place { Meadow, Jungle, Shore, Cave, Seabed };

struct PlaceOptions {
    /// The world height of the ground's far edge. Without one, the ground takes the lower two fifths of the view.
    std::optional<float> horizon = {};
    /// Dawn, sunset and night also tint the land. Without one, the place has its own.
    std::optional<Sky> sky = {};
    /// The order of the plants or rocks in the bottom corners; there are none without it.
    std::optional<int> frontOrder = {};
    /// Trees, bushes and rocks along the horizon, and small things on the ground. Off for a busy board.
    bool props = true;
    /// The ground is cut open, for a game in which feet run along the horizon.
    bool soil = false;
};

/// Adds a whole living backdrop, named "Place", that scrolls in depth as the camera moves.
Object& addPlace(NodeArg parent, Place place, const PlaceOptions& options = {});

/// @name Pieces
/// A gradient from the top of the view down to a height in the parent's space, or else to the bottom of the view.
Sprite& addSky(NodeArg parent, Sky sky, std::optional<float> horizon = {});
/// Clouds that drift by for ever, between two heights.
Object& addClouds(NodeArg parent, float low, float high, int count = 5, int order = kSkyOrder + 20);

struct LayerOptions {
    /// How it moves as the camera does: 1 with the world, 0 not at all on the screen, between them as if far away.
    Vec2 parallax{1};
    /// Children that fall half of this behind the camera come round on its other side; 0 for never. It must exceed
    /// the view by the size of a child.
    Vec2 period{0};
    /// Units a second, for clouds, waves, and games that scroll past a fixed camera.
    Vec2 drift{0};
};

/// Keeps its object in step with the camera, from the first picture on.
class CameraFollower : public Component {
public:
    void created() override;
    void activated() override { follow(); }

private:
    virtual void follow() = 0;
};

/// Moves its object as the options say.
class Layer : public CameraFollower {
public:
    explicit Layer(LayerOptions options) : options(options) {}
    LayerOptions options;

    /// Moves the layer for good, as drift does.
    void scrollBy(Vec2 offset) { scrolled_ += offset; }

    void update() override;

private:
    friend Layer& addLayer(NodeArg parent, std::string name, const LayerOptions& options, Vec2 at);
    void follow() override;
    void wrapChildren();

    Vec2 home_{0};
    Vec2 cameraHome_{0};
    Vec2 scrolled_{0};
};

/// An empty layer to put sprites on.
Layer& addLayer(NodeArg parent, std::string name, const LayerOptions& options, Vec2 at = {0, 0});

struct BandOptions {
    int order = kFarOrder;
    /// Sideways for a band, upwards for a wall: see LayerOptions.
    float parallax = 1;
    float drift = 0;
    /// A sprite that is stretched from a band's lower edge to the bottom of the view.
    std::string fill = {};
};

/// A boxed sprite repeated sideways across the view, with its pivot at a height.
Layer& addBand(NodeArg parent, std::string_view sprite, float y, const BandOptions& options = {});
/// A boxed sprite repeated upwards through the view. At a positive `x` it is mirrored, to face the middle.
Layer& addWall(NodeArg parent, std::string_view sprite, float x, const BandOptions& options = {});
/// A boxed sprite repeated both ways over the view.
Layer& addPattern(NodeArg parent, std::string_view sprite, int order, float parallax = 1);

/// Rocks an object about its pivot and its present angle, out of step with its neighbours.
void sway(NodeArg node, float degrees = 2.5f, float seconds = 3.6f);
/// A swaying sprite. A negative scale mirrors it.
Sprite& addPlant(NodeArg parent, std::string_view sprite, Vec2 at, float scale = 1, int order = kMiddleOrder);

/// An object that stays at a place of the view (one of `anchors`), and keeps its size on the screen: its children
/// look as they would at camera size 5.
Object& addPinned(NodeArg parent, std::string name, Vec2 where);
/// A swaying plant in each bottom corner of the view.
Object& addCornerPlants(NodeArg parent, int order, std::string_view sprite = "scenery/corner-leaves", float scale = 1);

}  // namespace playnest
