/*
 * Keeps a Box2D twin for a body while its object is live and within the world, and copies state
 * both ways around a step. followObject makes, places or destroys the twin, prepare hands over
 * mass, velocities and gathered forces, and once the solver has run takeResult and moveObject
 * bring back velocities and pose. Forces and targets set through Body wait in BodyState until a
 * prepare takes them up. The stored pose version tells the solver's own moves from moves made
 * elsewhere.
 */
#include "engine/physics/Bodies.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"

namespace playnest {
namespace physics {
namespace {

// Far beyond what a game wants, and far within what the solver's arithmetic bears.
constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;
constexpr float kMaxSpeed = 1e4f;
constexpr float kMaxForce = 1e8f;
constexpr float kMaxFactor = 1e4f;
/// The least inertia per unit of mass and of squared distance: Box2D asserts if rounding leaves none.
constexpr float kMinInertia = 1e-4f;
/// A little within Box2D's limits for one step.
constexpr float kLongestMove = 0.99f * b2_maxTranslation;
// Box2D turns a body by at most a quarter turn in a step, so this comes to 89.1 degrees.
constexpr float kLongestTurn = 0.99f * 90;
/// In degrees. A body that has not turned leaves its object's angle exactly as it was.
constexpr float kAngleRounding = 1e-3f;

class JointUndertaker : public b2DestructionListener {
    // Box2D calls this for a joint that goes down with one of its bodies, not for one destroyed
    // directly. The joint's user data must point to its JointState, whose twin pointer would
    // otherwise dangle.
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<JointState*>(joint->GetUserData().pointer)->forgetTwin();
    }
    // Colliders remove their fixtures before their holder is destroyed, so there is no pointer to
    // clear here.
    void SayGoodbye(b2Fixture*) override {}
};

struct Solver {
    JointUndertaker undertaker;
    b2World world{toBox2d(kGravity)};

    Solver() {
        world.SetAllowSleeping(false);  // A resting body goes on reporting its contacts.
        world.SetDestructionListener(&undertaker);
    }
};

b2BodyType twinType(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

/// The centre and the inertia of one unit of mass, spread evenly over a body's solid shapes.
b2MassData unitMassOf(const b2Body& twin) {
    b2MassData sum{0, {0, 0}, 0};
    for (const b2Fixture* fixture = twin.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        sum.mass += part.mass;
        sum.center += part.mass * part.center;
        sum.I += part.I;
    }
    // Without any area there is nothing to divide by, so a body with no solid shapes gets a unit
    // mass at its origin.
    if (sum.mass == 0) return {1, {0, 0}, 1};
    const b2Vec2 centre = (1 / sum.mass) * sum.center;
    const float offCentre = centre.LengthSquared();
    // Inertia is about the body's origin here, and Box2D subtracts the centre's squared distance
    // from it. For a centre at (3, 4) that is 25, so the floor is 25 + 0.0001 * 26 = 25.0026,
    // which stays above zero after the subtraction.
    return {1, centre, std::max(sum.I / sum.mass, offCentre + kMinInertia * (1 + offCentre))};
}

}  // namespace

b2World& solver() {
    static Solver& solver = *new Solver;  // Never freed, so that it outlives every component.
    return solver.world;
}

void setGravity(Vec2 gravity) {
    solver().SetGravity(toBox2d(tamed(gravity, kMaxFactor)));
}

b2Body* createTwin() {
    const b2BodyDef definition;
    return solver().CreateBody(&definition);
}

void placeTwin(b2Body& twin, const Node& node) {
    // 725 degrees becomes 5 and 270 becomes -90. The object keeps its full turns, since moveObject
    // adds only differences to its angle.
    const float degrees = tamed(std::remainder(node.angle(), 360.0f), -180, 180);
    twin.SetTransform(toBox2d(node.position()), toRadians(degrees));
}

BodyState::~BodyState() {
    leave();
}

float BodyState::mass() const {
    return tamed(body.mass, kMinMass, kMaxMass);
}

void BodyState::enter() {
    twin_ = createTwin();
    placeTwin(*twin_, body);
    massStale_ = true;
    // Leaving marks the colliders stale, so their next prepare looks for a carrier again and finds
    // this twin.
    for (const Collider* collider : body.getAll<Collider>()) ColliderState::of(*collider).leaveSolver();
}

void BodyState::leave() {
    // Each leaveSolver drops its collider from carried_, which ends the loop. It has to come
    // before DestroyBody, which would free the fixtures that the colliders still point to.
    if (!twin_) return;
    while (!carried_.empty()) carried_.back()->leaveSolver();
    solver().DestroyBody(std::exchange(twin_, nullptr));
}

void BodyState::followObject() {
    if (!body.live() || !withinWorld(body.position())) return leave();
    // Only a change of version places the twin anew, so a pose that came from the solver is not
    // written back to it.
    const std::uint32_t version = body.object().poseVersion();
    if (!twin_) {
        enter();
    } else if (version != poseVersion_) {
        placeTwin(*twin_, body);
    }
    poseVersion_ = version;

    if (twin_->GetType() != twinType(body.type) || twin_->IsFixedRotation() != body.fixedRotation) {
        twin_->SetType(twinType(body.type));
        twin_->SetFixedRotation(body.fixedRotation);
        placeTwin(*twin_, body);  // Otherwise Box2D looks for the new type's contacts one step late.
        // Box2D works out its own mass data on both of these calls, so ours must be applied again.
        massStale_ = true;
    }
}

void BodyState::applyMass() {
    const b2MassData unit = unitMassOf(*twin_);
    // Inertia grows in proportion to mass, so the unit figures need only be scaled.
    const b2MassData data{mass(), unit.center, unit.I * mass()};
    twin_->SetMassData(&data);
    massStale_ = false;
}

void BodyState::applyMove() {
    if (!moveTarget && !turnTarget) {
        // The last leg of a move clears its target at once but is still to be played by the
        // solver, so the old velocities come back one prepare later.
        if (beforeMoves_) {
            body.velocity = beforeMoves_->velocity;
            body.angularVelocity = beforeMoves_->angularVelocity;
        }
        beforeMoves_.reset();
        return;
    }
    if (!beforeMoves_) beforeMoves_ = Motion{body.velocity, body.angularVelocity};
    // Box2D goes no further in a step than this, so a longer move takes the steps that it needs.
    if (moveTarget) {
        const Vec2 offset = *moveTarget - body.position();
        // With Box2D's default limit of 2, a move of 5 takes steps of 1.98, 1.98 and 1.04. Only an
        // offset longer than the limit is normalized, so a zero offset never is.
        const bool arrives = glm::length(offset) <= kLongestMove;
        body.velocity = (arrives ? offset : glm::normalize(offset) * kLongestMove) / kFrameSeconds;
        if (arrives) moveTarget.reset();
    }
    if (turnTarget) {
        const float turn = turnBetween(body.angle(), *turnTarget);
        // A turn of 170 degrees takes one step of 89.1 and one of 80.9.
        const bool arrives = std::abs(turn) <= kLongestTurn;
        body.angularVelocity = (arrives ? turn : std::copysign(kLongestTurn, turn)) / kFrameSeconds;
        if (arrives) turnTarget.reset();
    }
}

void BodyState::prepare() {
    if (twin_) applyMove();
    // Cleared even without a twin, so that forces added while the body is out of the solver don't
    // pile up. Pending moves do wait for a twin.
    const Vec2 push = tamed(std::exchange(force, Vec2(0)), kMaxForce);
    const float twist = tamed(std::exchange(torque, 0.0f), -kMaxForce, kMaxForce);
    if (!twin_) return;
    // Comes before the velocities, because SetMassData alters the linear velocity of a spinning
    // body whose centre shifts.
    if (body.type == BodyType::Dynamic && (massStale_ || twin_->GetMass() != mass())) applyMass();

    const float spin = body.fixedRotation ? 0 : toRadians(body.angularVelocity);
    twin_->SetLinearVelocity(toBox2d(tamed(body.velocity, kMaxSpeed)));
    twin_->SetAngularVelocity(tamed(spin, -kMaxSpeed, kMaxSpeed));
    twin_->SetGravityScale(tamed(body.gravityScale, -kMaxFactor, kMaxFactor));
    twin_->SetLinearDamping(tamed(body.linearDamping, 0, kMaxFactor));
    twin_->SetAngularDamping(tamed(body.angularDamping, 0, kMaxFactor));
    twin_->SetBullet(body.continuous);
    twin_->ApplyForceToCenter(toBox2d(push), true);
    twin_->ApplyTorque(twist, true);
}

bool BodyState::takeResult() {
    if (!twin_) return false;
    body.velocity = fromBox2d(twin_->GetLinearVelocity());
    body.angularVelocity = toDegrees(twin_->GetAngularVelocity());
    // A static body, or a kinematic one at rest, leaves its object untouched.
    return body.type == BodyType::Dynamic || body.velocity != Vec2(0) || body.angularVelocity != 0;
}

void BodyState::moveObject() {
    const Vec2 position = fromBox2d(twin_->GetPosition());
    if (position != body.position()) body.setPosition(position);
    // Needs a twin, so call it only after takeResult has returned true. An object at 725 degrees
    // whose twin went from 5 to 15 ends at 735.
    const float behind = turnBetween(body.angle(), toDegrees(twin_->GetAngle()));
    if (std::abs(behind) > kAngleRounding) body.setAngle(body.angle() + behind);
    // Read after the writes above, or followObject would take them for a move from outside.
    poseVersion_ = body.object().poseVersion();
}

}  // namespace physics

Body::Body(BodyType type) : type(type), state_(std::make_unique<physics::BodyState>(*this)) {}

Body::~Body() = default;

void Body::addForce(Vec2 force) {
    // Calls add up until the next prepare uses the sum for one step.
    state_->force += force;
}

void Body::addRelativeForce(Vec2 force) {
    addForce(rotated(force, angle()));
}

void Body::addTorque(float torque) {
    state_->torque += torque;
}

void Body::addImpulse(Vec2 impulse) {
    // Acts on the velocity at once: an impulse of 6 on a mass of 2 adds 3. The mass has a lower
    // limit above zero, so the division holds even for a mass of 0.
    if (type == BodyType::Dynamic) velocity += impulse / state_->mass();
}

void Body::moveTo(Vec2 position) {
    // A second call before arrival replaces the target.
    state_->moveTarget = position;
}

void Body::rotateTo(float degrees) {
    state_->turnTarget = degrees;
}

}  // namespace playnest
