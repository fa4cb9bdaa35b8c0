/*
 * Runs the 2D physics through small scenes and checks contact reports, motion, joints, ropes and
 * queries. Witness components write each contact they are told of as a line into a log shared by
 * the whole fixture, so one list shows both what was reported and in which order across objects.
 * reports() empties that log, runs some frames and returns what they added. Other cases compare
 * positions and velocities with values worked out by hand at 60 steps a second. Several change the
 * scene from inside a contact handler or between frames, to pin when such a change takes hold.
 */
#include <numbers>

#include <limits>

#include "engine/EngineTest.h"

namespace playnest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// A U whose hollow is 1 wide and reaches down to y = 0.
const std::vector<Vec2> kCup{{-1, 1}, {-0.5f, 1}, {-0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}, {1, -1}, {0, -1}, {-1, -1}};

/// Writes its contacts down as "<own name> <what> <other name>".
class Witness : public Component {
public:
    // Keeps a reference, so the list must outlive the component. Several witnesses write to the
    // same list.
    explicit Witness(Lines& lines) : lines_(lines) {}

    // Both hooks start as functions that do nothing, so they can be called without a check.
    std::function<void(Collider&)> onBegan = [](Collider&) {};
    std::function<void(const Collision&)> onHit = [](const Collision&) {};

    void triggerBegan(Collider& other) override {
        // Written before the hook runs, so the line stands even if the hook switches something
        // off.
        write("began", other);
        onBegan(other);
    }
    void triggerStays(Collider& other) override { write("stays", other); }
    void triggerEnded(Collider& other) override { write("ended", other); }
    void collisionBegan(const Collision& collision) override {
        write("hit", collision.other);
        onHit(collision);
    }
    void collisionStays(const Collision& collision) override { write("rests", collision.other); }
    void collisionEnded(const Collision& collision) override { write("left", collision.other); }

private:
    void write(const std::string& what, Collider& other) { lines_.push_back(name() + " " + what + " " + other.name()); }

    Lines& lines_;
};

// The helpers that build colliders are static and add to the current root, so they also work from
// lambdas that capture nothing and while a scene is being built.
class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& box(std::string name, Vec2 at, Vec2 size = {1, 1}) {
        return root().addChild(std::move(name), at).add<BoxCollider>(size);
    }

    /// A trigger on a kinematic body.
    static Collider& sensor(std::string name, Vec2 at = {0, 0}) {
        Collider& collider = box(std::move(name), at).asTrigger();
        // The body makes the trigger report colliders that have none, and being kinematic it does
        // not fall.
        collider.add<Body>(BodyType::Kinematic);
        return collider;
    }

    /// Its top is at y = 0.
    static BoxCollider& ground() { return box("ground", {0, -0.5f}, {40, 1}); }

    // Returns the witness so that a case can set its onBegan or onHit.
    Witness& watch(Node& node) { return node.add<Witness>(lines_); }

    /// What the next frames report.
    Lines reports(int count = 1) {
        // Whatever earlier frames wrote is dropped, so a case may let a scene settle first and
        // then look at the next frames alone.
        lines_.clear();
        frames(count);
        return lines_;
    }

    static Lines namesOf(const std::vector<Collider*>& colliders) {
        Lines names;
        for (const Collider* collider : colliders) names.push_back(collider->name());
        return names;
    }

private:
    Lines lines_;
};

TEST_F(PhysicsTest, TriggersBeginStayAndEndOnBothSidesOldestFirstAndNotWhilePaused) {
    watch(box("a", {0.6f, 0}));
    // It is the witness that is disabled here, not the collider, and it still gets its reports.
    watch(box("b", {-0.6f, 0})).setEnabled(false);
    Collider& tool = sensor("tool");
    watch(tool);
    EXPECT_THAT(reports(), ElementsAre("a began tool", "tool began a", "b began tool", "tool began b"));
    EXPECT_THAT(namesOf(tool.touching()), ElementsAre("a", "b"));

    // The tool now spans -1.5 to -0.5, which is off a and still on b. The paused frame says
    // nothing of this, and the first frame after it reports the end.
    tool.setX(-1);
    setTimeScale(0);
    EXPECT_THAT(reports(), IsEmpty());
    setTimeScale(1);
    EXPECT_THAT(reports(), ElementsAre("a ended tool", "tool ended a", "b stays tool", "tool stays b"));
}

// Walks one pair through the kinds of body. With a trigger even a static body is enough, while two
// solids need a dynamic one. Changing the kind of contact reports no end: the frame in which a
// turns solid stays silent, and so does the lost hit when a becomes a trigger again. Only a is
// watched, so each pair gives one line.
TEST_F(PhysicsTest, TriggersNeedABodyAndSolidsADynamicOne) {
    Collider& a = box("a", {0, 0}).asTrigger();
    watch(a);
    box("b", {0.5f, 0});
    EXPECT_THAT(reports(), IsEmpty());
    Body& body = a.add<Body>(BodyType::Static);
    EXPECT_THAT(reports(), ElementsAre("a began b"));
    a.isTrigger = false;
    body.type = BodyType::Kinematic;
    EXPECT_THAT(reports(), IsEmpty());
    body.type = BodyType::Dynamic;
    EXPECT_THAT(reports(), ElementsAre("a hit b"));
    a.isTrigger = true;
    EXPECT_THAT(reports(), ElementsAre("a began b"));
}

TEST_F(PhysicsTest, AChildsColliderReportsOnceUnderItsOwnNameAndAlsoToItsBody) {
    Object& dino = root().addChild("dino");
    dino.add<Body>(BodyType::Kinematic);
    dino.add<CircleCollider>(0.2f).at({0, -0.5f});
    watch(dino);
    // The stick crosses both arms of the cup, yet the pair counts once. It goes to the mouth and
    // to the body above it, and the stick is told of the mouth. The circle ends at y = -0.3 and
    // stays clear of the stick.
    watch(dino.addChild("mouth").add<PolygonCollider>(kCup).asTrigger());
    watch(box("stick", {0, 0.5f}, {3, 0.2f}));
    EXPECT_THAT(reports(), ElementsAre("mouth began stick", "dino began stick", "stick began mouth"));
}

TEST_F(PhysicsTest, ASwitchedOffColliderEndsSilentlyAndBeginsAgain) {
    watch(sensor("tool"));
    Collider& dirt = box("dirt", {0, 0});
    frames(1);
    dirt.setEnabled(false);
    EXPECT_THAT(reports(), IsEmpty());
    dirt.setEnabled(true);
    EXPECT_THAT(reports(), ElementsAre("tool began dirt"));
    // Off and on again between two frames is enough to make the contact begin anew instead of
    // staying.
    dirt.setActive(false).setActive(true);
    EXPECT_THAT(reports(), ElementsAre("tool began dirt"));
    dirt.destroy();
    // After destroy() the first frame still reports the contact as staying; then it stops without
    // an end.
    EXPECT_THAT(reports(3), ElementsAre("tool stays dirt"));
}

TEST_F(PhysicsTest, AHandlerThatSwitchesAColliderOffDropsItsLaterPairsButNotTheOtherSide) {
    Collider& arrow = sensor("arrow");
    // The first pair is already being reported, so its other side still hears of it. The pair with
    // "second" is dropped on both sides, and the second frame stays silent.
    watch(arrow).onBegan = [&](Collider&) { arrow.setEnabled(false); };
    watch(box("first", {0, 0}));
    watch(box("second", {0, 0}));
    EXPECT_THAT(reports(2), ElementsAre("arrow began first", "first began arrow"));
}

TEST_F(PhysicsTest, ScalingMirroringAndReparentingFakeNoEndOrBegin) {
    ground();
    box("zone", {0, 0.5f}).asTrigger();
    Collider& crate = box("crate", {0, 0.5f});
    crate.add<Body>();
    watch(crate);
    // The crate must have settled, or its first contacts would mix with the reports checked below.
    wait(1);
    // Turned and scaled, so that the crate gets quite different local values when it moves under
    // the shelf, while its place in the world has to stay.
    Object& shelf = root().addChild("shelf", {3, 3}).setAngle(30).setScale(2);
    const std::function<void()> changes[] = {
        [&] {
            crate.setScale({1.5f, 1});
        },
        [&] {
            crate.setScale({-1, 1});
        },
        [&] { crate.setParent(&shelf); },
        [&] { crate.friction = 1; },
    };
    // The changes build on each other, since the crate keeps its scale and its parent from one
    // pass to the next.
    for (const auto& change : changes) {
        change();
        EXPECT_THAT(reports(2),
                    ElementsAre("crate rests ground", "crate stays zone", "crate rests ground", "crate stays zone"));
    }
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughEachOther) {
    Collider& floor = ground();
    Collider& crate = box("crate", {0, 0.5f});
    crate.add<Body>();
    watch(crate);
    wait(1);
    physics::ignoreCollision(floor, crate);
    // In 20 frames the crate falls about 0.57, to a centre just below 0. It still overlaps the
    // ground, so the hit comes as soon as the pair counts again.
    EXPECT_THAT(reports(20), ElementsAre("crate left ground"));
    EXPECT_LT(crate.y(), 0);
    // The arguments are swapped on purpose: the order in which a pair is named does not matter.
    physics::ignoreCollision(crate, floor, false);
    EXPECT_THAT(reports(), ElementsAre("crate hit ground"));
}

TEST_F(PhysicsTest, ACollisionTellsEachSideWhereAndHowHard) {
    physics::setGravity({0, 0});
    const auto expectHit = [](float side) {
        // The side is captured by value, since the parameter is gone by the time the handler runs.
        return [side](const Collision& collision) {
            EXPECT_NEAR(collision.point.x, 2, 0.02f);
            EXPECT_NEAR(collision.point.y, 0, 0.02f);
            EXPECT_THAT(collision.normal, IsAt(0, side));
            // Seen from each side, the velocity is that of the other minus its own: 0 - (-6) = 6
            // for the ball and -6 for the ground. The normal likewise points towards the one who
            // is told.
            EXPECT_THAT(collision.relativeVelocity, IsAt(0, 6 * side));
        };
    };
    Collider& ball = root().addChild("ball", {2, 1}).add<CircleCollider>(0.25f);
    ball.bounciness = 0.5f;
    Body& body = ball.add<Body>();
    body.velocity = {0, -6};
    watch(ball).onHit = expectHit(1);
    watch(ground()).onHit = expectHit(-1);
    // A superset, because the frames between hit and left may add lines of resting contact.
    EXPECT_THAT(reports(30), testing::IsSupersetOf({"ball hit ground", "ground hit ball", "ball left ground"}));
    // Half of the impact speed of 6 comes back, as there is no gravity to change it on the way.
    EXPECT_THAT(body.velocity, IsAt(0, 3));
}

TEST_F(PhysicsTest, ForcesAddUpActOnceAndMeetTheExactMass) {
    Body& body = root().addChild("cup").setAngle(90).add<Body>();
    body.add<PolygonCollider>(kCup);
    body.gravityScale = 0;
    body.mass = 2;
    body.addForce({60, 0});
    body.addForce({60, 0});
    body.addRelativeForce({240, 0});
    // Three frames, but the forces act in the first alone: 120 / 2 / 60 = 1 along x. The relative
    // 240 is turned by the body's 90 degrees and gives 2 along y.
    frames(3);
    EXPECT_THAT(body.velocity, IsAt(1, 2));

    // Tripling the size must leave the mass at 2. The force then adds 1 to x as before, and the
    // impulse adds 2 / 2 = 1 to y.
    body.setScale(3);
    body.addForce({120, 0});
    body.addImpulse({0, 2});
    body.addTorque(100);
    frames(1);
    EXPECT_THAT(body.velocity, IsAt(2, 3));
    EXPECT_GT(body.angularVelocity, 0);
}

TEST_F(PhysicsTest, BodiesMoveByTheirTypeAndKeepMirrorAndDepth) {
    Object& mirror = root().addChild("mirror").setScale({-1, 1});
    Body& falling = mirror.addChild("falling").setScale({2, -2}).setZ(-3).add<Body>();
    falling.angularDamping = 0;
    falling.angularVelocity = 90;
    Body& lift = root().addChild("lift").add<Body>(BodyType::Kinematic);
    lift.velocity = {2, 0};
    Body& balloon = lift.addChild("balloon").add<Body>();
    balloon.gravityScale = -1;
    wait(1);
    // Velocity is stepped before position, so 60 steps add up to 9.81 / 3600 * (1 + 2 + ... + 60)
    // = 4.99, a little more than the 4.905 of the exact formula.
    EXPECT_NEAR(falling.y(), -4.99f, 0.01f);
    EXPECT_NEAR(falling.angle(), 90, 0.01f);
    EXPECT_EQ(falling.scale(), Vec2(2, -2));
    EXPECT_EQ(falling.z(), -3);
    EXPECT_THAT(lift.position(), IsAt(2, 0));
    // A dynamic body goes its own way even under a moving parent: the lift went 2 to the right and
    // the balloon kept its x.
    EXPECT_THAT(balloon.position(), IsAt(0, -falling.y()));
}

TEST_F(PhysicsTest, ABodyAdoptedInAHandlerRidesItsTweenedPlatform) {
    Collider& platform = box("platform", {0, -0.5f}, {2, 1});
    // The parent changes and the tween starts while contacts are being reported. The contact has
    // to survive both, so one hit and no end are expected.
    watch(platform).onHit = [&](const Collision& collision) {
        collision.other.setParent(&platform);
        tween(platform).move({5, -4.5f}, 1);
    };
    Body& dino = box("dino", {0, 1}).add<Body>();
    EXPECT_THAT(reports(120), testing::AllOf(testing::Contains("platform hit dino").Times(1),
                                             testing::Not(testing::Contains("platform left dino"))));
    EXPECT_NEAR(dino.x(), 5, 0.02f);
    // The platform's centre ends at -4.5, and half the platform and half the dino add 1.
    EXPECT_NEAR(dino.y(), -3.5f, 0.02f);
}

TEST_F(PhysicsTest, ABoxSlidesOverARowOfBoxesWithoutSnagging) {
    for (int i = 0; i < 30; ++i) box("block", {i, -0.5f});
    Collider& runner = box("runner", {0, 0.5f});
    runner.friction = 0;
    Body& body = runner.add<Body>();
    // Kept upright, the box cannot tip, so a changed speed would come from the seams between the
    // blocks.
    body.fixedRotation = true;
    body.gravityScale = 3;
    // 10 seconds at 2.3 are 23 units, which ends before the last block.
    for (int i = 0; i < 600; ++i) {
        // Set anew in each pass, so the check below measures what a single step took from it.
        body.velocity.x = 2.3f;
        frames(1);
        ASSERT_NEAR(body.velocity.x, 2.3f, 0.01f) << "at x = " << body.x();
    }
    EXPECT_NEAR(body.y(), 0.5f, 0.02f);
}

TEST_F(PhysicsTest, AContinuousBodyDoesNotTunnelThroughAnother) {
    physics::setGravity({0, 0});
    Body& plank = box("plank", {2.5f, 0}, {0.1f, 2}).add<Body>();
    Body& shot = box("shot", {0, 0}, {0.1f, 0.1f}).add<Body>();
    shot.continuous = true;
    // That is 1.67 a step: without the continuous check the shot would go from 1.67 to 3.33, past
    // the plank at 2.5.
    shot.velocity = {100, 0};
    frames(5);
    // Compared with the plank's present place, since the plank is dynamic too and may be pushed
    // along.
    EXPECT_LT(shot.x(), plank.x());
}

TEST_F(PhysicsTest, AJointHoldsUntilItOrItsOtherBodyGoes) {
    Body& spider = root().addChild("spider", {0, -1}).add<Body>();
    Body& anchor = root().addChild("anchor").add<Body>(BodyType::Kinematic);
    DistanceJoint& thread = anchor.add<DistanceJoint>(spider, 2.0f);
    // Works like a slack thread: the spider starts at distance 1 and falls freely until it is 2
    // away, where a rigid joint would push it out at once.
    thread.maxDistanceOnly = true;
    frames(2);
    EXPECT_GT(spider.y(), -1.1f);
    wait(1);
    EXPECT_NEAR(spider.y(), -2, 0.02f);
    thread.distance = 3;
    wait(1);
    EXPECT_NEAR(spider.y(), -3, 0.02f);
    thread.setEnabled(false);
    wait(0.5f);
    // Half a second of free fall is about 1.2, from -3 to below -4.
    EXPECT_LT(spider.y(), -4);
    thread.setEnabled(true);
    wait(1);
    // Switched on again, the joint pulls the spider back from beyond its length.
    EXPECT_GT(spider.y(), -3.02f);
    spider.destroy();
    frames(2);
    // The joint outlives the body it held and takes up a new one.
    thread.connected = root().addChild("next", {0, -3}).add<Body>();
    wait(1);
    EXPECT_NEAR(thread.connected->y(), -3, 0.02f);
}

TEST_F(PhysicsTest, ASpringToTheWorldSagsByItsFrequencyAndSwingsUnlessDamped) {
    Body& weight = root().addChild("weight", {0, -1}).add<Body>();
    SpringJoint& spring = weight.add<SpringJoint>();
    spring.holdsToWorld = true;
    // With holdsToWorld this is a point in the world, here the origin.
    spring.connectedAnchor = Vec2(0);
    spring.distance = 1;
    spring.frequency = 2;
    // At a ratio of 1 the weight settles without swinging, so place and speed can both be checked
    // after 3 seconds.
    spring.dampingRatio = 1;
    wait(3);
    // At rest the spring balances gravity at g / (2 pi f)^2, in which the mass cancels out: 9.81 /
    // 157.9 is about 0.062.
    const float sag = 9.81f / std::pow(2 * std::numbers::pi_v<float> * 2, 2.0f);
    EXPECT_NEAR(weight.y(), -1 - sag, 0.01f);
    EXPECT_NEAR(weight.velocity.y, 0, 0.01f);

    // Retuned in place: undamped and stiffer, it swings about a smaller sag.
    spring.dampingRatio = 0;
    spring.frequency = 4;
    // Both start outside the range of the swing, so the first frame replaces them.
    float lowest = 0, highest = -10;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        lowest = std::min(lowest, weight.y());
        highest = std::max(highest, weight.y());
    }
    EXPECT_GT(highest - lowest, 0.04f);
    // Twice the frequency means a quarter of the sag, about 0.016. The weight starts at the old
    // sag of 0.062 and swings about the new one, so it must go below that.
    EXPECT_LT(lowest, -1 - sag / 4);
}

/// Catches what falls on it, from inside the contact handler, as a hand does.
class Hook : public Component {
public:
    Ref<SpringJoint> arm;

    void triggerBegan(Collider& other) override {
        // Leaves the spring alone once it is on, so a second contact cannot retune or reconnect
        // it.
        if (!arm || arm->enabled() || other.name() != "platform") return;
        arm->connected = other.body();
        arm->frequency = 4;
        arm->distance = 0.8f;
        arm->dampingRatio = 1;
        // Switched on last, when the partner and all the settings are in place.
        arm->setEnabled(true);
    }
};

TEST_F(PhysicsTest, ASpringIsSwitchedRetunedAndReconnectedInAContactHandler) {
    sensor("platform", {0, -3});
    Body& dino = root().addChild("dino").add<Body>();
    dino.add<CircleCollider>(0.3f);
    Hook& hook = dino.add<Hook>();
    hook.arm = dino.add<SpringJoint>();
    // Off before the first frame, as it has no partner until the hook finds one.
    hook.arm->setEnabled(false);
    wait(3);
    Body& held = *findObject("platform")->get<Body>();
    EXPECT_EQ(hook.arm->connected.get(), &held);
    // The dino's weight stretches the spring by 9.81 / (2 pi * 4)^2, about 0.016, which the
    // tolerance covers.
    EXPECT_NEAR(glm::distance(dino.position(), held.position()), 0.8f, 0.03f);

    hook.arm->setEnabled(false);
    const float before = dino.y();
    wait(0.5f);
    EXPECT_LT(dino.y(), before - 1);
}

TEST_F(PhysicsTest, AHingeSwingsWithinItsLimitsTurnsByItsMotorAndEndsWithItsBody) {
    // A plank two long, hinged to the world at its left end.
    Object& plank = root().addChild("plank", {1, 0});
    plank.add<BoxCollider>(Vec2{2, 0.2f});
    Body& body = plank.add<Body>();
    HingeJoint& hinge = plank.add<HingeJoint>();
    hinge.holdsToWorld = true;
    // In the plank's own space: its left end, which lies at the world's origin.
    hinge.anchor = {-1, 0};
    hinge.useLimits = true;
    hinge.lowerAngle = -30;
    hinge.upperAngle = 30;
    body.angularDamping = 2;
    wait(3);
    // The free end swings down, which turns the plank clockwise, so it comes to rest on the lower
    // limit.
    EXPECT_NEAR(hinge.angle(), -30, 1);
    EXPECT_NEAR(body.angle(), -30, 1);
    EXPECT_NEAR(glm::length(plank.toWorld({-1, 0})), 0, 0.01f);

    hinge.useMotor = true;
    hinge.motorSpeed = 90;
    hinge.maxMotorTorque = 1000;
    wait(0.25f);
    // A quarter of a second at 90 degrees a second turns it by 22.5.
    EXPECT_NEAR(hinge.angle(), -30 + 22.5f, 3);
    wait(1);
    // Another second at that speed would reach about 82, but the upper limit stops it.
    EXPECT_NEAR(hinge.angle(), 30, 1);

    // Reconnected to a body, it carries the plank along with it.
    Body& cart = root().addChild("cart", {0, 0}).add<Body>(BodyType::Kinematic);
    hinge.holdsToWorld = false;
    hinge.connected = cart;
    hinge.useMotor = false;
    // Gives the hinge a frame to take hold of the cart before the cart starts to move.
    frames(1);
    cart.velocity = {2, 0};
    wait(1);
    EXPECT_NEAR(plank.toWorld({-1, 0}).x, 2, 0.05f);

    cart.destroy();
    wait(1);
    EXPECT_LT(plank.y(), -3);
    // Without a partner there is no angle to measure, and the hinge answers 0.
    EXPECT_EQ(hinge.angle(), 0);
}

TEST_F(PhysicsTest, ARopeSagsBetweenItsEndsFollowsThemAndLetsGoOfOneThatGoes) {
    Body& post = root().addChild("post", {2, 0}).add<Body>(BodyType::Kinematic);
    Rope& rope = root().addChild("Rope").setTag("Vine").add<Rope>(Vec2{-2, 0}, Vec2{0, 0}, 10);
    rope.endBody = post;
    rope.slack = 1.2f;
    wait(2);
    ASSERT_EQ(rope.segments().size(), 10u);
    // The segments take over the tag of the rope's object.
    EXPECT_EQ(rope.segments()[4]->tag(), "Vine");
    EXPECT_LT(rope.segments()[4]->y(), -0.5f);
    EXPECT_THAT(rope.startPosition(), IsAt(-2, 0));
    EXPECT_THAT(rope.endPosition(), IsAt(2, 0));
    const std::vector<Vec2>& line = rope.get<Line>()->points;
    // Ten segments have eleven ends, the first and last being those of the rope.
    ASSERT_EQ(line.size(), 11u);
    // A span of 4 over ten segments is at least 0.4 each. The bound of 0.6 leaves room for the
    // slack and catches an end link that is torn long.
    EXPECT_LT(glm::distance(line[1], line[0]), 0.6f);
    EXPECT_LT(glm::distance(line[10], line[9]), 0.6f);

    // A light ball dropped on it stays on it.
    Body& ball = root().addChild("ball", {0, 2}).add<Body>();
    ball.mass = 0.1f;
    ball.add<CircleCollider>(0.2f);
    wait(2);
    // Falling freely for 2 seconds it would be far below.
    EXPECT_GT(ball.y(), -2);

    post.velocity = {0, 1};
    wait(1);
    EXPECT_NEAR(rope.endPosition().y, 1, 0.02f);
    // The drawn end alone could follow the post while the physics lags behind, so the end of the
    // last segment is checked as well.
    EXPECT_NEAR(glm::distance(rope.segments().back()->toWorld({0.25f, 0}), rope.endPosition()), 0, 0.05f);

    post.destroy();
    wait(3);
    // Only the end that lost its post drops; the start goes on holding the rope.
    EXPECT_LT(rope.endPosition().y, -2);
    EXPECT_LT(rope.segments().back()->y(), -2);
    EXPECT_THAT(rope.startPosition(), IsAt(-2, 0));
}

TEST_F(PhysicsTest, AFastKinematicMovePushesWhatItMeetsAndTakesTheVelocityOfTheMove) {
    physics::setGravity({0, 0});
    Body& puck = root().addChild("puck").add<Body>();
    puck.add<CircleCollider>(0.3f);
    Body& mallet = root().addChild("mallet", {-3, 0.1f}).add<Body>(BodyType::Kinematic);
    mallet.add<CircleCollider>(0.5f);
    frames(1);

    // Nearly two units a step, the most that a step takes: without the sweep it would jump over the puck.
    mallet.moveTo({0.96f, 0.1f});
    frames(1);
    // The way of 3.96 is split into two equal steps of 1.98, so the first ends at -3 + 1.98 =
    // -1.02.
    EXPECT_NEAR(mallet.x(), -1.02f, 1e-3f);
    EXPECT_NEAR(mallet.velocity.x, 1.98f * kFramesPerSecond, 0.5f);
    frames(1);
    EXPECT_NEAR(mallet.x(), 0.96f, 1e-3f);
    EXPECT_GT(puck.velocity.x, 10);
    EXPECT_GT(puck.x(), mallet.x());
    frames(1);
    // The velocity belongs to the move: one frame after the arrival it is zero again.
    EXPECT_EQ(mallet.velocity, Vec2(0));
    EXPECT_NEAR(mallet.x(), 0.96f, 1e-3f);

    // A longer move takes the steps that it needs, and arrives.
    mallet.moveTo({-8, 0.1f});
    // The way of 8.96 needs five steps of about 1.79, so after four the mallet is near -6.2.
    frames(4);
    EXPECT_LT(mallet.x(), -6);
    frames(1);
    EXPECT_NEAR(mallet.x(), -8, 1e-3f);

    mallet.rotateTo(350);
    // Turns the short way, 10 degrees back instead of 350 forward, within a single step.
    frames(1);
    EXPECT_NEAR(mallet.angle(), -10, 0.01f);
    EXPECT_NEAR(mallet.angularVelocity, -10 * kFramesPerSecond, 0.5f);
}

TEST_F(PhysicsTest, APuckPinnedInARoundedCornerByAStillMalletKeepsItsPlace) {
    // A puck bounces back into the bend of a rink's wall and a mallet holds it there. Each step starts from the
    // contact impulses of the last, and in this wedge they once grew against each other until they overflowed and
    // took the places of both the puck and the mallet. The walls, the places and the order of making all count.
    physics::setGravity({0, 0});
    struct Wall {
        Vec2 at;
        float radians;
        float length;
    };
    // Written in hexadecimal so that each float is exact to the last bit, as rounded decimals
    // could lead to another course of contacts.
    constexpr std::array kBend{Wall{{-0x1.adc29p+0f, 0x1.9b851ep+2f}, 0x1.921fb6p+1f, 0x1.e28f64p-1f},
                               Wall{{-0x1.3b2b48p+1f, 0x1.99b7a4p+2f}, -0x1.815e6p+1f, 0x1.e12bf4p-3f},
                               Wall{{-0x1.88621ep+1f, 0x1.8f5f64p+2f}, -0x1.5fdbbap+1f, 0x1.e12c0ap-3f},
                               Wall{{-0x1.cd9c98p+1f, 0x1.7b6358p+2f}, -0x1.3e5914p+1f, 0x1.e12be6p-3f},
                               Wall{{-0x1.03116ep+2f, 0x1.5f2034p+2f}, -0x1.1cd67ep+1f, 0x1.e12c14p-3f},
                               Wall{{-0x1.170d78p+2f, 0x1.3c82f8p+2f}, -0x1.f6a7a4p+0f, 0x1.e12bc2p-3f},
                               Wall{{-0x1.2165bap+2f, 0x1.15e78ep+2f}, -0x1.b3a25cp+0f, 0x1.e12c14p-3f},
                               Wall{{-0x1.233334p+2f, 0}, -0x1.921fb6p+0f, 0x1.01eb84p+3f},
                               Wall{{-0x1.5a8f5cp+1f, 0x1.5b851ep+2f}, -0x1.921fb6p+0f, 1},
                               Wall{{0, 0x1.db851ep+2f}, 0x1.921fb6p+1f, 0x1.351eb6p+1f}};
    for (const Wall& wall : kBend) {
        // The helper needs its class name here, because the new variable of the same name hides
        // it.
        BoxCollider& box = PhysicsTest::box("wall", wall.at, {wall.length, 3});
        box.setAngle(toDegrees(wall.radians));
        box.friction = 0;
    }
    Body& mallet = root().addChild("mallet", {-0x1.065608p+1f, 0x1.d3bbb8p+1f}).add<Body>(BodyType::Kinematic);
    mallet.add<CircleCollider>(0.6325f).friction = 0;
    Body& puck = root().addChild("puck", {-0x1.361174p+1f, 0x1.23ae78p+2f}).add<Body>();
    puck.velocity = {0x1.64293ap+2f, 0x1.a05ff2p+2f};
    puck.linearDamping = 0.25f;
    puck.fixedRotation = true;
    puck.continuous = true;
    CircleCollider& edge = puck.add<CircleCollider>(0.368f);
    edge.bounciness = 0.9f;
    edge.friction = 0;

    // One float step away from where the mallet starts, so the first moveTo() is a tiny move
    // rather than none.
    const Vec2 held{-0x1.065606p+1f, 0x1.d3bbbap+1f};
    for (int step = 0; step < 5 * kFramesPerSecond; ++step) {
        mallet.moveTo(held);
        frames(1);
        // One NaN or infinity in either place makes the sum not finite, so a single check covers
        // all four coordinates.
        const Vec2 sum = puck.position() + mallet.position();
        ASSERT_TRUE(std::isfinite(sum.x + sum.y)) << "step " << step;
    }
    EXPECT_THAT(mallet.position(), IsAt(held.x, held.y));
    EXPECT_LT(glm::length(puck.velocity), 1);
    // The radii add up to 1.0005, so the puck is still lying against the mallet.
    EXPECT_LT(glm::distance(puck.position(), held), 1.1f);
}

TEST_F(PhysicsTest, ACapsuleIsRoundAtTheEndsOfItsLongerSide) {
    for (const Vec2 size : {Vec2{3, 1}, Vec2{1, 3}, Vec2{1, 1}}) {
        SCOPED_TRACE(size.x);
        open([](Object&) {});
        Collider& capsule = root().addChild("capsule").add<CapsuleCollider>(size);
        // For the square neither side is longer, and the capsule is a circle, for which either
        // axis will do.
        const Vec2 along = size.x > size.y ? Vec2(1, 0) : Vec2(0, 1);
        const float reach = std::max(size.x, size.y) / 2;
        EXPECT_TRUE(capsule.contains(along * (reach - 0.02f)));
        EXPECT_FALSE(capsule.contains(along * (reach + 0.02f)));
        // Round: the corner of the box around it is outside.
        const Vec2 corner = size / 2.0f - Vec2(0.05f);
        EXPECT_FALSE(capsule.contains(corner));
        EXPECT_TRUE(capsule.contains(Vec2(along.y, along.x) * 0.48f));
    }

    // A ball rolls off its round end.
    Body& ball = root().addChild("ball", {1.6f, 2}).add<Body>();
    ball.add<CircleCollider>(0.2f);
    // The scene of the last pass is still open; its capsule is stretched to reach x = 1.5, just
    // short of the ball's centre at 1.6.
    root().find("capsule")->get<CapsuleCollider>()->size = {3, 1};
    wait(2);
    EXPECT_GT(ball.x(), 1.9f);
    EXPECT_LT(ball.y(), 0);
}

TEST_F(PhysicsTest, ZeroScaleTouchesNothing) {
    watch(sensor("tool"));
    Object& dirt = root().addChild("dirt");
    dirt.add<CircleCollider>(1.0f);
    dirt.add<PolygonCollider>(kCup);
    // A single axis at zero flattens the shape just as both do, and neither contacts nor queries
    // may find it.
    for (const Vec2 scale : {Vec2(0), Vec2(0, 1), Vec2(1, 0)}) {
        dirt.setScale(scale);
        EXPECT_THAT(reports(), IsEmpty());
        EXPECT_THAT(namesOf(physics::collidersAt({0, 0})), ElementsAre("tool"));
    }
    dirt.setScale(1);
    // Two colliders on one object are two contacts, so the same line comes twice.
    EXPECT_THAT(reports(), ElementsAre("tool began dirt", "tool began dirt"));
}

// Sets one property after another to NaN, infinity and extreme sizes, on a fresh victim each time,
// and then checks that a body far away on the same ground has not moved. The damage looked for
// would spread through the shared world and not stay with the victim.
TEST_F(PhysicsTest, WildValuesDoNotHarmTheRestOfTheScene) {
    using Limits = std::numeric_limits<float>;
    ground();
    Body& bystander = box("bystander", {-15, 0.5f}).add<Body>();
    const std::function<void(BoxCollider&, Body&, float)> abuses[] = {
        [](auto&, auto& body, float v) { body.setX(v); },
        [](auto&, auto& body, float v) { body.setAngle(v); },
        [](auto&, auto& body, float v) {
            body.setScale({1, v});
        },
        [](auto&, auto& body, float v) { body.velocity.y = body.angularVelocity = v; },
        [](auto&, auto& body, float v) { body.mass = body.gravityScale = v; },
        [](auto&, auto& body, float v) { body.linearDamping = body.angularDamping = v; },
        [](auto&, auto& body, float v) {
            body.addForce({0, v}), body.addTorque(v);
        },
        [](auto& shape, auto&, float v) { shape.size.y = v; },
        [](auto& shape, auto&, float v) { shape.offset.y = v; },
        [](auto& shape, auto&, float v) { shape.friction = shape.bounciness = v; },
    };
    for (const float value : {Limits::quiet_NaN(), Limits::infinity(), -1e30f, 9e4f, 1e-4f, 1e-20f, 0.0f}) {
        for (const auto& abuse : abuses) {
            BoxCollider& victim = box("victim", {15, 0.5f});
            Body& body = victim.add<Body>();
            // Lets the victim enter the simulation in good order, so that the value arrives as a
            // change to a live body.
            frames(1);
            abuse(victim, body, value);
            frames(3);
            // The results do not matter here; the queries just have to return when given such
            // values.
            physics::raycast({0, value}, {value, 1}, value);
            physics::collidersInCircle({0, 0}, value);
            // Removed each time, so that one bad value cannot mix with the next.
            victim.destroy();
            frames(1);
        }
    }
    EXPECT_NEAR(bystander.x(), -15, 0.02f);
    EXPECT_NEAR(bystander.y(), 0.5f, 0.02f);
}

TEST_F(PhysicsTest, GravityResetsBeforeASceneIsBuilt) {
    const auto addStone = [](Object& top) { top.addChild("stone").add<Body>(); };
    open([&](Object& top) {
        // Set while the scene is being built, and still in force in its first frame: 60 / 60 gives
        // a speed of 1. The reset therefore has to come before the builder runs, not after it.
        physics::setGravity({60, 0});
        addStone(top);
    });
    frames(1);
    EXPECT_THAT(findFirst<Body>()->velocity, IsAt(1, 0));
    // The second scene sets no gravity and gets the default, not the 60 left by the first.
    open(addStone);
    frames(1);
    EXPECT_THAT(findFirst<Body>()->velocity, IsAt(0, physics::kGravity.y * kFrameSeconds));
}

TEST_F(PhysicsTest, RaysReportEveryColliderNearestFirstWhileTheSceneIsStillBeingBuilt) {
    open([](Object& top) {
        top.addChild("cup", {5, -0.5f}).add<PolygonCollider>(kCup);
        box("near", {2, 0}).asTrigger();
        box("start", {0, 0});
        box("beyond", {11, 0});
        box("off", {3, 0}).setEnabled(false);
        Lines met;
        // Asked before any frame has run. The direction has length 3 but counts as a direction
        // alone: the ray ends at 10, short of "beyond", whose side is at 10.5.
        for (const RayHit& hit : physics::raycast({0, 0}, {3, 0}, 10)) {
            met.push_back(fmt::format("{} {:.1f}", hit.collider->name(), hit.distance));
            EXPECT_THAT(hit.point, IsAt(hit.distance, 0));
        }
        // A ray that starts inside a collider meets it at 0, and triggers count too. The cup has
        // two arms in the way but is listed once, at the nearer.
        EXPECT_THAT(met, ElementsAre("start 0.0", "near 1.5", "cup 4.0"));
        // Without direction or length the ray is a point, and finds the one collider that covers
        // it.
        EXPECT_EQ(physics::raycast({2, 0}, {0, 0}, 0).size(), 1u);
    });
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnceAndPutTheTopmostFirst) {
    CircleCollider& top = root().addChild("top", {3, 0}).add<CircleCollider>(1.0f);
    top.add<Sprite>().order = 5;
    box("older", {0, 0});
    box("nearer", {0, 0}).setZ(-1);
    box("newer", {0, 0});
    // A smaller z lies on top, and at equal depth the newer one does.
    EXPECT_THAT(namesOf(physics::collidersAt({0, 0})), ElementsAre("nearer", "newer", "older"));
    // The circle around x = 3 now covers the origin, with no frame in between. The order of its
    // sprite puts it above "nearer".
    top.radius = 3.5f;
    EXPECT_EQ(physics::colliderAt({0, 0}), &top);
    top.offset = {10, 0};
    // Its centre is now at 13 and its left side at 9.5, so a query at 9 reaches it with 0.6 and
    // misses it with 0.4.
    EXPECT_THAT(namesOf(physics::collidersInCircle({9, 0}, 0.6f)), ElementsAre("top"));
    EXPECT_THAT(physics::collidersInCircle({9, 0}, 0.4f), IsEmpty());
    top.setActive(false);
    EXPECT_EQ(physics::colliderAt({13, 0}), nullptr);
    // Queries no longer find it, but its bounds are still there to read.
    EXPECT_THAT(top.bounds().centre(), IsAt(13, 0));
}

TEST_F(PhysicsTest, APolygonCoversItsInsideAndNothingElseHoweverItIsMirrored) {
    PolygonCollider& star = root().addChild("star").add<PolygonCollider>(std::vector<Vec2>{});
    for (const int corners : {6, 10, 24, 40}) {
        star.points.clear();
        for (int i = 0; i < corners; ++i) {
            // Random radii give deep notches, while the 24 corners at equal distance give a nearly
            // round shape.
            const float radius = corners == 24 ? 1 : rng::real(0.3f, 2);
            star.points.push_back(heading(-360.0f * i / corners) * radius);
        }
        // 6 and 10 corners are mirrored, 24 and 40 are not. The mirroring reverses the order in
        // which the corners run round the shape.
        star.setScale({corners % 4 ? -2 : 2, 1}).setAngle(corners);
        for (int i = 0; i < corners; ++i) {
            // A point on the side between two corners. A line from the middle crosses the outline
            // once, so scaling the point by 0.95 or 0.3 puts it inside and by 1.05 outside. The
            // remainder joins the last corner to the first.
            const Vec2 edge = blend(star.points[i], star.points[(i + 1) % corners], 0.4f);
            EXPECT_TRUE(star.contains(star.toWorld(edge * 0.95f)));
            EXPECT_TRUE(star.contains(star.toWorld(edge * 0.3f)));
            EXPECT_FALSE(star.contains(star.toWorld(edge * 1.05f)));
        }
    }
}

}  // namespace
}  // namespace playnest
