#include "engine/physics/Step.h"

#include "engine/core/Time.h"
#include "engine/physics/Bodies.h"
#include "engine/physics/Contacts.h"

namespace playnest::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

void prepareSolver() {
    BodyState::forEach([](BodyState& body) { body.followObject(); });
    ColliderState::forEach([](ColliderState& collider) { collider.prepare(); });
    BodyState::forEach([](BodyState& body) { body.prepare(); });
    JointState::forEach([](JointState& joint) { joint.prepare(); });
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
    moveObjects();
    ColliderState::refreshIndex();
    contacts.findOverlaps();
    contacts.report();
}

}  // namespace playnest::physics
