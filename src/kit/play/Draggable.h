#pragma once

#include "engine/Engine.h"

namespace playnest {

/// Something that a finger picks up, that follows the finger, and that flies home when it is let go. Its object needs
/// a pressable collider. Derive from it, and override the steps that do more.
class Draggable : public Component {
public:
    /// A press picks it up. It is false from the release until the thing is home again.
    bool canDrag = false;
    bool dragging = false;
    /// Its home, in the world.
    Vec2 initPosition{0};
    /// From the finger to the object, so that its working end shows beside the finger.
    Vec2 dragOffset{0};

    /// Makes the present place its home, and lets it be picked up.
    void settleHere();
    /// Takes it out of the finger without calling dropped().
    void letGo();
    /// Refuses presses from now on, also after a flight home that is under way.
    void disableDrag();

    void pressed() override;
    void released() override;
    /// Follows the finger. An override must call it.
    void update() override;

protected:
    virtual void pickedUp() {}
    /// An override that does not keep the thing ends with flyHome().
    virtual void dropped() { flyHome(); }
    /// `canDrag` is set again by now.
    virtual void arrivedHome() {}

    /// At ten units a second unless a time is given.
    void flyHome() { flyHome(secondsToHome()); }
    void flyHome(float seconds, Ease curve = Ease::OutExpo);
    float secondsToHome() const;

private:
    Tween flight_;
    bool draggableAtHome_ = true;
};

}  // namespace playnest
