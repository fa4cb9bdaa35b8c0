#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_dynamic_tree.h>

#include "engine/core/Listed.h"
#include "engine/physics/Shapes.h"

namespace playnest::physics {

/// What stands behind a collider. It lives in two places. The index, a tree of our own, holds every live collider as
/// it lies in the world, for triggers and queries. The solver holds the solid ones.
class ColliderState : public Listed<ColliderState> {
public:
    explicit ColliderState(Collider& collider);
    ~ColliderState();
    static ColliderState& of(const Collider& collider) { return *collider.state_; }
    static ColliderState& of(b2Fixture& fixture);

    /// @name The index
    /// Brings every collider's entry up to date.
    static void refreshIndex();
    /// Replaces `found` with the colliders whose bounds may overlap `area`, in no particular order.
    static void findNear(const b2AABB& area, std::vector<ColliderState*>& found);
    /// Brings the pieces up to date, whether the collider is live or not.
    void refreshPieces();
    /// In the world. Empty if the collider has no area.
    std::span<const Piece> pieces() const { return pieces_; }
    const b2AABB& bounds() const { return bounds_; }

    /// @name The solver
    /// Finds the carrier, and makes, remakes or removes the fixtures. Comes after the bodies have followed their
    /// objects.
    void prepare();
    /// Lets go of the carrier and the fixtures, until the next step finds them anew.
    void leaveSolver();
    /// The body that carried it in the last step.
    BodyState* carrier() const { return carrier_; }

    /// @name Contacts
    /// Counts the times that the collider's contacts were dropped. A contact holds only within one spell.
    std::uint32_t spell() const { return spell_; }
    void dropContacts() { ++spell_; }
    void setIgnored(const ColliderState& other, bool ignored);
    bool ignores(const ColliderState& other) const;

    Collider& collider;
    /// Counts up in the order of creation.
    const std::uint64_t serial;

private:
    /// What the fixtures are made from, apart from the outline.
    struct FixtureTerms {
        Placement placement;
        float friction = 0;
        float bounciness = 0;
    };

    void placePieces();
    void refreshEntry();
    void removeEntry();
    Placement placement() const;
    void findCarrier();
    void refreshFixtures();
    void removeFixtures();

    // What the pieces were made from.
    std::optional<std::uint32_t> poseVersion_;
    Vec2 offset_{0};
    Outline outline_;

    int entry_ = b2_nullNode;
    bool entryStale_ = true;
    /// The pieces have changed since the solver last looked at them.
    bool solverStale_ = true;
    bool wasTrigger_ = false;
    std::uint32_t spell_ = 0;
    std::vector<Piece> pieces_;
    b2AABB bounds_{};

    BodyState* carrier_ = nullptr;
    /// The static body of a solid collider that no body carries.
    b2Body* stand_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::optional<FixtureTerms> fixtureTerms_;
    std::vector<Ref<Collider>> ignored_;
};

}  // namespace playnest::physics
