#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Listed.h"
#include "engine/physics/Shapes.h"

/// What stands behind bodies and joints. Game code changes their fields freely, so each is compared with its twin in
/// Box2D before every step.
namespace playnest::physics {

/// The one Box2D world. It holds the bodies, the joints and the solid colliders.
b2World& solver();

/// Makes a static Box2D body, for the owner to place.
b2Body* createTwin();
/// Puts a Box2D body where an object stands, which must be within the world.
void placeTwin(b2Body& twin, const Node& node);

class BodyState : public Listed<BodyState> {
public:
    explicit BodyState(Body& body) : body(body) {}
    ~BodyState();
    static BodyState& of(const Body& body) { return *body.state_; }

    /// Null while the body takes no part.
    b2Body* twin() const { return twin_; }
    void carry(ColliderState& collider) { carried_.push_back(&collider); }
    void drop(ColliderState& collider) { std::erase(carried_, &collider); }
    void shapesChanged() { massStale_ = true; }
    float mass() const;

    /// @name The phases of a step, in order
    /// Enters or leaves the solver, and follows the object. Comes before the colliders' turn.
    void followObject();
    /// Hands over mass, velocity and forces. Comes after the colliders' turn.
    void prepare();
    /// Takes the new velocity, and tells whether the object has to be moved.
    bool takeResult();
    void moveObject();

    Body& body;
    Vec2 force{0};
    float torque = 0;
    std::optional<Vec2> moveTarget;
    std::optional<float> turnTarget;

private:
    struct Motion {
        Vec2 velocity;
        float angularVelocity;
    };

    void enter();
    void leave();
    void applyMass();
    /// Turns a pending move into the velocity of one step, and gives back the velocity it replaced once it is made.
    void applyMove();

    b2Body* twin_ = nullptr;
    std::vector<ColliderState*> carried_;
    /// The version of the object's pose that the twin agrees with.
    std::uint32_t poseVersion_ = 0;
    bool massStale_ = true;
    /// What the body moved with before its moves began.
    std::optional<Motion> beforeMoves_;
};

class JointState : public Listed<JointState> {
public:
    explicit JointState(Joint& joint) : joint_(joint) {}
    ~JointState() { release(); }
    static JointState& of(const Joint& joint) { return *joint.state_; }

    /// Makes, remakes, retunes or removes the twin. Comes after the bodies' turn.
    void prepare();
    /// Box2D has destroyed the twin along with one of its bodies.
    void forgetTwin() { twin_ = nullptr; }
    /// Null while the joint holds nothing.
    b2Joint* twin() const { return twin_; }

private:
    /// What a twin is made from. A change makes a new one.
    struct Terms {
        b2Body* own = nullptr;
        b2Body* connected = nullptr;
        Vec2 anchor{0};
        std::optional<Vec2> connectedAnchor;
        bool operator==(const Terms&) const = default;
    };

    Terms termsNow() const;
    b2Joint* make() const;
    void retune();
    void release();

    Joint& joint_;
    b2Joint* twin_ = nullptr;
    Terms terms_;
};

}  // namespace playnest::physics
