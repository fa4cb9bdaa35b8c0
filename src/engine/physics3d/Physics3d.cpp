/*
 * Keeps a Bullet world in step with the scene's 3D bodies and colliders. Each step first copies
 * fields and poses into Bullet, then simulates one frame, writes velocities and positions back,
 * and finally raises events for pairs that have just begun to touch. A collider without a body
 * stands in the world as a static object; with one, it only lends its shape to the body's rigid
 * body. Pose versions tell a move made by the game from one made by the simulation. The world and
 * its set of touching pairs are shared by all states.
 */
#include "engine/physics3d/Physics3d.h"

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <set>

#include "engine/core/Listed.h"
#include "engine/core/Time.h"

namespace playnest {
namespace physics3d {
namespace {

// Far beyond what a court wants, and within what the solver's arithmetic bears.
constexpr float kLeast = 1e-3f;
constexpr float kMost = 1e4f;
/// Points closer than this count as touching.
constexpr float kTouching = 1e-3f;

// These values must match the kinds that the collider classes return from figure().
enum Kind { Sphere = 1, Box = 2, Ring = 3 };

// Not-a-number becomes the lower bound, so a mass or size stays above zero, while friction and
// damping, called with 0, fall to 0.
float tamed(float value, float low = kLeast, float high = kMost) {
    return std::clamp(std::isnan(value) ? low : value, low, high);
}

Vec3 tamed(Vec3 v, float limit = kMost) {
    // Each component is clamped on its own, so a vector beyond the limit can change direction as
    // well as length.
    const auto one = [limit](float f) { return std::isnan(f) ? 0 : std::clamp(f, -limit, limit); };
    return {one(v.x), one(v.y), one(v.z)};
}

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// Where an object stands and how it is turned; its scale is left out.
btTransform placementOf(const Node& node) {
    const Pose& pose = node.pose();
    const auto unit = [](Vec3 axis, Vec3 fallback) {
        const float length = glm::length(axis);
        return length > kLeast ? axis / length : fallback;
    };
    // An axis scaled to almost nothing has no usable direction, so the world's axis takes its
    // place.
    const Vec3 x = unit(pose.x, {1, 0, 0}), y = unit(pose.y, {0, 1, 0}), z = unit(pose.z, {0, 0, 1});
    // btMatrix3x3 takes its numbers row by row, which is why the x parts of all three axes come
    // first: the axes form the columns.
    return btTransform(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z), toBullet(tamed(pose.origin)));
}

// The world holds pointers to the members before it, so they must be declared, and thus built,
// first.
struct Space {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    /// The pairs that touched after the last step.
    std::set<std::pair<const ColliderState*, const ColliderState*>> touching;
};

Space& space() {
    static Space& space = *new Space;  // Never freed, so that it outlives every component.
    return space;
}

/// Kept apart from the space, which is made only for the first collider: most scenes have none.
Vec3 gravityNow = kGravity;
// Counts every existing collider, live or not, so that step() can return before it makes the
// space.
int colliderCount = 0;

std::unique_ptr<btCollisionShape> ringOf(float radius, float thickness, int segments,
                                         std::vector<std::unique_ptr<btCollisionShape>>& parts) {
    auto ring = std::make_unique<btCompoundShape>();
    const int count = std::clamp(segments, 3, 64);
    const float step = glm::two_pi<float>() / static_cast<float>(count);
    // The chord that one step spans: radius 1 with 6 segments gives 2 * sin(30 degrees) = 1. The
    // capsule's round caps reach beyond this length by half the thickness at each end.
    const float bar = 2 * radius * std::sin(step / 2);
    for (int i = 0; i < count; ++i) {
        const float turn = step * (static_cast<float>(i) + 0.5f);
        // The compound shape does not own its children, so the caller's list has to keep them for
        // as long as the ring is used.
        auto& part = parts.emplace_back(std::make_unique<btCapsuleShapeX>(thickness / 2, bar));
        // Turned about y so that its length lies along the ring.
        const btQuaternion along(btVector3(0, 1, 0), -(turn + glm::half_pi<float>()));
        // Turning the x axis about y by minus (turn + 90 degrees) gives (-sin turn, 0, cos turn),
        // the tangent at this point. With the opposite sign the bars would stand across the ring.
        ring->addChildShape(btTransform(along, btVector3(radius * std::cos(turn), 0, radius * std::sin(turn))),
                            part.get());
    }
    return ring;
}

}  // namespace

/// Stands behind a Collider3d: its shape, and on its own the object that holds the shape still in the world.
class ColliderState : public Listed<ColliderState> {
public:
    explicit ColliderState(Collider3d& collider) : collider(collider) { ++colliderCount; }
    ~ColliderState() {
        leave();
        // The set holds bare addresses. A later collider at the same address would otherwise seem
        // to have touched already, and its first meeting would go unreported.
        std::erase_if(space().touching, [this](const auto& pair) { return pair.first == this || pair.second == this; });
        --colliderCount;
    }
    static ColliderState& of(const Collider3d& collider) { return *collider.state_; }

    /// Remade when the figure changes.
    btCollisionShape& shape() {
        const Collider3d::Figure figure = collider.figure();
        if (!shape_ || figure != figure_) {
            figure_ = figure;
            parts_.clear();
            // The new shape exists before the old one is freed, so its address differs. The
            // prepare methods rely on that to notice the change.
            shape_ = make(figure);
        }
        return *shape_;
    }

    /// Flags and materials of whatever object carries the shape.
    void dress(btCollisionObject& carrier) const {
        // The flag is cleared before it may be set again, so isTrigger can change both ways, while
        // other flags such as the static one stay.
        int flags = carrier.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        carrier.setCollisionFlags(flags);
        carrier.setFriction(tamed(collider.friction, 0));
        carrier.setRestitution(tamed(collider.bounciness, 0, 1));
        // The way back from a Bullet object to its collider, used by findMeetings.
        carrier.setUserPointer(const_cast<ColliderState*>(this));
    }

    /// For a collider without a body: keeps its standing object in the world, where its object is.
    void prepare() {
        // With a body on the same object, the body's twin carries the shape; a standing object as
        // well would put the collider in the world twice.
        if (!collider.live() || collider.body()) return leave();
        btCollisionShape& own = shape();
        if (!stand_) {
            stand_ = std::make_unique<btCollisionObject>();
            stand_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        }
        if (stand_->getCollisionShape() != &own) {
            // Taken out before the swap and added again below, so that Bullet enters it afresh
            // with the new shape's bounds.
            leave();
            stand_->setCollisionShape(&own);
        }
        dress(*stand_);
        const std::uint32_t version = collider.object().poseVersion();
        // Must come before the object is added, since Bullet computes its first bounds from the
        // transform.
        if (!inWorld_ || version != poseVersion_) stand_->setWorldTransform(placementOf(collider));
        poseVersion_ = version;
        if (!inWorld_) {
            // Standing colliders are filtered against one another, so they meet only bodies.
            space().world.addCollisionObject(stand_.get(), btBroadphaseProxy::StaticFilter,
                                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            inWorld_ = true;
        }
    }

    Collider3d& collider;

private:
    std::unique_ptr<btCollisionShape> make(const Collider3d::Figure& figure) {
        switch (figure.kind) {
            case Sphere: return std::make_unique<btSphereShape>(tamed(figure.size.x));
            case Box: {
                // Bullet wants half the size: (2, 4, 6) becomes (1, 2, 3). The sign is dropped
                // first, or a negative size would be clamped to the smallest one.
                const Vec3 half = glm::abs(figure.size) / 2.0f;
                return std::make_unique<btBoxShape>(btVector3(tamed(half.x), tamed(half.y), tamed(half.z)));
            }
            default: return ringOf(tamed(figure.size.x), tamed(figure.size.y), figure.segments, parts_);
        }
    }

    // May be called at any time, also before there is a standing object. The object itself is kept
    // for the next entry.
    void leave() {
        if (inWorld_) space().world.removeCollisionObject(stand_.get());
        inWorld_ = false;
    }

    Collider3d::Figure figure_;
    // Declared before the shape, so that on destruction the ring goes before the bars it points
    // to.
    std::vector<std::unique_ptr<btCollisionShape>> parts_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> stand_;
    std::uint32_t poseVersion_ = 0;
    bool inWorld_ = false;
};

/// Stands behind a Body3d: its rigid body in the world, made from the shape of its object's collider.
class BodyState : public Listed<BodyState> {
public:
    explicit BodyState(Body3d& body) : body(body) {}
    ~BodyState() { leave(); }
    static BodyState& of(const Body3d& body) { return *body.state_; }

    void prepare() {
        Collider3d* collider = body.get<Collider3d>();
        if (!body.live() || !collider || !collider->live()) return leave();
        ColliderState& carried = ColliderState::of(*collider);
        btCollisionShape& shape = carried.shape();
        const float mass = tamed(body.mass);
        // The inertia follows from both shape and mass, so a change in either calls for a new
        // rigid body.
        if (!twin_ || twin_->getCollisionShape() != &shape || mass != mass_) {
            leave();
            enter(shape, mass);
        } else if (body.object().poseVersion() != poseVersion_) {
            // The version differs from the one noted after the last step, so the game has moved
            // the object. Otherwise the twin keeps its own transform, including a rotation that
            // the object never receives.
            twin_->setWorldTransform(placementOf(body));
        }
        poseVersion_ = body.object().poseVersion();
        carried.dress(*twin_);

        // The fields are the authority between steps: takeResult fills them, the game may change
        // them, and here they go back.
        twin_->setLinearVelocity(toBullet(tamed(body.velocity)));
        twin_->setAngularVelocity(toBullet(glm::radians(tamed(body.angularVelocity))));
        twin_->setGravity(body.useGravity ? toBullet(gravityNow) : btVector3(0, 0, 0));
        twin_->setDamping(tamed(body.linearDamping, 0, 1), tamed(body.angularDamping, 0, 1));
        // Emptied as it is read, so that a force acts in one step only.
        twin_->applyCentralForce(toBullet(tamed(std::exchange(force, Vec3(0)))));
        twin_->applyTorque(toBullet(tamed(std::exchange(torque, Vec3(0)))));
    }

    void takeResult() {
        if (!twin_) return;
        body.velocity = fromBullet(twin_->getLinearVelocity());
        body.angularVelocity = glm::degrees(fromBullet(twin_->getAngularVelocity()));
        const Vec3 position = fromBullet(twin_->getWorldTransform().getOrigin());
        // An unchanged position is not written, which spares a resting body needless pose changes.
        if (position != body.pose().origin) body.setPosition3(position);
        // Noted after the write above, or the next prepare would take the simulation's own move
        // for one by the game.
        poseVersion_ = body.object().poseVersion();
    }

    Body3d& body;
    Vec3 force{0};
    Vec3 torque{0};

private:
    void enter(btCollisionShape& shape, float mass) {
        btVector3 inertia(0, 0, 0);
        shape.calculateLocalInertia(mass, inertia);
        // There is no motion state, so transforms are set and read on the rigid body directly.
        twin_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia));
        twin_->setWorldTransform(placementOf(body));
        // Keeps the world from giving the body its own gravity; prepare sets it for each body,
        // which lets useGravity and setGravity take effect at any step.
        twin_->setFlags(twin_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // A sleeping body would not be moved, and setting its velocity does not wake it.
        twin_->setActivationState(DISABLE_DEACTIVATION);
        // A fast ball is swept, so that it never passes through the board.
        btVector3 centre;
        btScalar radius = 0;
        shape.getBoundingSphere(centre, radius);
        // With a bounding radius of 1, sweeping starts once the body moves more than 0.5 in a
        // step.
        twin_->setCcdMotionThreshold(radius / 2);
        twin_->setCcdSweptSphereRadius(radius / 2);
        space().world.addRigidBody(twin_.get());
        mass_ = mass;
    }

    void leave() {
        if (twin_) space().world.removeRigidBody(twin_.get());
        twin_.reset();
    }

    std::unique_ptr<btRigidBody> twin_;
    float mass_ = 0;
    std::uint32_t poseVersion_ = 0;
};

namespace {

struct Meeting {
    Ref<Collider3d> a, b;
    Vec3 point;
    float impulse;
};

/// The pairs that touch now, and those of them that did not touch before.
std::vector<Meeting> findMeetings() {
    Space& all = space();
    std::set<std::pair<const ColliderState*, const ColliderState*>> now;
    std::vector<Meeting> meetings;
    // Bullet also keeps manifolds for pairs that are merely close, so a pair counts only if one of
    // its points really touches.
    for (int i = 0; i < all.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *all.dispatcher.getManifoldByIndexInternal(i);
        const auto* a = static_cast<const ColliderState*>(manifold.getBody0()->getUserPointer());
        const auto* b = static_cast<const ColliderState*>(manifold.getBody1()->getUserPointer());
        if (!a || !b) continue;
        float impulse = 0;
        std::optional<Vec3> point;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& contact = manifold.getContactPoint(p);
            if (contact.getDistance() > kTouching) continue;
            impulse += contact.getAppliedImpulse();
            if (!point) point = fromBullet(contact.getPositionWorldOnB());
        }
        if (!point) continue;
        // Ordered by address, so that a pair is the same entry whichever of the two Bullet names
        // first.
        const auto pair = std::minmax(a, b);
        now.insert(pair);
        if (!all.touching.contains(pair)) meetings.push_back({a->collider, b->collider, *point, impulse});
    }
    // Replacing the whole set forgets pairs that have parted, so they are reported again when they
    // next meet.
    all.touching = std::move(now);
    return meetings;
}

void report(const Meeting& meeting) {
    const auto tell = [&](const Ref<Collider3d>& own, const Ref<Collider3d>& other) {
        // Checked for each side anew, because the handler that ran before may have removed or
        // disabled either collider.
        if (!own || !other || !own->live() || !other->live()) return;
        if (own->isTrigger) {
            // A trigger hears of whatever enters it, while a body hears only of solid colliders. A
            // ball in a standing trigger thus raises one event, on the trigger.
            own->onTriggerEntered(*other);
        } else if (Body3d* body = own->body(); body && !other->isTrigger) {
            body->onCollision({*other, meeting.point, meeting.impulse});
        }
    };
    tell(meeting.a, meeting.b);
    tell(meeting.b, meeting.a);
}

}  // namespace

void setGravity(Vec3 gravity) {
    gravityNow = tamed(gravity);
}

void step() {
    if (colliderCount == 0) return;
    Space& all = space();
    ColliderState::forEach([](ColliderState& collider) { collider.prepare(); });
    BodyState::forEach([](BodyState& body) { body.prepare(); });
    // With 0 substeps Bullet takes the given time as one whole step, without saving up remainders
    // or interpolating.
    all.world.stepSimulation(kFrameSeconds, 0);
    BodyState::forEach([](BodyState& body) { body.takeResult(); });
    // All meetings are gathered before the first is reported, so handlers may change colliders
    // without disturbing the walk over the manifolds. They also see positions and velocities from
    // after the step.
    for (const Meeting& meeting : findMeetings()) report(meeting);
}

}  // namespace physics3d

Body3d::Body3d() : state_(std::make_unique<physics3d::BodyState>(*this)) {}

// Defined here, where the state's type is complete, as the unique_ptr needs for deleting it.
Body3d::~Body3d() = default;

void Body3d::addForce(Vec3 force) {
    state_->force += force;
}

void Body3d::addTorque(Vec3 torque) {
    state_->torque += torque;
}

void Body3d::addImpulse(Vec3 impulse) {
    // Uses the same clamped mass as the rigid body, so a mass of 0 does not divide by zero. An
    // impulse of 3 on a mass of 0.5 adds 6 to the velocity.
    velocity += impulse / physics3d::tamed(mass);
}

Collider3d::Collider3d() : state_(std::make_unique<physics3d::ColliderState>(*this)) {}

Collider3d::~Collider3d() = default;

Body3d* Collider3d::body() const {
    return get<Body3d>();
}

}  // namespace playnest
