#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

namespace playnest {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A running tween. Set it up in the statement that makes it; keep it only to kill it or to ask after it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Out-quad unless set.
    Tween ease(Ease curve) const;
    /// The start value is read after the delay.
    Tween delay(float seconds) const;
    /// Goes on at time scale 0.
    Tween unscaled(bool unscaled = true) const;
    /// Plays `count` legs in all, or kForever.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Runs after the delay, before the start value is read.
    Tween onStart(std::function<void()> call) const;
    Tween onUpdate(std::function<void()> call) const;
    /// Runs when the tween completes, but not when it is killed.
    Tween then(std::function<void()> call) const;

    void kill() const;
    bool running() const;
    bool completed() const;

private:
    std::shared_ptr<TweenState> state_;
};

/// Chooses what a tween changes: `tween(tray).moveY(2, 0.5f)`. The last argument is the length in seconds, which may
/// be 0. Tweens go on while their target is inactive, and of two on one property the later wins.
class Tweener {
public:
    Tweener(Node& target, const Referable& owner) : target_(target), owner_(owner) {}

    Tween move(Vec2 to, float seconds) const;
    Tween moveX(float to, float seconds) const;
    Tween moveY(float to, float seconds) const;
    Tween moveBy(Vec2 offset, float seconds) const;
    /// Nearer to the camera or further, in the world; x and y are left to other tweens.
    Tween moveZ(float to, float seconds) const;
    /// To a point of the world in all three dimensions, as in a perspective view.
    Tween move3(Vec3 to, float seconds) const;
    Tween moveLocal(Vec2 to, float seconds) const;
    Tween moveLocalX(float to, float seconds) const;
    Tween moveLocalY(float to, float seconds) const;
    /// From where the target is through world points on a Catmull-Rom curve; at an even pace when eased linearly.
    Tween path(std::vector<Vec2> points, float seconds) const;
    /// To a world point, in an arc that rises `height` above the straight line.
    Tween jump(Vec2 to, float height, float seconds) const;

    /// The shortest way round.
    Tween rotate(float degrees, float seconds) const;
    Tween rotateLocal(float degrees, float seconds) const;
    /// Any number of turns.
    Tween rotateBy(float degrees, float seconds) const;
    Tween tilt(Vec2 degrees, float seconds) const;

    Tween scale(float to, float seconds) const { return scale(Vec2(to), seconds); }
    Tween scale(Vec2 to, float seconds) const;
    Tween scaleX(float to, float seconds) const;
    Tween scaleY(float to, float seconds) const;

    /// Swings out by `amount` and settles back where it began.
    Tween punchPosition(Vec2 amount, float seconds, int swings = 5) const;
    Tween punchScale(Vec2 amount, float seconds, int swings = 5) const;
    Tween punchAngle(float amount, float seconds, int swings = 5) const;

    /// The alpha or the colour of the target if it is a Graphic, else of its object's first Graphic.
    Tween fade(float alpha, float seconds) const;
    Tween color(Color to, float seconds) const;
    /// The opacity of the target with everything below it.
    Tween opacity(float to, float seconds) const;

    /// Hands the running value to `apply`.
    Tween value(float from, float to, float seconds, std::function<void(float)> apply) const;
    /// Changes nothing: a wait that ends with the target's other tweens.
    Tween wait(float seconds) const;

private:
    using Step = std::function<void(float)>;
    Tween make(float seconds, std::function<Step()> begin) const;
    template <class Get, class Set, class Value>
    Tween towards(Get get, Set set, Value to, float seconds) const;

    Node& target_;
    const Referable& owner_;
};

/// Begins a tween that ends with its target. Inside a component, Component::tween is found instead.
inline Tweener tween(NodeArg target) {
    return {*target, *target};
}

/// Kills the tweens of the target's object and drops their callbacks. Those of its children go on.
void killTweens(NodeArg target);
bool isTweening(NodeArg target);
void killAllTweens();

}  // namespace playnest
