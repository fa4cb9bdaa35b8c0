#include "engine/physics/Contacts.h"

#include <box2d/b2_contact.h>

#include <limits>

#include "engine/physics/Bodies.h"

namespace playnest {
namespace physics {
namespace {

/// Polygons that face each other over less than this merely graze at their corners.
constexpr float kGrazeWidth = 2 * b2_linearSlop;

/// How far a polygon reaches in a direction.
float reach(const b2Fixture& fixture, b2Vec2 direction) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    float farthest = std::numeric_limits<float>::lowest();
    for (const b2Vec2& corner : std::span(polygon.m_vertices, polygon.m_count)) {
        farthest = std::max(farthest, b2Dot(direction, b2Mul(fixture.GetBody()->GetTransform(), corner)));
    }
    return farthest;
}

/// A box that slides over a row of boxes meets the side of each next one with its very corner, and would snag there.
bool grazes(const b2Fixture& a, const b2Fixture& b, b2Vec2 normal) {
    if (a.GetType() != b2Shape::e_polygon || b.GetType() != b2Shape::e_polygon) return false;
    const b2Vec2 along = normal.Skew();
    return std::min(reach(a, along) + reach(b, -along), reach(a, -along) + reach(b, along)) < kGrazeWidth;
}

bool mayOverlap(const ColliderState& a, const ColliderState& b) {
    return (a.collider.isTrigger || b.collider.isTrigger) && a.carrier() != b.carrier() &&
           b2TestOverlap(a.bounds(), b.bounds()) && !a.ignores(b);
}

/// Handlers may add components and deactivate the object; they cannot remove anything before the frame ends.
template <class Call>
void callComponents(const Object& object, Call call) {
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && object.active(); ++i) {
        if (Component& component = *object.components()[i]; component.wasCreated()) call(component);
    }
}

}  // namespace

Contacts& Contacts::instance() {
    static Contacts& contacts = *new Contacts;  // Never freed, like the solver that calls it.
    return contacts;
}

Contacts::Pair& Contacts::note(const ColliderState& a, const ColliderState& b) {
    noted_.push_back(a.serial < b.serial ? Pair{Side(a), Side(b)} : Pair{Side(b), Side(a)});
    return noted_.back();
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture& fixtureA = *contact->GetFixtureA();
    b2Fixture& fixtureB = *contact->GetFixtureB();
    const ColliderState& a = ColliderState::of(fixtureA);
    const ColliderState& b = ColliderState::of(fixtureB);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    if (a.ignores(b) || grazes(fixtureA, fixtureB, manifold.normal)) return contact->SetEnabled(false);

    const float sign = a.serial < b.serial ? 1 : -1;
    const int lastPoint = contact->GetManifold()->pointCount - 1;
    Pair& pair = note(a, b);
    pair.solid = true;
    pair.point = fromBox2d(manifold.points[0] + manifold.points[lastPoint]) / 2.0f;
    pair.normal = -sign * fromBox2d(manifold.normal);
    pair.relativeVelocity =
        sign * fromBox2d(fixtureB.GetBody()->GetLinearVelocity() - fixtureA.GetBody()->GetLinearVelocity());
}

void Contacts::findOverlaps() {
    std::vector<ColliderState*> near;
    ColliderState::forEach([&](const ColliderState& carried) {
        if (!carried.carrier() || carried.pieces().empty()) return;
        ColliderState::findNear(carried.bounds(), near);
        for (const ColliderState* other : near) {
            const bool foundByOther = other->carrier() && other->serial < carried.serial;
            if (foundByOther || !mayOverlap(carried, *other)) continue;
            if (overlap(carried.pieces(), other->pieces())) note(carried, *other);
        }
    });
}

/// Makes the noted pairs the touching ones, and returns what there is to report, in order.
std::vector<Contacts::Pair> Contacts::advance() {
    // Of several notes on one pair the first is kept: it has the velocity from before the impact.
    std::ranges::stable_sort(noted_, {}, &Pair::key);
    noted_.erase(std::ranges::unique(noted_, {}, &Pair::key).begin(), noted_.end());

    std::vector<Pair> ended;
    for (Pair& before : touching_) {
        if (!before.holds()) continue;
        const auto now = std::ranges::lower_bound(noted_, before.key(), {}, &Pair::key);
        if (now != noted_.end() && now->key() == before.key()) {
            now->phase = Phase::Stays;
        } else {
            before.phase = Phase::Ended;
            ended.push_back(std::move(before));
        }
    }
    touching_.swap(noted_);
    noted_.clear();

    std::vector<Pair> news;
    news.reserve(touching_.size() + ended.size());
    std::ranges::merge(touching_, ended, std::back_inserter(news), {}, &Pair::key, &Pair::key);
    return news;
}

void Contacts::report() {
    for (const Pair& pair : advance()) {
        // Checked once for both sides, so that neither depends on which of them is the older.
        if (!pair.holds()) continue;
        tell(pair, *pair.older.collider, *pair.newer.collider, 1);
        tell(pair, *pair.newer.collider, *pair.older.collider, -1);
    }
}

void Contacts::tell(const Pair& pair, Collider& own, Collider& other, float sign) {
    const Collision collision{other, own, pair.point, sign * pair.normal, sign * pair.relativeVelocity};
    const auto call = [&](Component& to) {
        switch (pair.phase) {
            case Phase::Began: return pair.solid ? to.collisionBegan(collision) : to.triggerBegan(other);
            case Phase::Stays: return pair.solid ? to.collisionStays(collision) : to.triggerStays(other);
            case Phase::Ended: return pair.solid ? to.collisionEnded(collision) : to.triggerEnded(other);
        }
    };
    callComponents(own.object(), call);
    const BodyState* carrier = ColliderState::of(own).carrier();
    if (carrier && &carrier->body.object() != &own.object()) callComponents(carrier->body.object(), call);
}

std::vector<Collider*> Contacts::touching(const Collider& collider) const {
    std::vector<Collider*> others;
    for (const Pair& pair : touching_) {
        if (pair.older.collider == &collider && pair.holds()) others.push_back(pair.newer.collider);
        if (pair.newer.collider == &collider && pair.holds()) others.push_back(pair.older.collider);
    }
    return others;
}

}  // namespace physics

std::vector<Collider*> Collider::touching() const {
    return physics::Contacts::instance().touching(*this);
}

}  // namespace playnest
