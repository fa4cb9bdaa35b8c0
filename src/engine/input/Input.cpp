/*
 * Turns what the host sends at any moment into one steady picture of the fingers and the back key
 * per frame. The host's calls only fill the inbox; beginFrame() empties it, updates the touches
 * and then tells the interface, the held world object and the components. A finger's events may be
 * spread over several frames, so that game code sees each phase. At most one world object is held
 * at a time, and its Ref empties by itself if the object is destroyed.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InterfacePresses.h"

namespace playnest {

Vec2 Touch::world() const {
    return mainCamera().screenToWorld(position);
}

namespace input {
namespace {

struct FingerEvent {
    enum Kind { Down, Moved, Up } kind;
    int finger;
    // Left at 0 for Up, where apply() does not read it: the touch ends at its last position.
    Vec2 pixel{0};
};

/// What the host has sent since the last frame.
struct Inbox {
    std::vector<FingerEvent> fingers;
    std::vector<bool> focusChanges;
    bool back = false;
    bool hasFocus = true;
};

struct State {
    Inbox inbox;
    std::vector<Touch> touches;
    Vec2 lastPlace{0};
    bool back = false;
    Ref<const Referable> backOwner;
    std::function<void()> onBack;
    int sceneLoad = 0;
    InterfacePresses interface;
    /// The world object that is held, until the end of the frame in which its finger leaves.
    Ref<Object> held;
    // Means something only while `held` is not empty.
    int holder = 0;
};

State state;

Touch* touchOf(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

const Touch* holdingTouch() {
    return state.held ? touchOf(state.holder) : nullptr;
}

/// The list is taken first, because a callback may add components.
template <class Call>
void tellLive(const std::vector<Component*>& components, Call call) {
    for (Component* component : components) {
        // Tested right before each call, because an earlier callback may have changed the answer.
        if (component->live() && component->wasCreated()) call(*component);
    }
}

void tellHeldObject(void (Component::*callback)()) {
    // `held` must not be empty here; the callers have checked or just set it.
    std::vector<Component*> components;
    for (const auto& component : state.held->components()) components.push_back(component.get());
    tellLive(components, std::mem_fn(callback));
}

void ageTouches() {
    // Noted before the ended touches are erased, so that pointer() still has a place once the last
    // finger has left.
    if (const Touch* pointing = holdingTouch() ? holdingTouch() : firstTouch()) state.lastPlace = pointing->position;
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.down(); });
    if (!holdingTouch()) state.held = nullptr;
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
}

void cancelTouches() {
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Cancelled;
}

/// Returns false if the event must wait, so that the landing, the travel and the lifting each get a frame.
bool apply(const FingerEvent& event) {
    Touch* touch = touchOf(event.finger);
    if (!touch) {
        // A move or lift of an unknown finger is dropped, such as one whose touch was cancelled
        // and erased.
        if (event.kind == FingerEvent::Down) state.touches.push_back({.finger = event.finger, .position = event.pixel});
        return true;
    }
    // Down, a move and Up sent within one frame become Began, Moved and Ended in three frames. A
    // finger that lands again also waits here until its ended touch is erased.
    if (touch->began() || !touch->down()) return false;
    if (event.kind == FingerEvent::Up) {
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (event.pixel != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Moves within one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
        touch->delta += event.pixel - std::exchange(touch->position, event.pixel);
    }
    return true;
}

void applyFingerEvents() {
    std::vector<FingerEvent>& waiting = state.inbox.fingers;
    for (const FingerEvent& event : std::exchange(waiting, {})) {
        // Once one event of a finger waits, its later ones must wait behind it to keep their
        // order. Other fingers are not held up.
        const bool inLine = std::ranges::find(waiting, event.finger, &FingerEvent::finger) != waiting.end();
        if (inLine || !apply(event)) waiting.push_back(event);
    }
}

void pressWorld(const Touch& touch) {
    const Touch* holding = holdingTouch();
    // A second finger cannot take over while the first is down and its object active.
    if (holding && holding->down() && state.held->active()) return;
    for (Collider* collider : physics::collidersAt(touch.world())) {
        if (!collider->pressable) continue;
        state.held = collider->object();
        state.holder = touch.finger;
        tellHeldObject(&Component::pressed);
        return;
    }
}

void deliverMovesAndReleases() {
    for (const Touch& touch : state.touches) {
        if (touch.phase == TouchPhase::Moved) state.interface.drag(touch);
        if (touch.down()) continue;
        state.interface.release(touch);
        if (&touch == holdingTouch()) tellHeldObject(&Component::released);
    }
}

void deliverPresses() {
    for (Touch& touch : state.touches) {
        if (!touch.began()) continue;
        touch.onInterface = touchAreaAt(touch.position) != nullptr;
        if (touch.onInterface) {
            state.interface.press(touch);
        } else {
            pressWorld(touch);
        }
    }
}

/// Only a kept object can still be held by a finger of the old scene. The new scene never sees that finger.
void dropTouchesOfOldScene() {
    // Touches of the old scene are cancelled, their releases delivered, and then they are erased,
    // all before anything of the new scene is told.
    if (std::exchange(state.sceneLoad, scenes::loadCount()) == scenes::loadCount()) return;
    cancelTouches();
    deliverMovesAndReleases();
    ageTouches();
}

}  // namespace

const std::vector<Touch>& touches() {
    return state.touches;
}

const Touch* firstTouch() {
    return state.touches.empty() ? nullptr : &state.touches.front();
}

const Touch* newPress() {
    for (const Touch& touch : state.touches) {
        if (touch.began() && !touch.onInterface) return &touch;
    }
    return nullptr;
}

Vec2 pointer() {
    if (const Touch* holding = holdingTouch()) return holding->position;
    return firstTouch() ? firstTouch()->position : state.lastPlace;
}

Vec2 pointerInWorld() {
    return mainCamera().screenToWorld(pointer());
}

bool backPressed() {
    return state.back;
}

void divertBack(Ref<const Referable> owner, std::function<void()> onBack) {
    state.backOwner = std::move(owner);
    // Replaces any earlier handler. It stays stored when its owner is gone, but beginFrame() then
    // no longer calls it.
    state.onBack = std::move(onBack);
}

void fingerDown(int finger, Vec2 pixel) {
    state.inbox.fingers.push_back({FingerEvent::Down, finger, pixel});
}

void fingerMoved(int finger, Vec2 pixel) {
    state.inbox.fingers.push_back({FingerEvent::Moved, finger, pixel});
}

void fingerUp(int finger) {
    state.inbox.fingers.push_back({FingerEvent::Up, finger});
}

void pressBack() {
    state.inbox.back = true;
}

void setFocus(bool hasFocus) {
    // Repeated reports of the same state are ignored. Both a loss and a return between two frames
    // are kept, so the loss still cancels the touches.
    if (std::exchange(state.inbox.hasFocus, hasFocus) == hasFocus) return;
    state.inbox.focusChanges.push_back(hasFocus);
    if (!hasFocus) state.inbox.fingers.clear();
}

void beginFrame() {
    // Must come first: a touch that ended in the last frame would otherwise be released a second
    // time.
    ageTouches();
    dropTouchesOfOldScene();
    state.back = std::exchange(state.inbox.back, false);
    if (state.backOwner && std::exchange(state.back, false)) state.onBack();
    const std::vector<bool> focusChanges = std::exchange(state.inbox.focusChanges, {});
    if (std::ranges::count(focusChanges, false) > 0) cancelTouches();
    applyFingerEvents();
    // Releases come before presses, so that an object let go in this frame hears of it before
    // another finger can replace it in `held`.
    deliverMovesAndReleases();
    for (const bool hasFocus : focusChanges) {
        tellLive(findAll<Component>(), [hasFocus](Component& component) { component.focusChanged(hasFocus); });
    }
    deliverPresses();
}

void reset() {
    state = {};
}

}  // namespace input
}  // namespace playnest
