#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace playnest {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. The mouse is a finger while its button is down. Even the quickest tap is Began in one
/// frame and Ended in a later one; losing focus ends every touch as Cancelled.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels.
    Vec2 position{0};
    Vec2 delta{0};
    /// It went down on a button or a backdrop.
    bool onInterface = false;

    bool began() const { return phase == TouchPhase::Began; }
    bool ended() const { return phase == TouchPhase::Ended; }
    bool down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
    /// The point of the world under the finger.
    Vec2 world() const;
};

/// What the fingers and the back key do in this frame.
namespace input {

/// Oldest first. A finger that was down before the scene opened is not among them.
const std::vector<Touch>& touches();
/// The oldest touch, or null.
const Touch* firstTouch();
/// The first touch that went down in this frame, and not on the interface; or null. A resting finger does not hide it.
const Touch* newPress();
/// The place on the screen of the finger that holds a world object; else of the oldest; else where the last one left.
Vec2 pointer();
Vec2 pointerInWorld();
bool backPressed();
/// For as long as `owner` exists, the back key calls `onBack` and backPressed() stays false.
void divertBack(Ref<const Referable> owner, std::function<void()> onBack);

/// @name For the host: what arrives here is seen in the next frame.
void fingerDown(int finger, Vec2 pixel);
void fingerMoved(int finger, Vec2 pixel);
void fingerUp(int finger);
void pressBack();
/// Losing focus releases everything. Every live component hears of the change.
void setFocus(bool hasFocus);

}  // namespace input
}  // namespace playnest
