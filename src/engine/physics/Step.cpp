#include "engine/physics/Step.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Time.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Contacts.h"

namespace playnest::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Per unit of the heavier body's mass: far more than any meeting asks, since the solver moves nothing faster than
/// b2_maxTranslation a step, and far less than overflows.
constexpr float kRunawayImpulsePerMass = 1e5f;

int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

void prepareSolver() {
    BodyState::forEach([](BodyState& body) { body.followObject(); });
    ColliderState::forEach([](ColliderState& collider) { collider.prepare(); });
    BodyState::forEach([](BodyState& body) { body.prepare(); });
    JointState::forEach([](JointState& joint) { joint.prepare(); });
}

std::span<b2ManifoldPoint> pointsOf(b2Contact& contact) {
    return {contact.GetManifold()->points, static_cast<std::size_t>(contact.GetManifold()->pointCount)};
}

bool runsAway(b2Contact& contact) {
    const float heavier =
        std::max(contact.GetFixtureA()->GetBody()->GetMass(), contact.GetFixtureB()->GetBody()->GetMass());
    const float most = kRunawayImpulsePerMass * heavier;
    return std::ranges::any_of(pointsOf(contact), [most](const b2ManifoldPoint& point) {
        return !(std::abs(point.normalImpulse) <= most && std::abs(point.tangentImpulse) <= most);
    });
}

/// Each step starts from the contact impulses of the last, so that a stack rests at once. A body wedged between walls
/// and a kinematic body that never yields can have impulses that push against each other and grow with every step,
/// until they overflow and take its place. Such a body starts its next step afresh.
void forgetRunawayImpulses() {
    std::vector<b2Body*> wedged;
    for (b2Contact* contact = solver().GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !runsAway(*contact)) continue;
        for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
            if (body->GetType() == b2_dynamicBody) wedged.push_back(body);
        }
    }
    for (b2Body* body : wedged) {
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            for (b2ManifoldPoint& point : pointsOf(*edge->contact)) point.normalImpulse = point.tangentImpulse = 0;
        }
    }
}

/// Parents go first, or they would drag along the children that are in place already.
void moveObjects() {
    std::vector<BodyState*> moving;
    BodyState::forEach([&](BodyState& body) {
        if (body.takeResult()) moving.push_back(&body);
    });
    std::ranges::stable_sort(moving, {}, [](const BodyState* state) { return depthOf(state->body); });
    for (BodyState* body : moving) body->moveObject();
}

}  // namespace

void step() {
    Contacts& contacts = Contacts::instance();
    prepareSolver();
    solver().SetContactListener(&contacts);
    solver().Step(kFrameSeconds, kVelocityIterations, kPositionIterations);
    forgetRunawayImpulses();
    moveObjects();
    ColliderState::refreshIndex();
    contacts.findOverlaps();
    contacts.report();
}

}  // namespace playnest::physics
