#pragma once

namespace playnest::physics {

/// The loop's phase: moves the bodies by one frame, then reports the contacts.
void step();

}  // namespace playnest::physics
