/*
 * Keeps a collider's shape in up to two places: a shared tree that answers area queries, for
 * triggers and solids alike, and fixtures in the Box2D world, for solids only. refreshPieces
 * recomputes the placed pieces when shape, pose or offset has changed and marks both places stale;
 * refreshEntry and prepare then each bring their own up to date. Fixtures hang on the twin of the
 * nearest enabled body, or on a static stand of the collider's own if there is no such twin. In a
 * step, prepare runs after the bodies' followObject, which makes the twins, and before their
 * prepare, which needs the final shapes for the mass.
 */
#include "engine/physics/Colliders.h"

#include <glm/gtc/constants.hpp>

#include <box2d/b2_fixture.h>

#include "engine/physics/Bodies.h"

namespace playnest {
namespace physics {
namespace {

constexpr float kMaxFriction = 1e3f;
constexpr float kMaxBounciness = 10;

b2DynamicTree& index() {
    static b2DynamicTree& tree = *new b2DynamicTree;  // Never freed, so that it outlives every collider.
    return tree;
}

std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    // The first serial is 1, and later colliders get higher ones.
    return ++serial;
}

}  // namespace

ColliderState::ColliderState(Collider& collider) : collider(collider), serial(nextSerial()) {}

ColliderState::~ColliderState() {
    // The fixtures, the carrier and the tree all hold plain pointers to this state, so it must be
    // out of each before it goes.
    leaveSolver();
    removeEntry();
}

ColliderState& ColliderState::of(b2Fixture& fixture) {
    // Reads back the pointer that refreshFixtures stores, so the fixture must have been made
    // there.
    return *reinterpret_cast<ColliderState*>(fixture.GetUserData().pointer);
}

Placement ColliderState::placement() const {
    const Pose& pose = collider.pose();
    // Uses the offset that refreshPieces last took over, not the collider's field, so that has to
    // run first.
    return {Vec2(pose.x), Vec2(pose.y), Vec2(pose.point({offset_, 0}))};
}

void ColliderState::refreshPieces() {
    const Figure figure = collider.figure();
    const std::uint32_t version = collider.object().poseVersion();
    if (!outline_.matches(figure)) {
        outline_ = Outline(figure);
        // Without terms refreshFixtures can't take its shortcuts, so a new outline always leads to
        // new fixtures.
        fixtureTerms_.reset();
    } else if (poseVersion_ == version && offset_ == collider.offset) {
        return;
    }
    poseVersion_ = version;
    offset_ = collider.offset;
    placePieces();
}

void ColliderState::placePieces() {
    outline_.place(placement(), pieces_);
    // Empty pieces leave the old bounds in place, so check for pieces before reading them.
    if (!pieces_.empty()) bounds_ = boundsOf(pieces_);
    // Two flags, because the tree and the solver are refreshed at different times and each clears
    // its own.
    entryStale_ = solverStale_ = true;
}

void ColliderState::refreshIndex() {
    forEach([](ColliderState& state) { state.refreshEntry(); });
}

void ColliderState::refreshEntry() {
    // Removal leaves the entry stale, so a collider that becomes live again is put back even if
    // nothing else changed.
    if (!collider.live()) return removeEntry();
    refreshPieces();
    if (!entryStale_) return;
    if (pieces_.empty()) {
        removeEntry();
    } else if (entry_ == b2_nullNode) {
        entry_ = index().CreateProxy(bounds_, this);
    } else {
        // No displacement, so the tree doesn't stretch the box ahead of a movement.
        index().MoveProxy(entry_, bounds_, {0, 0});
    }
    entryStale_ = false;
}

void ColliderState::removeEntry() {
    if (entry_ != b2_nullNode) index().DestroyProxy(std::exchange(entry_, b2_nullNode));
    entryStale_ = true;
}

void ColliderState::findNear(const b2AABB& area, std::vector<ColliderState*>& found) {
    struct Gatherer {
        std::vector<ColliderState*>& found;
        bool QueryCallback(int entry) {
            found.push_back(static_cast<ColliderState*>(index().GetUserData(entry)));
            return true;
        }
    } gatherer{found};
    // The tree keeps its boxes slightly enlarged and as they were at the last refresh, so the
    // result is a list of candidates that may lie just outside the area.
    found.clear();
    index().Query(&gatherer, area);
}

void ColliderState::prepare() {
    if (!collider.live()) return leaveSolver();
    // A trigger has no fixtures, so a switch either way starts afresh; leaving also marks the
    // state stale, which makes a new solid build its fixtures.
    if (collider.isTrigger != wasTrigger_) {
        wasTrigger_ = collider.isTrigger;
        dropContacts();
        leaveSolver();
    }
    refreshPieces();
    // A change of parent shows as a change of pose.
    if (solverStale_) findCarrier();
    if (!collider.isTrigger) refreshFixtures();
    // Cleared last, since refreshFixtures still reads it and a change of carrier sets it again.
    solverStale_ = false;
}

void ColliderState::findCarrier() {
    const Body* body = collider.body();
    // A body without a twin carries nothing, and the collider then stands by itself.
    BodyState* carrier = body && BodyState::of(*body).twin() ? &BodyState::of(*body) : nullptr;
    if (carrier == carrier_) return;
    // Fixtures can't change bodies, so the old ones go before the new carrier is noted.
    leaveSolver();
    carrier_ = carrier;
    if (carrier_) carrier_->carry(*this);
}

void ColliderState::refreshFixtures() {
    const float friction = tamed(collider.friction, 0, kMaxFriction);
    const float bounciness = tamed(collider.bounciness, 0, kMaxBounciness);
    const bool sameKind =
        fixtureTerms_ && fixtureTerms_->friction == friction && fixtureTerms_->bounciness == bounciness;
    if (sameKind && !solverStale_) return;
    // placeTwin below must not be given a position outside the world. The terms are dropped too,
    // so the fixtures are made anew once the collider is back.
    if (pieces_.empty() || !withinWorld(collider.position())) return removeFixtures();

    if (!carrier_) {
        if (!stand_) stand_ = createTwin();
        placeTwin(*stand_, collider);
    }
    b2Body& holder = carrier_ ? *carrier_->twin() : *stand_;
    const Placement onHolder = placement().within(holder.GetTransform());
    // A collider that rides its body keeps its fixtures, and with them its contacts: if the body
    // goes from 0 to 5 and the collider from 1 to 6, it is still at 1 on the holder. A change of
    // scale does show here.
    if (sameKind && onHolder.resembles(fixtureTerms_->placement)) return;

    removeFixtures();
    // Set only after removeFixtures, which resets the terms.
    fixtureTerms_ = {onHolder, friction, bounciness};
    std::vector<Piece> pieces;
    outline_.place(onHolder, pieces);
    for (Piece& piece : pieces) {
        if (auto* polygon = std::get_if<b2PolygonShape>(&piece)) polygon->m_radius = b2_polygonRadius;
        // Density stays at its default of 0, as the mass comes from BodyState::applyMass.
        // CreateFixture copies the shape, so the local pieces may go out of scope.
        b2FixtureDef definition;
        definition.shape = &shapeOf(piece);
        definition.friction = friction;
        definition.restitution = bounciness;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixtures_.push_back(holder.CreateFixture(&definition));
    }
    if (carrier_) carrier_->shapesChanged();
}

void ColliderState::removeFixtures() {
    // Asked before the list is cleared, so that the carrier recomputes its mass only if it really
    // loses shapes.
    if (carrier_ && !fixtures_.empty()) carrier_->shapesChanged();
    for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    fixtures_.clear();
    fixtureTerms_.reset();
}

void ColliderState::leaveSolver() {
    // Comes first, because it still needs carrier_ to report the change and the holder to destroy
    // the fixtures on. A second call finds nothing left to undo.
    removeFixtures();
    if (stand_) solver().DestroyBody(std::exchange(stand_, nullptr));
    if (carrier_) std::exchange(carrier_, nullptr)->drop(*this);
    solverStale_ = true;
}

void ColliderState::setIgnored(const ColliderState& other, bool ignored) {
    // Also sweeps out entries that have become null, and taking out the other collider first keeps
    // it from being listed twice.
    std::erase_if(ignored_, [&](const Collider* entry) { return !entry || entry == &other.collider; });
    if (ignored) ignored_.emplace_back(other.collider);
}

bool ColliderState::ignores(const ColliderState& other) const {
    return std::ranges::any_of(ignored_, [&](const Collider* entry) { return entry == &other.collider; });
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    // Noted on both sides, so ignores gives the same answer whichever collider is asked.
    ColliderState::of(a).setIgnored(ColliderState::of(b), ignore);
    ColliderState::of(b).setIgnored(ColliderState::of(a), ignore);
}

}  // namespace physics

Collider::Collider() : state_(std::make_unique<physics::ColliderState>(*this)) {}

Collider::~Collider() = default;

Collider& Collider::asTrigger() {
    isTrigger = true;
    return *this;
}

Collider& Collider::asPressable() {
    pressable = true;
    return asTrigger();
}

Collider& Collider::at(Vec2 localOffset) {
    offset = localOffset;
    return *this;
}

Body* Collider::body() const {
    // Starts at the collider's own object and climbs. A disabled body is passed over, so one
    // further up can take its place.
    for (const Object* holder = &object(); holder; holder = holder->parent()) {
        if (Body* body = holder->get<Body>(); body && body->enabled()) return body;
    }
    return nullptr;
}

Rect Collider::bounds() const {
    // Refreshed on the spot, so a move made since the last step already counts. Without pieces the
    // result is an empty rectangle at the offset point.
    state_->refreshPieces();
    if (state_->pieces().empty()) return Rect::around(toWorld(offset), Vec2(0));
    return {physics::fromBox2d(state_->bounds().lowerBound), physics::fromBox2d(state_->bounds().upperBound)};
}

bool Collider::contains(Vec2 point) const {
    state_->refreshPieces();
    return physics::cover(state_->pieces(), point);
}

void Collider::deactivated() {
    state_->dropContacts();
}

physics::Figure CapsuleCollider::figure() const {
    // Each round end is drawn with this many corners, so that the whole is a polygon that Box2D can take in parts.
    constexpr int kCornersPerEnd = 8;
    if (size != outlineSize_) {
        outlineSize_ = size;
        outline_.clear();
        const Vec2 extent = glm::abs(size) / 2.0f;
        // The longer side sets the axis, and a negative size counts like a positive one.
        const bool across = extent.x >= extent.y;
        const float radius = std::min(extent.x, extent.y);
        const Vec2 axis = across ? Vec2(1, 0) : Vec2(0, 1);
        const float reach = std::max(extent.x, extent.y) - radius;
        const float start = across ? -glm::half_pi<float>() : 0;
        // Round ends that meet, as in a circle, share their last corners.
        const int last = reach > 0 ? kCornersPerEnd : kCornersPerEnd - 1;
        // A size of (4, 2) gives radius 1 and reach 1: the first end runs round (1, 0) from (1,
        // -1) through (2, 0) to (1, 1), the second round (-1, 0) from (-1, 1) back to (-1, -1).
        // That makes 18 corners, counter-clockwise; a circle has 16.
        for (const float side : {1.0f, -1.0f}) {
            for (int i = 0; i <= last; ++i) {
                const float turn = start + glm::pi<float>() * (static_cast<float>(i) / kCornersPerEnd + (side < 0));
                outline_.push_back(axis * reach * side + radius * Vec2(std::cos(turn), std::sin(turn)));
            }
        }
    }
    return {.points = outline_};
}

}  // namespace playnest
