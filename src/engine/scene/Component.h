#pragma once

#include <functional>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace playnest {

class Collider;
struct Collision;

/// A behaviour or a property of an object. Override the callbacks that you need.
///
/// The constructor cannot reach the object yet. created() runs once the object is active and whoever built it has had
/// time to wire it: after the whole scene is built, before instantiate() or setActive(true) returns, or otherwise
/// before the next phase of the frame. start() runs after that, before the first update().
class Component : public Node {
public:
    /// A disabled component gets no start, update or press, but its sequences and tweens go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on an active object.
    bool live() const { return enabled_ && active(); }
    /// Removes this component alone, at the end of the frame.
    void remove();

    /// @name Sequences and delayed calls
    /// Runs a sequence up to its first wait. It ends when the object is deactivated, and does not begin on an
    /// inactive one. Several may share a name.
    SequenceHandle run(Sequence sequence);
    SequenceHandle run(std::string_view name, Sequence sequence);
    /// Stops those of that name, then runs this one.
    SequenceHandle restart(std::string_view name, Sequence sequence);
    /// Calls after so many seconds of game time, even if the object is inactive by then.
    SequenceHandle after(float seconds, std::function<void()> call, std::string_view name = {});
    void stop(std::string_view name);
    void stopAll();

    /// @name Tweens
    /// Begins a tween that ends with this component or with its target, so its callbacks may capture `this`.
    Tweener tween(NodeArg target) { return {*target, *this}; }
    Tweener tween() { return {*this, *this}; }

    /// @name Life cycle
    virtual void created() {}
    /// After created(), and whenever the component becomes live again.
    virtual void activated() {}
    virtual void start() {}
    /// Every frame, also at time scale 0. Most components have nothing to do each frame: one that does not override
    /// this is called once, and then left out, so that a scene of many pictures and colliders costs nothing a frame.
    virtual void update() { updates_ = false; }
    /// After all updates, sequences, tweens and animators. Left out after one call, as update() is, if not overridden.
    virtual void lateUpdate() { lateUpdates_ = false; }
    virtual void deactivated() {}
    /// Only if created() ran. Everything that is destroyed together is still whole here.
    virtual void destroyed() {}
    virtual void focusChanged(bool /*hasFocus*/) {}

    /// @name Presses on a pressable collider of this object
    virtual void pressed() {}
    virtual void released() {}

    /// @name Contacts of this object's colliders, and of those that its body carries
    virtual void triggerBegan(Collider& /*other*/) {}
    virtual void triggerStays(Collider& /*other*/) {}
    virtual void triggerEnded(Collider& /*other*/) {}
    virtual void collisionBegan(const Collision&) {}
    virtual void collisionStays(const Collision&) {}
    virtual void collisionEnded(const Collision&) {}

    /// Whether created() has run. The engine's systems call no component before that.
    bool wasCreated() const { return created_; }

private:
    friend class World;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool wasLive_ = false;
    bool ended_ = false;
    /// Whether update() and lateUpdate() are its own.
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace playnest
