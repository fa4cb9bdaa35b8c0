/*
 * Throws and drops a ball in 3D scenes and checks its flight, the contacts it reports and whether
 * a throw repeats. The helpers of the fixture build the scene: ball() makes a floating body,
 * solid() adds an obstacle, and listen() records what the ball hits in the shared list of hits.
 * Cases that try several set-ups open a fresh scene for each, and must clear the hits too, since
 * these belong to the fixture and outlive the scene.
 */
#include "engine/EngineTest.h"

namespace playnest {
namespace {

class Physics3dTest : public EngineTest {
protected:
    /// A ball without gravity, as it waits to be thrown.
    static Body3d& ball(Vec3 at) {
        Object& object = root().addChild("TheBall");
        object.setPosition3(at);
        object.add<SphereCollider3d>(0.25f);
        Body3d& body = object.add<Body3d>();
        // Without this the ball would fall from the first frame; a case turns gravity on when it
        // throws.
        body.useGravity = false;
        return body;
    }

    /// A solid that stands still, and writes down the contacts of the ball with it.
    template <class Shape, class... Args>
    Collider3d& solid(std::string name, Vec3 at, Args... args) {
        Object& object = root().addChild(std::move(name));
        object.setPosition3(at);
        // The arguments go straight to the shape's constructor, so their number and types depend
        // on Shape.
        return object.add<Shape>(args...);
    }

    void listen(Body3d& body) {
        // Contacts are recorded from the ball's side, so the names are those of the solids, in the
        // order in which the ball met them.
        body.onCollision.subscribe(
            &body, [this](const Contact3d& contact) { hits.emplace_back(contact.other.name(), contact.impulse); });
    }

    std::vector<std::pair<std::string, float>> hits;
};

TEST_F(Physics3dTest, ABallWaitsUntilItsGravityIsOnAndTakesImpulsesTorquesAndTeleports) {
    Body3d& thrown = ball({0, 1, 0});
    wait(1);
    EXPECT_EQ(thrown.pose().origin, Vec3(0, 1, 0));

    thrown.useGravity = true;
    thrown.addImpulse({0, 6, 7});
    thrown.addTorque({3, -2, 5});
    frames(1);
    EXPECT_NEAR(thrown.velocity.z, 7, 1e-3f);
    // One frame of gravity is already taken off: 6 - 9.81 / 60 is about 5.84.
    EXPECT_NEAR(thrown.velocity.y, 6 - 9.81f / 60, 1e-2f);
    EXPECT_GT(glm::length(thrown.angularVelocity), 1);
    wait(1);
    // The frame above counts too, so the flight lasts 61 frames: z is 7 * 61 / 60, about 7.12, and
    // y about 2.03. The wider tolerance for y leaves room for the error of stepping instead of
    // integrating exactly.
    EXPECT_NEAR(thrown.pose().origin.z, 7 + 7.0f / 60, 0.05f);
    EXPECT_NEAR(thrown.pose().origin.y, 1 + 6 * (61.0f / 60) - 9.81f / 2 * std::pow(61.0f / 60, 2.0f), 0.1f);

    // Brought back by hand, it rests there again.
    thrown.useGravity = false;
    // Both velocities must be cleared, since moving the ball alone would leave it flying on.
    thrown.velocity = thrown.angularVelocity = Vec3(0);
    thrown.setPosition3({0, 1, 0});
    wait(0.5f);
    EXPECT_EQ(thrown.pose().origin, Vec3(0, 1, 0));
}

TEST_F(Physics3dTest, EachSolidReportsAContactOnceWithItsImpulseAndAFasterBallHitsHarder) {
    float impulses[2] = {};
    // At speed 4 the ball covers the 1.5 to the board in less than 0.375 seconds and falls less
    // than 0.7 from y = 1, so it meets the board before the floor.
    for (const float speed : {4.0f, 12.0f}) {
        open([](Object&) {});
        hits.clear();
        solid<BoxCollider3d>("BasketballBoard", {0, 1, 1.5f}, Vec3{3, 2, 0.1f});
        solid<BoxCollider3d>("Floor", {0, -0.5f, 0}, Vec3{20, 1, 20});
        Body3d& thrown = ball({0, 1, 0});
        listen(thrown);
        thrown.useGravity = true;
        thrown.velocity = {0, 0, speed};
        wait(3);
        // An assertion that ends the test, because hits[0] is read below.
        ASSERT_GE(hits.size(), 2u);
        EXPECT_EQ(hits[0].first, "BasketballBoard");
        // Just the board is held to a single report; the floor may be hit again as the ball
        // bounces.
        EXPECT_EQ(std::ranges::count(hits, "BasketballBoard", &std::pair<std::string, float>::first), 1);
        EXPECT_THAT(hits, testing::Contains(testing::Key("Floor")));
        // The comparison serves as the index: 0 for the slow throw, 1 for the fast one.
        impulses[speed > 5] = hits[0].second;
        EXPECT_LT(thrown.pose().origin.z, 1.5f);
    }
    EXPECT_GT(impulses[1], 2 * impulses[0]);
    EXPECT_GT(impulses[0], 0);
}

TEST_F(Physics3dTest, ABallFallsCleanlyThroughTheMiddleOfTheRingRattlesOnItsRimAndMissesOutside) {
    // How far from the middle the ball falls, whether it meets the rim, and how many baskets that may give.
    const struct {
        float offset;
        bool touchesRim;
        // The ball's radius is 0.25 and the ring's 0.4. Dropped at 0 it keeps inside the ring, at
        // 0.35 it spans 0.1 to 0.6 and must strike the rim, and at 0.8 its near side passes at
        // 0.55. After striking the rim it may fall either way, hence the range from 0 to 1.
        int fewestBaskets, mostBaskets;
    } drops[] = {{0, false, 1, 1}, {0.35f, true, 0, 1}, {0.8f, false, 0, 0}};
    for (const auto& [offset, touchesRim, fewestBaskets, mostBaskets] : drops) {
        SCOPED_TRACE(offset);
        open([](Object&) {});
        hits.clear();
        solid<RingCollider3d>("BasketballRim", {0, 2, 0}, 0.4f, 0.04f);
        Collider3d& hoop = solid<BoxCollider3d>("Hoop", {0, 1.7f, 0}, Vec3{0.3f, 0.1f, 0.3f});
        hoop.isTrigger = true;
        int baskets = 0;
        // The counter lives for one pass of the loop; the next pass opens a new scene before it
        // runs another frame.
        hoop.onTriggerEntered.subscribe(&hoop, [&](Collider3d& other) { baskets += other.name() == "TheBall"; });

        Body3d& thrown = ball({offset, 3, 0});
        listen(thrown);
        thrown.useGravity = true;
        wait(2);
        EXPECT_LT(thrown.pose().origin.y, 0);
        EXPECT_GE(baskets, fewestBaskets);
        EXPECT_LE(baskets, mostBaskets);
        EXPECT_EQ(!hits.empty(), touchesRim);
        if (touchesRim) {
            EXPECT_EQ(hits[0].first, "BasketballRim");
            // The rim turns the ball aside.
            EXPECT_GT(glm::length(Vec2(thrown.velocity.x, thrown.velocity.z)), 0.1f);
        }
    }
}

TEST_F(Physics3dTest, AThrowRepeatsExactly) {
    const auto throwOnce = [] {
        open([](Object&) {});
        Object& board = root().addChild("BasketballBoard");
        board.setPosition3({0.2f, 1.5f, 4}).setTilt({0, 10});
        board.add<BoxCollider3d>(Vec3{2, 2, 0.1f});
        Body3d& thrown = ball({0, 1, 0});
        thrown.useGravity = true;
        thrown.addImpulse({0.3f, 5, 6});
        thrown.addTorque({-7, 2, 9});
        wait(2);
        // Returned by value, as the next call replaces the scene that holds the ball.
        return thrown.pose().origin;
    };
    // Compared for exact equality, without a tolerance, so a difference in the last bit fails.
    EXPECT_EQ(throwOnce(), throwOnce());
}

}  // namespace
}  // namespace playnest
