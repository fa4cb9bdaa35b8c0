/*
 * Builds dinosaurs, loose heads and an egg under the test's root, moves simulated time on with
 * `wait` or `frames`, and reads back sprites, joints, sockets and animator state. The asset root
 * is set before the engine starts, so that real sprite names can be compared. Faces and clips are
 * judged by what the figure shows at a given moment, such as the mouth's sprite, so the waits are
 * tied to the lengths of the clips.
 */
#include <filesystem>

#include "engine/EngineTest.h"
#include "kit/cast/Egg.h"

namespace playnest {
namespace {

class CastTest : public EngineTest {
protected:
    void SetUp() override {
        // `/proc/self/exe` is Linux's link to the running binary, so the folder beside it is found
        // whatever the working directory. A failed assertion returns from here before the engine
        // is set up.
        ASSERT_TRUE(assets::setRoot(std::filesystem::canonical("/proc/self/exe").replace_filename("assets")));
        EngineTest::SetUp();
    }

    static Rect boundsOf(const Node& node) { return node.get<Sprite>()->bounds(); }
    static std::string mouthOf(const Dino& dino) { return dino.joint(DinoJoint::Mouth).get<Sprite>()->spriteName(); }
};

// A missing sprite or joint logs an error, which fails the test.
TEST_F(CastTest, EveryoneStandsOnTheGroundAndKnowsEveryClipAndFace) {
    std::vector<Dino*> cast;
    // Hatchling has to stay the last species for this loop to reach them all; the loops over faces
    // and clips lean on Asleep and HeadShake in the same way.
    for (int species = 0; species <= static_cast<int>(Species::Hatchling); ++species) {
        for (View view : {View::Side, View::Front}) {
            const DinoOptions options{.species = static_cast<Species>(species), .view = view};
            Dino& dino = addDino(root(), options);
            EXPECT_NEAR(boundsOf(dino.joint(DinoJoint::LegLeft)).min.y, 0, 0.08f) << species;
            EXPECT_TRUE(boundsOf(dino.joint(DinoJoint::Head)).contains(dino.socket(DinoSocket::Mouth).position()));
            cast.insert(cast.end(), {&dino, &addDinoHead(root(), options)});
        }
    }
    for (int face = 0; face <= static_cast<int>(DinoFace::Asleep); ++face) {
        for (Dino* dino : cast) dino->setFace(static_cast<DinoFace>(face));
    }
    for (int index = 0; index <= static_cast<int>(DinoClip::HeadShake); ++index) {
        const auto clip = static_cast<DinoClip>(index);
        for (Dino* dino : cast) dino->play(clip);
        wait(2);
        // The order of the enum matters: clips up to Jump are still playing after 2 seconds, while
        // those declared later have ended and given way to Idle.
        for (Dino* dino : cast) EXPECT_TRUE(dino->playing(clip <= DinoClip::Jump ? clip : DinoClip::Idle)) << index;
    }
}

TEST_F(CastTest, AGamesTriggerPlaysASharedClipWithItsFacesAndEvents) {
    int bites = 0;
    Dino& dino = addDino(root(), {.face = DinoFace::Sad, .rest = DinoClip::Run});
    dino.on("Feed", DinoClip::Eat).addEvent(DinoClip::Eat, kDinoBiteTime, [&] { ++bites; });

    dino.animator().setTrigger("Feed");
    // The checks fall at 0.1, 0.4 and 1.4 seconds: mouth open before the bite, then the clip's
    // smile, then the clip is over and both the Sad face and the resting Run are back.
    wait(0.1f);
    EXPECT_EQ(mouthOf(dino), "cast/fangs-open");
    EXPECT_EQ(bites, 0);
    wait(0.3f);
    EXPECT_EQ(mouthOf(dino), "cast/fangs-smile");
    wait(1);
    EXPECT_EQ(mouthOf(dino), "cast/fangs-sad");
    EXPECT_EQ(bites, 1);
    EXPECT_TRUE(dino.playing(DinoClip::Run));
}

TEST_F(CastTest, AQueuedClipFollowsUnlessATriggerCutsIn) {
    Dino& dino = addDino(root());
    dino.play(DinoClip::Land, DinoClip::Walk);
    wait(0.6f);
    ASSERT_TRUE(dino.playing(DinoClip::Walk));
    // Asking again for the loop that is playing must not restart it, or the clip time would drop
    // back to about 0.
    dino.play(DinoClip::Walk);
    EXPECT_GT(dino.animator().clipTime(), 0.1f) << "a loop that is playing goes on";

    dino.play(DinoClip::Land, DinoClip::Walk);
    // The trigger arrives during Land and has to discard the queued Walk too, so the figure ends
    // in Idle.
    dino.animator().setTrigger("Hit");
    wait(2);
    EXPECT_TRUE(dino.playing(DinoClip::Idle));
}

TEST_F(CastTest, BlinksInAnyClipAndFollowsAPointWhicheverWayItFaces) {
    Dino& dino = addDino(root(), {.rest = DinoClip::Run});
    Object& eye = *dino.find("EyeLeft");
    Object& pupil = *eye.find("Pupil");
    int shutFrames = 0;
    // A blink shows as an inactive pupil. In 10 seconds the eye must be shut for more than 4
    // frames, yet for less than one second in total.
    for (int i = 0; i < 10 * kFramesPerSecond; ++i, frames(1)) shutFrames += !pupil.active();
    EXPECT_THAT(shutFrames, testing::AllOf(testing::Gt(4), testing::Lt(kFramesPerSecond)));

    dino.lookAt({-9, 2});
    for (bool left : {false, true}) {
        dino.faceLeft(left);
        wait(0.5f);
        // The point lies to the left in both rounds, so the pupil must sit left of the eye even
        // when the figure is mirrored; an offset that was mirrored along with it would change
        // sign.
        EXPECT_THAT(eye.x() - pupil.x(), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.06f)));
    }
}

TEST_F(CastTest, OnACanvasItIsTheSameFigureInPixels) {
    Dino& inWorld = addDino(root());
    Dino& onCanvas = addDino(addCanvas(root()));
    inWorld.play(DinoClip::Cheer);
    onCanvas.play(DinoClip::Cheer);
    wait(0.3f);
    const Vec2 hand = inWorld.socket(DinoSocket::HandRight).position();
    // Back in the canvas figure's own space the hand is measured in pixels; divided by the pixels
    // per unit it must match the figure that stands at the world's origin.
    const Vec2 inPixels = onCanvas.toLocal(onCanvas.socket(DinoSocket::HandRight).position());
    EXPECT_THAT(inPixels / kPixelsPerUnit, IsAt(hand.x, hand.y));
}

TEST_F(CastTest, AnEggHatchesOnce) {
    int hatchings = 0;
    DinoEgg& egg = addEgg(root());
    egg.onHatched.subscribe(egg, [&] { ++hatchings; });
    egg.hatch();
    egg.hatch();
    EXPECT_FALSE(egg.hatched());
    wait(2);
    // Cracking an egg that has already hatched must neither raise the event again, nor add a
    // second Dino, nor bring back the whole shell.
    egg.crack();
    EXPECT_EQ(hatchings, 1);
    EXPECT_EQ(egg.getAll<Dino>().size(), 1u);
    EXPECT_EQ(egg.find("whole")->get<Sprite>()->spriteName(), "egg/bottom");
}

}  // namespace
}  // namespace playnest
