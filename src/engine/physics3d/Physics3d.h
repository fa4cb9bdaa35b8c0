#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// A small world in three dimensions, for a court with a ball in it. It steps with the 2D physics, at the same fixed
/// rate and never at time scale 0, and repeats exactly. Positions are those of the objects (y up, z away from the
/// camera); sizes are in world units, whatever the objects' scale.
namespace playnest {

namespace physics3d {
class BodyState;
class ColliderState;
}  // namespace physics3d

class Collider3d;

/// A solid contact that has just begun, as one body sees it.
struct Contact3d {
    Collider3d& other;
    /// Where they touch, in the world.
    Vec3 point;
    /// How hard they met: the impulse that kept them apart in the step in which they met.
    float impulse;
};

/// Moves its object by physics, as a ball does, carried by the Collider3d on the same object. Setting the object's
/// position moves the body there at once, with the velocity that the fields hold. The object's rotation is left
/// alone: read `angularVelocity` to turn a picture.
class Body3d : public Component {
public:
    Body3d();
    ~Body3d() override;

    float mass = 1;
    bool useGravity = true;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    Vec3 velocity{0};
    /// Degrees a second, about each axis.
    Vec3 angularVelocity{0};

    /// Forces and torques add up until the next step, and act in that one step.
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    /// Changes the velocity at once.
    void addImpulse(Vec3 impulse);

    /// Raised after the step in which a solid contact with another collider begins.
    Event<const Contact3d&> onCollision;

private:
    friend class physics3d::BodyState;
    std::unique_ptr<physics3d::BodyState> state_;
};

/// A shape in the 3D world. On the object of a Body3d it is that body's shape; elsewhere it stands still, where its
/// object is, turned as its object is. Every field may change at any time.
class Collider3d : public Component {
public:
    ~Collider3d() override;

    /// Lets bodies through, and tells when one comes in.
    bool isTrigger = false;
    float friction = 0.5f;
    float bounciness = 0.3f;

    /// On a trigger: raised after the step in which another collider begins to overlap it.
    Event<Collider3d&> onTriggerEntered;

    /// The body that it belongs to, or null.
    Body3d* body() const;

protected:
    /// What the shape is made of; a change remakes it.
    struct Figure {
        int kind = 0;
        Vec3 size{0};
        int segments = 0;
        bool operator==(const Figure&) const = default;
    };

    Collider3d();

private:
    friend class physics3d::ColliderState;
    virtual Figure figure() const = 0;
    std::unique_ptr<physics3d::ColliderState> state_;
};

class SphereCollider3d : public Collider3d {
public:
    explicit SphereCollider3d(float radius) : radius(radius) {}
    float radius;

private:
    Figure figure() const override { return {.kind = 1, .size = Vec3(radius)}; }
};

class BoxCollider3d : public Collider3d {
public:
    explicit BoxCollider3d(Vec3 size) : size(size) {}
    Vec3 size;

private:
    Figure figure() const override { return {.kind = 2, .size = size}; }
};

/// A hoop, made of `segments` round bars, that lies flat in its object's x-z plane around the object. A ball smaller
/// than its inside falls through, and one that meets the bars rattles on them.
class RingCollider3d : public Collider3d {
public:
    RingCollider3d(float radius, float thickness, int segments = 16)
        : radius(radius), thickness(thickness), segments(segments) {}
    /// To the middle of the bars.
    float radius;
    float thickness;
    int segments;

private:
    Figure figure() const override { return {.kind = 3, .size = {radius, thickness, 0}, .segments = segments}; }
};

namespace physics3d {

/// Every scene starts with this gravity.
inline constexpr Vec3 kGravity{0, -9.81f, 0};
void setGravity(Vec3 gravity);
/// For the loop: one step of the 3D world, then its reports.
void step();

}  // namespace physics3d
}  // namespace playnest
