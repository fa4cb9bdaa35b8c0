/*
 * Carries an object between its home and the finger. A press ends any flight home and starts the
 * drag, update() follows the pointer, and a release hands over to dropped(), which flies home
 * unless overridden. draggableAtHome_ remembers through the flight whether the thing may be picked
 * up again on landing.
 */
#include "kit/play/Draggable.h"

namespace playnest {
namespace {

constexpr float kHomingSpeed = 10;

}  // namespace

void Draggable::settleHere() {
    initPosition = position();
    canDrag = true;
}

void Draggable::letGo() {
    dragging = false;
    canDrag = false;
}

void Draggable::disableDrag() {
    canDrag = false;
    draggableAtHome_ = false;
}

void Draggable::pressed() {
    if (!canDrag || dragging) return;
    flight_.kill();
    dragging = true;
    draggableAtHome_ = true;
    pickedUp();
}

void Draggable::released() {
    if (!dragging) return;
    letGo();
    dropped();
}

void Draggable::update() {
    if (dragging && timeScale() > 0) setPosition(input::pointerInWorld() + dragOffset);
}

float Draggable::secondsToHome() const {
    // A distance of 5 units gives 0.5 seconds.
    return glm::distance(position(), initPosition) / kHomingSpeed;
}

void Draggable::flyHome(float seconds, Ease curve) {
    flight_.kill();
    // The earlier flight is ended first, so that two tweens do not move the object at once.
    flight_ = tween().move(initPosition, seconds).ease(curve).then([this] {
        canDrag = draggableAtHome_;
        arrivedHome();
    });
}

}  // namespace playnest
