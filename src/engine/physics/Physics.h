#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace playnest {

namespace physics {

class BodyState;
class ColliderState;
class JointState;

/// A collider's shape in its own space: a circle, a box or a polygon, whichever is set.
struct Figure {
    float radius = 0;
    Vec2 size{0};
    std::span<const Vec2> points;
};

}  // namespace physics

enum class BodyType { Static, Kinematic, Dynamic };

/// Moves its object by physics, and carries the colliders on it and below it. Setting the object's pose, or tweening
/// it or its parent, moves the body. Every field may be changed at any time, in contact handlers too.
/// A disabled body counts as absent.
class Body : public Component {
public:
    explicit Body(BodyType type = BodyType::Dynamic);
    ~Body() override;

    BodyType type;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    /// Never tunnels through other bodies, however fast it is.
    bool continuous = false;

    Vec2 velocity{0};
    /// Degrees a second.
    float angularVelocity = 0;

    /// Forces and torques add up until the next step, and act in that one step.
    void addForce(Vec2 force);
    /// In the body's own axes.
    void addRelativeForce(Vec2 force);
    void addTorque(float torque);
    /// Changes the velocity at once.
    void addImpulse(Vec2 impulse);
    /// Moves the body there in the next step, with the velocity that this takes, so that what it meets on the way is
    /// pushed aside and never passed through, however fast it goes: a mallet that follows a finger. A move of more than
    /// about two units takes as many steps as it needs. While it moves, the body's velocity is that of the move, and
    /// afterwards what it was before. The last call counts.
    void moveTo(Vec2 position);
    /// The same for the angle, in degrees; it turns the shorter way.
    void rotateTo(float degrees);

private:
    friend class physics::BodyState;
    std::unique_ptr<physics::BodyState> state_;
};

/// A shape that touches others. If either of two colliders is a trigger, they pass through each other, and report that
/// when a body of any type carries either of them. Two solid ones collide when a dynamic body carries either.
/// Switching a collider off, or between solid and trigger, ends its contacts without a report.
/// Sizes are in the object's own space, and every field may be changed at any time.
class Collider : public Component {
public:
    ~Collider() override;

    Vec2 offset{0};
    bool isTrigger = false;
    /// Its object's components get pressed() and released().
    bool pressable = false;
    float friction = 0.4f;
    float bounciness = 0;

    /// @name For building: `fly.add<CircleCollider>(0.4f).asTrigger()`
    Collider& asTrigger();
    /// Pressable, and a trigger.
    Collider& asPressable();
    Collider& at(Vec2 localOffset);

    /// The body that carries it, or null.
    Body* body() const;
    /// In the world.
    Rect bounds() const;
    bool contains(Vec2 point) const;
    /// The colliders that it was touching after the last step.
    std::vector<Collider*> touching() const;

    void deactivated() override;

protected:
    Collider();

private:
    friend class physics::ColliderState;
    virtual physics::Figure figure() const = 0;
    std::unique_ptr<physics::ColliderState> state_;
};

/// Stays round under an uneven scale, of which it takes the larger side.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius) : radius(radius) {}
    float radius;

private:
    physics::Figure figure() const override { return {.radius = radius}; }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size) : size(size) {}
    Vec2 size;

private:
    physics::Figure figure() const override { return {.size = size}; }
};

/// Any simple polygon, concave or not.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points) : points(std::move(points)) {}
    std::vector<Vec2> points;

private:
    physics::Figure figure() const override { return {.points = points}; }
};

/// A box with round ends on its longer sides, as wide as `size` in all: a balloon, or a bar that things roll off.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(Vec2 size) : size(size) {}
    Vec2 size;

private:
    physics::Figure figure() const override;
    /// The outline for the last size asked for.
    mutable std::vector<Vec2> outline_;
    mutable Vec2 outlineSize_{-1};
};

/// A contact between two solid colliders, as one side sees it.
struct Collision {
    Collider& other;
    Collider& own;
    Vec2 point;
    /// Points away from the other collider.
    Vec2 normal;
    /// The other's velocity minus this side's, just before they met.
    Vec2 relativeVelocity;
};

/// Holds its object's body to another body, or to a point of the world. The two bodies do not collide. Every field
/// may be changed at any time, in contact handlers too: a new body or anchor takes effect in the next step, and so
/// does a new setting, without a jump. Disable or remove the joint to let go. It ends with either body, and does not
/// pass to the world when its connected body goes.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<Body> connected;
    /// Holds to `connectedAnchor` in the world, and `connected` is not read.
    bool holdsToWorld = false;
    /// Where it holds its own body, in the object's own space.
    Vec2 anchor{0};
    /// Where it holds the other side: in the connected body's own space, or in the world. Without one, a hinge and a
    /// joint to the world hold it wherever `anchor` is when the joint is made, so that nothing jumps; the other joints
    /// hold the connected body at its origin.
    std::optional<Vec2> connectedAnchor;

    void created() override;

protected:
    explicit Joint(Ref<Body> connected);

private:
    friend class physics::JointState;
    std::unique_ptr<physics::JointState> state_;
};

/// Keeps the two anchors at a distance.
class DistanceJoint : public Joint {
public:
    DistanceJoint(Ref<Body> connected, float distance) : Joint(std::move(connected)), distance(distance) {}

    float distance;
    /// Like a thread: the bodies may come nearer.
    bool maxDistanceOnly = false;
};

/// Pulls the two anchors towards a distance, and lets them swing about it.
class SpringJoint : public Joint {
public:
    explicit SpringJoint(Ref<Body> connected = {}, float distance = 0)
        : Joint(std::move(connected)), distance(distance) {}

    float distance;
    /// Swings a second. At 0 the spring is rigid.
    float frequency = 1;
    /// 0 swings on for ever, and 1 comes to rest without swinging.
    float dampingRatio = 0;
};

/// Lets its body turn about the anchor, which stays on the other side's.
class HingeJoint : public Joint {
public:
    explicit HingeJoint(Ref<Body> connected = {}) : Joint(std::move(connected)) {}

    /// Keeps angle() between the two, in degrees.
    bool useLimits = false;
    float lowerAngle = 0;
    float upperAngle = 0;
    /// Turns the body at `motorSpeed` (degrees a second, anticlockwise) with at most `maxMotorTorque`.
    bool useMotor = false;
    float motorSpeed = 0;
    float maxMotorTorque = 0;

    /// How far its body has turned against the other side since the joint was made, anticlockwise, in degrees.
    float angle() const;
};

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

/// Queries see the live colliders where they are now, whether or not a step has run.
namespace physics {

/// Every scene starts with this gravity.
inline constexpr Vec2 kGravity{0, -9.81f};
void setGravity(Vec2 gravity);
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

/// Topmost first: by the drawing order of their objects, then nearest, then newest.
std::vector<Collider*> collidersAt(Vec2 point);
/// The topmost, or null.
Collider* colliderAt(Vec2 point);
std::vector<Collider*> collidersInCircle(Vec2 centre, float radius);
/// Every collider met, nearest first, the one that the ray starts in included.
std::vector<RayHit> raycast(Vec2 from, Vec2 direction, float length);

}  // namespace physics
}  // namespace playnest
