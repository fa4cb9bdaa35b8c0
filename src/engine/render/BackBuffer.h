#pragma once

namespace playnest {

/// What a window's back buffer holds when a frame begins, so that a frame may be drawn only where it changed.
class BackBuffer {
public:
    /// Made once the renderer's OpenGL context is current.
    BackBuffer();

    /// How many frames ago the picture now in the back buffer was shown: 1 if it is the last one, 0 if that cannot be
    /// known, and then the frame must be drawn whole.
    int age() const;

private:
    /// A window that SDL draws off the screen is one buffer, which presenting leaves as it was.
    bool single_ = false;
    using Query = unsigned (*)(void* display, void* surface, int attribute, int* value);
    using Current = void* (*)();
    using CurrentSurface = void* (*)(int which);
    Query querySurface_ = nullptr;
    Current currentDisplay_ = nullptr;
    CurrentSurface currentSurface_ = nullptr;
};

}  // namespace playnest
