#include "engine/render/Renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/BackBuffer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Pages.h"
#include "engine/render/Painter.h"
#include "engine/render/Png.h"
#include "engine/scene/Scene.h"

namespace playnest {
namespace {

constexpr Color kBarColor = Color::hex(0x3b2a4a);

/// The first of SDL's drivers that can blend premultiplied colours. Its software driver cannot.
SdlPtr<SDL_Renderer> openRenderer(SDL_Window* window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Choosing a driver would switch it off.
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, driver, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend()) == 0) return renderer;
    }
    throw std::runtime_error("cannot draw: neither OpenGL nor OpenGL ES 2 is available");
}

/// The largest rectangle of the screen's shape in the middle of a window, on whole pixels.
Rect pictureIn(Vec2 window) {
    const Vec2 zoom = window / screen::size();
    const Vec2 size = glm::max(glm::round(screen::size() * std::min(zoom.x, zoom.y)), Vec2(1));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

/// From a view with y up to a picture with y down.
Affine showing(const Rect& view, const Rect& picture) {
    return Affine::between(view, {{picture.min.x, picture.max.y}, {picture.max.x, picture.min.y}});
}

/// A point of a pose's plane, in the pose's own coordinates, that is ahead of the camera: its origin if that is, or
/// else the point of the plane nearest to it at `kAheadOfCamera`; nothing if the plane lies wholly behind.
std::optional<Vec2> aheadInPlane(const Camera& camera, const Pose& pose) {
    constexpr float kAheadOfCamera = 1;
    constexpr float kLeastSlope = 1e-6f;
    const float distance = camera.toView(pose.origin).z;
    if (distance >= Camera::kNearest) return Vec2(0);
    // How the distance ahead changes along each axis of the plane; the shortest way forward runs along that.
    const Vec2 slope{camera.toView(pose.origin + pose.x).z - distance,
                     camera.toView(pose.origin + pose.y).z - distance};
    const float steepness = glm::dot(slope, slope);
    if (steepness < kLeastSlope) return std::nullopt;
    return slope * ((kAheadOfCamera - distance) / steepness);
}

/// The turn and the scale of a pose, without its tilt, for a graphic that faces the camera.
Affine upright(const Pose& pose) {
    constexpr float kLeastLength = 1e-6f;
    const Vec2 x{pose.x}, y{pose.y};
    const Vec2 across = glm::length(x) > kLeastLength ? glm::normalize(x) : Vec2(1, 0);
    const float mirror = x.x * y.y - x.y * y.x < 0 ? -1.0f : 1.0f;
    return {across * glm::length(pose.x), Vec2(-across.y, across.x) * mirror * glm::length(pose.y)};
}

/// The map from a graphic's own plane to screen pixels in a perspective view, taken at a point of that plane (in its
/// coordinates); nothing if that is not ahead of the camera. A graphic that lies in its plane is foreshortened by its
/// tilt to the view.
std::optional<Affine> inPerspective(const Camera& camera, const Pose& pose, bool facesCamera, Vec2 takenAt = {}) {
    const Vec3 point = pose.origin + pose.x * takenAt.x + pose.y * takenAt.y;
    const Vec3 at = camera.toView(point);
    if (at.z < Camera::kNearest) return std::nullopt;
    const float zoom = camera.pixelsPerUnit(at.z);
    const Vec2 centre = camera.seenOnScreen(point);
    if (facesCamera) return Affine::scaling(Vec2(zoom), centre) * upright(pose);
    // How the picture of a point moves as the point moves a little along an axis.
    const auto along = [&](Vec3 axis) {
        const Vec3 step = camera.toView(point + axis) - at;
        return (Vec2(step) - Vec2(at) * (step.z / at.z)) * zoom;
    };
    return Affine{along(pose.x), along(pose.y), centre} * Affine::scaling(Vec2(1), -takenAt);
}

/// The perspective map from the plane of a pose to screen pixels.
Homography planeInPerspective(const Camera& camera, const Pose& pose) {
    const Vec3 at = camera.toView(pose.origin);
    const auto along = [&](Vec3 axis) { return camera.toView(pose.origin + axis) - at; };
    const glm::mat3 toView(along(pose.x), along(pose.y), at);
    const float zoom = camera.pixelsPerUnit(1);
    const Vec2 middle = screen::size() / 2.0f;
    const glm::mat3 toScreen(Vec3(zoom, 0, 0), Vec3(0, zoom, 0), Vec3(middle, 1));
    return {toScreen * toView};
}

Affine screenToWindowPoints(SDL_Window* window) {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return showing(screen::rect(), pictureIn(size));
}

}  // namespace

struct Renderer::Parts {
    SDL_Window* window;
    SdlPtr<SDL_Renderer> renderer;
    Batch batch{renderer.get()};
    Pages pages{batch};
    Glyphs glyphs{batch};
    Painter painter{batch, pages, glyphs};
    BackBuffer backBuffer;
    int preparedScene = 0;
    Rect picture;
    Affine fromWorld, fromScreen;

    /// In pixels, which on a dense display are more than the window's points.
    glm::ivec2 outputSize() const {
        glm::ivec2 size{0};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    void clear(Color background) {
        const bool hasBars = picture.size() != Vec2(outputSize());
        batch.begin(premultiplied(hasBars ? kBarColor : background), outputSize());
        if (!hasBars) return;
        batch.clipTo(picture);
        painter.setting = {};
        painter.fill(picture, {}, background);
    }

    /// False if the graphic cannot be seen from where the camera is.
    bool turnTo(const Drawn& drawn) {
        const Camera& camera = mainCamera();
        if (!drawn.onCanvas && camera.perspective) return turnToPerspective(drawn, camera);
        const Affine& fromSpace = drawn.onCanvas ? fromScreen : fromWorld;
        painter.setting = {fromSpace, fromSpace * Affine::flat(drawn.graphic->pose()), drawn.onCanvas, drawn.opacity};
        batch.clipTo(drawn.mask ? intersection(fromSpace.bounds(*drawn.mask), picture) : picture);
        return true;
    }

    bool turnToPerspective(const Drawn& drawn, const Camera& camera) {
        const Graphic& graphic = *drawn.graphic;
        const Pose& pose = graphic.pose();
        // A graphic that lies in its plane may reach past the camera from behind it, as a road does.
        const std::optional<Vec2> takenAt = graphic.facesCamera ? Vec2(0) : aheadInPlane(camera, pose);
        if (!takenAt) return false;
        const auto fromObject = inPerspective(camera, pose, graphic.facesCamera, *takenAt);
        // Lines and particles in world units are drawn as the world is seen there.
        const Vec3 point = pose.origin + pose.x * takenAt->x + pose.y * takenAt->y;
        const auto fromSpace = inPerspective(camera, Pose{.origin = point}, graphic.facesCamera);
        if (!fromObject || !fromSpace) return false;
        painter.setting = {fromScreen * *fromSpace, fromScreen * *fromObject, false, drawn.opacity};
        if (!graphic.facesCamera) painter.setting.lying = fromScreen * planeInPerspective(camera, pose);
        batch.clipTo(picture);
        return true;
    }

    /// Trades the pages of the last scene for all that this one names, so that nothing stalls when it appears.
    void prepareScene() {
        pages.expectNothing();
        for (const Drawn& drawn : drawList(Hidden::Included)) {
            // Pages load for what is out of sight too.
            if (!turnTo(drawn)) painter.setting = {fromWorld, fromWorld, false, drawn.opacity};
            drawn.graphic->prepare(painter);
        }
        pages.dropUnexpected();
        preparedScene = scenes::loadCount();
    }

    bool read(const SDL_Rect& area, void* pixels, int pitch) const {
        return SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
    }
};

Renderer::Renderer(SDL_Window* window, bool vsync) : parts_(new Parts{window, openRenderer(window, vsync)}) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    paint();
    parts_->batch.submit();
}

bool Renderer::drawIfChanged() {
    paint();
    if (parts_->batch.repeatsLastSubmitted()) return false;
    parts_->batch.submit(parts_->backBuffer.age(), /*keepsStill=*/true);
    return true;
}

void Renderer::forgetDrawnFrame() {
    parts_->batch.forgetSubmitted();
}

void Renderer::paint() {
    Parts& parts = *parts_;
    const Camera& camera = mainCamera();
    parts.picture = pictureIn(parts.outputSize());
    parts.fromWorld = showing(camera.view(), parts.picture);
    parts.fromScreen = showing(screen::rect(), parts.picture);
    if (parts.preparedScene != scenes::loadCount()) {
        parts.prepareScene();
    } else {
        parts.pages.loadAhead();
    }
    parts.glyphs.trim();

    parts.clear(camera.background.withAlpha(1));
    for (const Drawn& drawn : drawList()) {
        if (!parts.turnTo(drawn)) continue;
        parts.batch.beginPiece();
        drawn.graphic->draw(parts.painter);
    }
    parts.batch.flush();
    parts.batch.cullHidden();
}

FrameCost Renderer::drawnCost() const {
    return parts_->batch.submittedCost();
}

void Renderer::present() {
    SDL_RenderPresent(parts_->renderer.get());
}

bool Renderer::savePng(const std::string& path) {
    const glm::ivec2 size = parts_->outputSize();
    png::Picture picture{size.x, size.y};
    picture.bytes.resize(picture.pitch() * size.y);
    return parts_->read({0, 0, size.x, size.y}, picture.bytes.data(), picture.pitch()) &&
           png::writeOpaque(picture, path);
}

Color Renderer::colorAt(Vec2 screenPoint) {
    const glm::ivec2 pixel = parts_->fromScreen.point(screenPoint);
    std::array<Uint8, 4> rgb{};
    parts_->read({pixel.x, pixel.y, 1, 1}, rgb.data(), rgb.size());
    return Color::hex(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
}

Vec2 Renderer::windowToScreen(Vec2 windowPoint) const {
    return screenToWindowPoints(parts_->window).inverse().point(windowPoint);
}

Vec2 Renderer::screenToWindow(Vec2 screenPoint) const {
    return screenToWindowPoints(parts_->window).point(screenPoint);
}

}  // namespace playnest
