#pragma once

/// The input as the engine's loop sees it.
namespace playnest::input {

/// Turns what the host sent into this frame's touches, and delivers the presses and releases.
void beginFrame();

/// Forgets every finger and whatever is still queued, telling nobody.
void reset();

}  // namespace playnest::input
