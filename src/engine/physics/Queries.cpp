/*
 * Answers point, circle and ray queries in two passes: the index yields the colliders whose bounds
 * may meet a box, then their pieces are tested exactly. The index gives no order, so candidates
 * are sorted by age first, which settles ties in the results.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/DrawOrder.h"

namespace playnest::physics {
namespace {

/// An endless ray or circle is cut to this.
constexpr float kMaxReach = 1e4f;

/// The live colliders that may reach into the box between two corners, oldest first.
std::vector<ColliderState*> candidatesBetween(Vec2 corner, Vec2 opposite) {
    std::vector<ColliderState*> found;
    // One corner outside is enough to find nothing, even if part of the box lies within.
    if (!withinWorld(corner) || !withinWorld(opposite)) return found;
    ColliderState::refreshIndex();
    // A ray may run left or down, but the box needs its lower corner first.
    ColliderState::findNear({toBox2d(glm::min(corner, opposite)), toBox2d(glm::max(corner, opposite))}, found);
    std::ranges::sort(found, {}, &ColliderState::serial);
    return found;
}

}  // namespace

std::vector<Collider*> collidersAt(Vec2 point) {
    std::vector<Collider*> colliders;
    for (const ColliderState* candidate : candidatesBetween(point, point)) {
        if (cover(candidate->pieces(), point)) colliders.push_back(&candidate->collider);
    }
    // Puts the newest first, and the stable sort keeps that among colliders that neither is drawn
    // above the other.
    std::ranges::reverse(colliders);
    std::ranges::stable_sort(colliders, [](const Collider* a, const Collider* b) { return drawnAbove(*a, *b); });
    return colliders;
}

Collider* colliderAt(Vec2 point) {
    const std::vector<Collider*> colliders = collidersAt(point);
    return colliders.empty() ? nullptr : colliders.front();
}

std::vector<Collider*> collidersInCircle(Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = toBox2d(centre);
    // The box below uses this bounded radius too, so both passes cover the same area.
    circle.m_radius = tamed(radius, 0, kMaxReach);
    const Piece area[] = {circle};
    std::vector<Collider*> colliders;
    for (const ColliderState* candidate : candidatesBetween(centre - circle.m_radius, centre + circle.m_radius)) {
        if (overlap(candidate->pieces(), area)) colliders.push_back(&candidate->collider);
    }
    return colliders;
}

std::vector<RayHit> raycast(Vec2 from, Vec2 direction, float length) {
    // Without a direction there is nothing to normalize, so the ray shrinks to its starting point
    // and hits have distance 0.
    const bool aimed = glm::length(direction) > 0;
    const float reach = aimed ? tamed(length, 0, kMaxReach) : 0;
    const Vec2 to = aimed ? from + glm::normalize(direction) * reach : from;
    std::vector<RayHit> hits;
    for (const ColliderState* candidate : candidatesBetween(from, to)) {
        if (const std::optional<float> share = firstHit(candidate->pieces(), from, to)) {
            // The share runs from 0 to 1 along the ray: 0.25 of a reach of 10 is a distance of
            // 2.5.
            hits.push_back({&candidate->collider, blend(from, to, *share), reach * *share});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace playnest::physics
