/*
 * Gives each joint component a Box2D joint, its twin, and keeps the two in step. prepare()
 * compares the bodies and anchors with those the twin was made from, and replaces the twin when
 * they differ, since Box2D cannot change them on a living joint. Lengths, springs, limits and
 * motors are instead written to the twin by retune(), on each prepare() that has one.
 */
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Bodies.h"

namespace playnest {
namespace physics {
namespace {

// Bounds the damping ratio too.
constexpr float kMaxFrequency = 1e3f;
// Bounds the hinge's angles and motor speed too, in degrees.
constexpr float kMaxTorque = 1e8f;

b2Body* twinOf(const Body* body) {
    return body ? BodyState::of(*body).twin() : nullptr;
}

/// A static twin at the origin, for joints that hold to the world. It is never destroyed, like the solver.
b2Body* worldTwin() {
    static b2Body* twin = createTwin();
    return twin;
}

// A distance of 0 becomes b2_linearSlop, so the twin always has some length.
float lengthOf(float distance) {
    return tamed(distance, b2_linearSlop, kWorldLimit);
}

/// Box2D keeps the least length within the greatest and the other way round, so the range opens before it moves.
void setRange(b2DistanceJoint& twin, float least, float greatest) {
    // Going from 2 to 5, a least length set first would be cut to the old greatest, 2. Going from
    // 5 to 2, a greatest length set first would stay at the old least, 5.
    twin.SetMinLength(0);
    twin.SetMaxLength(greatest);
    twin.SetMinLength(least);
}

void tuneDistance(b2DistanceJoint& twin, const DistanceJoint& joint) {
    const float length = twin.SetLength(lengthOf(joint.distance));
    // Equal ends make a rod. With 0 as the least, the twin acts only once the anchors are the full
    // length apart.
    setRange(twin, joint.maxDistanceOnly ? 0 : length, length);
    twin.SetStiffness(0);
    twin.SetDamping(0);
}

void tuneSpring(b2DistanceJoint& twin, const SpringJoint& joint) {
    const float frequency = tamed(joint.frequency, 0, kMaxFrequency);
    const float length = twin.SetLength(lengthOf(joint.distance));
    float stiffness = 0, damping = 0;
    if (frequency > 0) {
        // Depends on the masses of both bodies, so it is worked out anew on each call. A mass of 1
        // on a static body, at frequency 1, gets a stiffness of (2 * pi)^2, about 39.5.
        b2LinearStiffness(stiffness, damping, frequency, tamed(joint.dampingRatio, 0, kMaxFrequency), twin.GetBodyA(),
                          twin.GetBodyB());
    }
    // Without stiffness, Box2D holds the length as a rod.
    setRange(twin, frequency > 0 ? 0 : length, frequency > 0 ? kWorldLimit : length);
    twin.SetStiffness(stiffness);
    twin.SetDamping(damping);
}

void tuneHinge(b2RevoluteJoint& twin, const HingeJoint& joint) {
    const float lower = glm::radians(tamed(joint.lowerAngle, -kMaxTorque, kMaxTorque));
    const float upper = glm::radians(tamed(joint.upperAngle, -kMaxTorque, kMaxTorque));
    twin.EnableLimit(joint.useLimits);
    // Box2D demands that the lower limit comes first: 30 and -10 become -10 to 30.
    twin.SetLimits(std::min(lower, upper), std::max(lower, upper));
    twin.EnableMotor(joint.useMotor);
    twin.SetMotorSpeed(glm::radians(tamed(joint.motorSpeed, -kMaxTorque, kMaxTorque)));
    twin.SetMaxMotorTorque(tamed(joint.maxMotorTorque, 0, kMaxTorque));
}

}  // namespace

JointState::Terms JointState::termsNow() const {
    return {twinOf(joint_.get<Body>()), joint_.holdsToWorld ? worldTwin() : twinOf(joint_.connected), joint_.anchor,
            joint_.connectedAnchor};
}

void JointState::release() {
    if (twin_) solver().DestroyJoint(std::exchange(twin_, nullptr));
}

void JointState::prepare() {
    if (!joint_.live()) return release();
    const Terms terms = termsNow();
    if (!twin_ || terms != terms_) {
        release();
        terms_ = terms;
        // Box2D joins no body to itself. While a side is missing, twin_ stays null, so each later
        // call tries again.
        if (!terms.own || !terms.connected || terms.own == terms.connected) return;
        twin_ = make();
    }
    retune();
}

// Needs both bodies in terms_. The anchors are placed in the world through the objects, then taken
// into the twins' axes, so the twins must already lie where their objects do.
b2Joint* JointState::make() const {
    const Body& own = *joint_.get<Body>();
    const bool hinge = dynamic_cast<const HingeJoint*>(&joint_) != nullptr;
    const Vec2 ownPoint = own.toWorld(joint_.anchor);
    Vec2 otherPoint = ownPoint;
    if (joint_.holdsToWorld) {
        otherPoint = joint_.connectedAnchor.value_or(ownPoint);
    } else if (joint_.connectedAnchor || !hinge) {
        otherPoint = joint_.connected->toWorld(joint_.connectedAnchor.value_or(Vec2(0)));
    }
    const auto userData = reinterpret_cast<std::uintptr_t>(this);
    if (hinge) {
        // The other side comes first, so that the angle is the own body's turn.
        b2RevoluteJointDef definition;
        definition.bodyA = terms_.connected;
        definition.bodyB = terms_.own;
        definition.localAnchorA = terms_.connected->GetLocalPoint(toBox2d(otherPoint));
        definition.localAnchorB = terms_.own->GetLocalPoint(toBox2d(ownPoint));
        // Makes the angle start at 0. With the own body at 90 degrees and the other at 30, the
        // reference is 60, and a turn to 100 reads as 10. A remade twin counts from its new pose,
        // and so do its limits.
        definition.referenceAngle = terms_.own->GetAngle() - terms_.connected->GetAngle();
        definition.userData.pointer = userData;
        return solver().CreateJoint(&definition);
    }
    b2DistanceJointDef definition;
    definition.Initialize(terms_.own, terms_.connected, toBox2d(ownPoint), toBox2d(otherPoint));
    definition.userData.pointer = userData;
    return solver().CreateJoint(&definition);
}

// The casts rest on make(), which gives a hinge a revolute joint and any other type a distance
// joint. A new type of joint needs a branch in both.
void JointState::retune() {
    if (!twin_) return;
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint_)) {
        tuneHinge(static_cast<b2RevoluteJoint&>(*twin_), *hinge);
    } else if (const auto* spring = dynamic_cast<const SpringJoint*>(&joint_)) {
        tuneSpring(static_cast<b2DistanceJoint&>(*twin_), *spring);
    } else {
        tuneDistance(static_cast<b2DistanceJoint&>(*twin_), static_cast<const DistanceJoint&>(joint_));
    }
}

}  // namespace physics

Joint::Joint(Ref<Body> connected)
    : connected(std::move(connected)), state_(std::make_unique<physics::JointState>(*this)) {}

Joint::~Joint() = default;

void Joint::created() {
    // Only logs. prepare() makes no twin without a body.
    if (!get<Body>()) logging::error("The joint on '{}' has no body to hold", name());
}

float HingeJoint::angle() const {
    const b2Joint* twin = physics::JointState::of(*this).twin();
    return twin ? glm::degrees(static_cast<const b2RevoluteJoint*>(twin)->GetJointAngle()) : 0;
}

}  // namespace playnest
