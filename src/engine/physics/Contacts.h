#pragma once

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/Colliders.h"

namespace playnest::physics {

/// Keeps the pairs of colliders that touch, and reports how they change from step to step. The pairs are ours rather
/// than Box2D's, so a collider of many pieces reports once, and remaking its fixtures fakes no end and no begin.
class Contacts : public b2ContactListener {
public:
    static Contacts& instance();

    /// Notes a solid contact, during the solver's step.
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    /// Notes the overlaps of triggers. The index must be up to date.
    void findOverlaps();
    /// Compares what was noted with the step before, and calls the components.
    void report();

    std::vector<Collider*> touching(const Collider& collider) const;

private:
    enum class Phase { Began, Stays, Ended };

    struct Side {
        Ref<Collider> collider;
        std::uint64_t serial;
        std::uint32_t spell;

        explicit Side(const ColliderState& state)
            : collider(state.collider), serial(state.serial), spell(state.spell()) {}
        /// False once the collider was switched off or destroyed, even if it is on again.
        bool holds() const { return collider && collider->live() && ColliderState::of(*collider).spell() == spell; }
    };

    /// Ordered by the ages of its colliders. The vectors are as the older one sees them.
    struct Pair {
        Side older;
        Side newer;
        bool solid = false;
        Vec2 point{0};
        Vec2 normal{0};
        Vec2 relativeVelocity{0};
        Phase phase = Phase::Began;

        auto key() const { return std::pair(older.serial, newer.serial); }
        bool holds() const { return older.holds() && newer.holds(); }
    };

    Pair& note(const ColliderState& a, const ColliderState& b);
    std::vector<Pair> advance();
    static void tell(const Pair& pair, Collider& own, Collider& other, float sign);

    std::vector<Pair> noted_;
    std::vector<Pair> touching_;
};

}  // namespace playnest::physics
