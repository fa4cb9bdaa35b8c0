/*
 * Changes nodes over time. A Tweener method builds a begin function, and `make` stores it with
 * target, owner and length in a shared list; the Tween it returns adjusts that same state.
 * phases::tweens advances the list: after the delay, begin reads the start value once and returns
 * a step, which is then given the eased progress frame by frame. Killing only marks a state, and
 * the sweep after the loop removes what no longer runs. Callbacks may add or kill tweens during
 * the loop, since neither takes an entry out of the list.
 */
#include "engine/motion/Tween.h"

#include "engine/Phases.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace playnest {

struct TweenState {
    using Step = std::function<void(float)>;
    enum class Status { Running, Completed, Killed };

    // `make` fills the members from here to `length` by position, so their order matters.
    Ref<Node> target;
    Ref<const Referable> owner;
    /// Reads the start value, and returns what applies the eased progress.
    std::function<Step()> begin;
    double length = 0;
    Step step;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    // One leg is one run of `length`, so with Yoyo there and back are two.
    int legs = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    Status status = Status::Running;
    std::function<void()> onStart, onUpdate, onComplete;

    // Turns false by itself once the target or the owner is gone, without a call to `kill`.
    bool running() const { return status == Status::Running && target && owner; }

    void kill() {
        if (status == Status::Running) status = Status::Killed;
    }

    // Three legs of 0.5 seconds are over at 1.5, less the clock's tolerance.
    bool isOver(double time) const { return legs != kForever && time >= length * legs - phases::kClockTolerance; }

    // With legs of 0.5 seconds, a time of 0.6 is one leg done and a share of 0.2. Under Yoyo that
    // leg runs backwards, so the curve is read at 0.8. Two Yoyo legs end with a share of 1 turned
    // into 0, which is the start value.
    float progressAt(double time) const {
        if (length <= 0) return 1;
        // Settled first, because a time just short of the end within the tolerance would otherwise
        // give a share just below 1 and miss the exact end value.
        const bool over = isOver(time);
        const double legsDone = over ? legs - 1 : std::floor(std::max(time, 0.0) / length);
        const auto share = static_cast<float>(over ? 1 : time / length - legsDone);
        const bool backwards = loop == Loop::Yoyo && std::fmod(legsDone, 2) == 1;
        return eased(ease, backwards ? 1 - share : share);
    }

    void advance() {
        const float delta = unscaled ? kFrameSeconds : deltaTime();
        // At time scale 0 a tween in game time makes no step and calls nothing.
        if (!running() || delta == 0) return;
        elapsed += delta;
        const double time = elapsed - delay;
        if (time < -phases::kClockTolerance) return;
        // The start is read when the delay is over, not when the tween is made, so it includes
        // what other tweens did until then. `onStart` runs before that and can still change the
        // start value, or kill the tween.
        if (!step) {
            if (onStart) onStart();
            if (!running()) return;
            step = begin();
        }
        step(progressAt(time));
        // The step or the callback may have killed the tween or destroyed its target, so `running`
        // is asked again after both.
        if (onUpdate && running()) onUpdate();
        if (!running() || !isOver(time)) return;
        // Set before the call, so that inside it `completed` is already true, the tween no longer
        // counts as running and `kill` has no effect.
        status = Status::Completed;
        if (onComplete) onComplete();
    }

    /// A callback may hold a handle to its own tween, which would keep both for ever.
    void dropCallbacks() {
        begin = nullptr;
        step = nullptr;
        onStart = onUpdate = onComplete = nullptr;
    }
};

namespace {

constexpr int kPathSubdivisions = 10;

std::vector<std::shared_ptr<TweenState>> allTweens;

// Accepts a graphic itself as well as a node that has one. The result is null, with an error
// logged, if there is neither.
Ref<Graphic> graphicOf(Node& target) {
    auto* graphic = dynamic_cast<Graphic*>(&target);
    if (!graphic) graphic = target.get<Graphic>();
    if (!graphic) logging::error("\"{}\" has no graphic to fade or colour", target.name());
    return graphic;
}

// Passes through `from` at 0 and `to` at 1; the outer two points only shape the bend between them.
Vec2 catmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec2 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

/// A curve through points, cut into short straight pieces so that it can be walked at an even pace.
class Path {
public:
    // Needs at least one knot. The first and last knots also stand in for the neighbours they
    // lack. Three knots give 2 * 10 pieces and so 21 points; a single knot gives one point.
    explicit Path(const std::vector<Vec2>& knots) {
        const auto knot = [&](int i) { return knots[std::clamp<int>(i, 0, knots.size() - 1)]; };
        for (int i = 0; i + 1 < std::ssize(knots); ++i) {
            for (int piece = 0; piece < kPathSubdivisions; ++piece) {
                append(catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), 1.0f * piece / kPathSubdivisions));
            }
        }
        append(knots.back());
    }

    // With distances 0, 4 and 10, a share of 0.5 is a distance of 5, which is 1/6 into the second
    // piece. Curves that overshoot stay on the path: a share below 0 gives the first point and one
    // above 1 the last.
    Vec2 at(float share) const {
        const float distance = std::max(share, 0.0f) * distances_.back();
        // Finds the first point farther along than `distance`. It is never the first point, whose
        // distance is 0, and pieces of no length are passed over, so the division below is not by
        // zero.
        const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
        if (next == std::ssize(points_)) return points_.back();
        const float within = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
        return blend(points_[next - 1], points_[next], within);
    }

private:
    void append(Vec2 point) {
        // Stores the length of the path up to this point, which is what gives the even pace.
        distances_.push_back(points_.empty() ? 0 : distances_.back() + glm::distance(points_.back(), point));
        points_.push_back(point);
    }

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

/// Hands out only the change since the last step, so that punches which overlap all come back to rest.
TweenState::Step punch(int swings, std::function<void(float)> nudge) {
    return [swings, nudge, applied = 0.0f](float t) mutable {
        // With two swings, t = 0.25 gives 0.75 and t = 0.5 gives 0, so the nudges are +0.75 and
        // then -0.75. The factor 1 - t makes the last offset 0, and with it the sum of the nudges.
        const float offset = std::sin(t * kPi * swings) * (1 - t);
        nudge(offset - std::exchange(applied, offset));
    };
}

bool belongsTo(const TweenState& state, const Node& node) {
    // Compares objects rather than nodes, so a fade, whose target is the graphic, also belongs to
    // the object that carries it. `running` comes first because it proves that the target is still
    // there.
    return state.running() && &state.target->object() == &node.object();
}

}  // namespace

Tween Tween::ease(Ease curve) const {
    // The settings from here to `then` write to the shared state, so each copy of the handle sees
    // them. They need a handle with a tween behind it, unlike `kill`, `running` and `completed`,
    // which accept an empty one.
    state_->ease = curve;
    return *this;
}

Tween Tween::delay(float seconds) const {
    state_->delay = seconds;
    return *this;
}

Tween Tween::unscaled(bool unscaled) const {
    state_->unscaled = unscaled;
    return *this;
}

Tween Tween::loops(int count, Loop kind) const {
    state_->legs = count;
    state_->loop = kind;
    return *this;
}

Tween Tween::onStart(std::function<void()> call) const {
    state_->onStart = std::move(call);
    return *this;
}

Tween Tween::onUpdate(std::function<void()> call) const {
    state_->onUpdate = std::move(call);
    return *this;
}

Tween Tween::then(std::function<void()> call) const {
    // Holds one call: a second `then` replaces the first instead of adding to it.
    state_->onComplete = std::move(call);
    return *this;
}

void Tween::kill() const {
    // A killed tween stays where it is and does not call what was set with `then`.
    if (state_) state_->kill();
}

bool Tween::running() const {
    return state_ && state_->running();
}

bool Tween::completed() const {
    return state_ && state_->status == TweenState::Status::Completed;
}

// A step runs only while its target lives, so the steps below may hold the target by reference.

Tween Tweener::make(float seconds, std::function<Step()> begin) const {
    return Tween(allTweens.emplace_back(std::make_shared<TweenState>(target_, owner_, std::move(begin), seconds)));
}

template <class Get, class Set, class Value>
Tween Tweener::towards(Get get, Set set, Value to, float seconds) const {
    return make(seconds, [=, &node = target_]() -> Step {
        // Read once, so with Loop::Restart each leg sets out from this same value.
        const Value from = std::invoke(get, node);
        // Sets `to` itself at the end, so that no rounding from the blend remains.
        return [=, &node](float t) { std::invoke(set, node, t == 1 ? to : blend(from, to, t)); };
    });
}

Tween Tweener::move(Vec2 to, float seconds) const {
    return towards(&Node::position, &Node::setPosition, to, seconds);
}

Tween Tweener::moveX(float to, float seconds) const {
    return towards(&Node::x, &Node::setX, to, seconds);
}

Tween Tweener::moveY(float to, float seconds) const {
    return towards(&Node::y, &Node::setY, to, seconds);
}

Tween Tweener::moveZ(float to, float seconds) const {
    return towards(&Node::z, &Node::setZ, to, seconds);
}

Tween Tweener::move3(Vec3 to, float seconds) const {
    return towards([](Node& node) { return node.pose().origin; }, &Node::setPosition3, to, seconds);
}

Tween Tweener::moveBy(Vec2 offset, float seconds) const {
    return make(seconds, [offset, &node = target_]() -> Step {
        // The start is fixed here and each step sets the whole position, so two of these on one
        // node overwrite each other. Punches add up instead.
        return [offset, &node, from = node.position()](float t) { node.setPosition(from + offset * t); };
    });
}

Tween Tweener::moveLocal(Vec2 to, float seconds) const {
    return towards(&Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween Tweener::moveLocalX(float to, float seconds) const {
    return towards([](Node& node) { return node.localPosition().x; },
                   [](Node& node, float x) {
                       // Reads y at each step, so a tween of the other axis can run beside this
                       // one.
                       node.setLocalPosition({x, node.localPosition().y});
                   },
                   to, seconds);
}

Tween Tweener::moveLocalY(float to, float seconds) const {
    return towards([](Node& node) { return node.localPosition().y; },
                   [](Node& node, float y) {
                       node.setLocalPosition({node.localPosition().x, y});
                   },
                   to, seconds);
}

Tween Tweener::path(std::vector<Vec2> points, float seconds) const {
    return make(seconds, [points, &node = target_]() mutable -> Step {
        // Puts the node's present position in front, unless the path already starts there. This
        // also means that Path never gets an empty list.
        if (points.empty() || points.front() != node.position()) points.insert(points.begin(), node.position());
        return [&node, path = Path(points)](float t) { node.setPosition(path.at(t)); };
    });
}

Tween Tweener::jump(Vec2 to, float height, float seconds) const {
    const auto begin = [=, &node = target_]() -> Step {
        return [=, &node, from = node.position()](float t) {
            // The added arc is 0 at both ends and highest halfway: 4 * height * 0.5 * 0.5 is
            // `height`.
            node.setPosition(t == 1 ? to : blend(from, to, t) + Vec2(0, 4 * height * t * (1 - t)));
        };
    };
    // Replaces the default OutQuad, since the arc has its own rise and fall.
    return make(seconds, begin).ease(Ease::Linear);
}

Tween Tweener::rotate(float degrees, float seconds) const {
    // Restates the start as the target less the turn between the two, so that the tween ends on
    // exactly `degrees`. If the turn from 350 to 10 is 20, it runs from -10 to 10.
    const auto nearest = [degrees](Node& node) { return degrees - turnBetween(node.angle(), degrees); };
    return towards(nearest, &Node::setAngle, degrees, seconds);
}

Tween Tweener::rotateLocal(float degrees, float seconds) const {
    const auto nearest = [degrees](Node& node) { return degrees - turnBetween(node.localAngle(), degrees); };
    return towards(nearest, &Node::setLocalAngle, degrees, seconds);
}

Tween Tweener::rotateBy(float degrees, float seconds) const {
    return make(seconds, [degrees, &node = target_]() -> Step {
        // The angle is not reduced, so 720 degrees make two full turns.
        return [degrees, &node, from = node.localAngle()](float t) { node.setLocalAngle(from + degrees * t); };
    });
}

Tween Tweener::tilt(Vec2 degrees, float seconds) const {
    return towards(&Node::tilt, &Node::setTilt, degrees, seconds);
}

Tween Tweener::scale(Vec2 to, float seconds) const {
    return towards(
        &Node::scale, [](Node& node, Vec2 scale) { node.setScale(scale); }, to, seconds);
}

Tween Tweener::scaleX(float to, float seconds) const {
    return towards([](Node& node) { return node.scale().x; },
                   [](Node& node, float x) {
                       node.setScale({x, node.scale().y});
                   },
                   to, seconds);
}

Tween Tweener::scaleY(float to, float seconds) const {
    return towards([](Node& node) { return node.scale().y; },
                   [](Node& node, float y) {
                       node.setScale({node.scale().x, y});
                   },
                   to, seconds);
}

Tween Tweener::punchPosition(Vec2 amount, float seconds, int swings) const {
    const auto nudge = [amount, &node = target_](float by) {
        // Adds to the position found at this moment, so whatever else moves the node in the
        // meantime is kept.
        node.setLocalPosition(node.localPosition() + amount * by);
    };
    // The damped swing is a function of plain time, so the default easing must not bend it.
    return make(seconds, [=] { return punch(swings, nudge); }).ease(Ease::Linear);
}

Tween Tweener::punchScale(Vec2 amount, float seconds, int swings) const {
    const auto nudge = [amount, &node = target_](float by) { node.setScale(node.scale() + amount * by); };
    return make(seconds, [=] { return punch(swings, nudge); }).ease(Ease::Linear);
}

Tween Tweener::punchAngle(float amount, float seconds, int swings) const {
    const auto nudge = [amount, &node = target_](float by) { node.setLocalAngle(node.localAngle() + amount * by); };
    return make(seconds, [=] { return punch(swings, nudge); }).ease(Ease::Linear);
}

Tween Tweener::fade(float alpha, float seconds) const {
    const Ref<Graphic> graphic = graphicOf(target_);
    // Without a graphic the tween still takes its time, so calls chained with `then` and sequences
    // that await it go on as usual.
    if (!graphic) return wait(seconds);
    // The graphic becomes the target, so the tween ends if the graphic is destroyed while its
    // object lives on.
    return Tweener(*graphic, owner_)
        .towards([graphic](Node&) { return graphic->color.a; }, [graphic](Node&, float a) { graphic->color.a = a; },
                 alpha, seconds);
}

Tween Tweener::color(Color to, float seconds) const {
    const Ref<Graphic> graphic = graphicOf(target_);
    if (!graphic) return wait(seconds);
    return Tweener(*graphic, owner_)
        .towards([graphic](Node&) { return graphic->color; }, [graphic](Node&, Color c) { graphic->color = c; }, to,
                 seconds);
}

Tween Tweener::opacity(float to, float seconds) const {
    return towards(&Node::opacity, &Node::setOpacity, to, seconds);
}

Tween Tweener::value(float from, float to, float seconds, std::function<void(float)> apply) const {
    // The node is not touched; it only bounds the life of the tween. The last call gets exactly
    // `to`, unless the easing or the loop ends elsewhere.
    return towards([from](Node&) { return from; }, [apply](Node&, float value) { apply(value); }, to, seconds);
}

Tween Tweener::wait(float seconds) const {
    // The step does nothing; the tween is there for its length and its callbacks.
    return make(seconds, []() -> Step { return [](float) {}; });
}

void killTweens(NodeArg target) {
    // Marks entries without removing them, so this may be called from a callback while
    // phases::tweens walks the list.
    for (const auto& state : allTweens) {
        if (belongsTo(*state, *target)) state->kill();
    }
}

bool isTweening(NodeArg target) {
    // A tween that is still in its delay counts too.
    return std::ranges::any_of(allTweens, [&](const auto& state) { return belongsTo(*state, *target); });
}

void killAllTweens() {
    for (const auto& state : allTweens) state->kill();
}

void phases::tweens() {
    // A tween made by a callback begins in the next frame, so that chained tweens add up to their lengths.
    for (std::size_t i = 0, count = allTweens.size(); i < count; ++i) allTweens[i]->advance();
    sweepTweens();
}

// Must not run inside a tween's callback: it shifts the indices that phases::tweens counts by and
// can destroy the function being called.
void phases::sweepTweens() {
    std::erase_if(allTweens, [](const auto& state) {
        if (state->running()) return false;
        state->dropCallbacks();
        return true;
    });
}

}  // namespace playnest
