#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace playnest {

/// What a frame that was handed to the renderer asked of it.
struct FrameCost {
    int calls = 0;
    /// The pixels that its triangles cover within their clips, in screens of the window: overdraw counts each time.
    float screens = 0;
    /// Of those, the ones that were blended with what lay below.
    float blendedScreens = 0;
};

/// Draws the scene into a window, which must outlive it. Create the window with SDL_WINDOW_OPENGL.
class Renderer {
public:
    /// Throws std::runtime_error, with one clear line, if this machine cannot draw.
    explicit Renderer(SDL_Window* window, bool vsync = false);
    ~Renderer();

    /// Draws the scene as it is now, between bars if the window has another shape than the screen.
    void draw();
    /// The same, unless the picture would be the very one that was drawn last: a still screen costs next to nothing.
    /// Where the window still holds the frames last drawn, only what changed since is drawn again.
    /// Returns whether it drew, and so whether there is anything to present.
    bool drawIfChanged();
    /// For a window whose picture has been lost: the next frame is drawn whatever it shows.
    void forgetDrawnFrame();
    void present();
    /// What the last frame drawn asked of the graphics driver, within the parts that it drew again.
    FrameCost drawnCost() const;

    /// @name Reading back. Call these between draw() and present().
    /// Writes the window's picture. Returns false if the file cannot be written.
    bool savePng(const std::string& path);
    /// The colour at a point of the screen. It also waits until all drawing is done.
    Color colorAt(Vec2 screenPoint);

    /// From a point of the window, as mouse events give it (y down), to the game's screen (1080 wide, y up).
    Vec2 windowToScreen(Vec2 windowPoint) const;
    Vec2 screenToWindow(Vec2 screenPoint) const;

private:
    struct Parts;

    /// Lays the frame out in the batch, without drawing it yet.
    void paint();
    std::unique_ptr<Parts> parts_;
};

}  // namespace playnest
