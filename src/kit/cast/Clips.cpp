/*
 * Writes the movements that the dinosaur rigs share and pairs some of them with timed faces.
 * sharedClips makes one Choreographer for a body and collects a recipe from each of its clips.
 * Many movements are written as shares, where 0 is the neutral pose and 1 the full gesture;
 * helpers such as raiseArms and droop turn these into angles with the numbers in DinoGait, so one
 * script fits differently built bodies. Distances go through `lengths`, which scales them by
 * unit_, while angles and squashes do not.
 */
#include "engine/core/Random.h"
#include "kit/cast/Rigs.h"

namespace playnest {
namespace {

constexpr Vec2 kUnsquashed{1, 1};

/// Taller by `amount` and thinner to match; a negative amount squashes.
constexpr Vec2 stretched(float amount) {
    // An amount of 0.1 gives {0.92, 1.1} and -0.1 gives {1.08, 0.9}, so the area stays nearly the
    // same and the body seems to keep its volume.
    return {1 - amount * 0.8f, 1 + amount};
}

// Takes the keys by value, so the caller's list is untouched and can be scaled again for another
// part. Only the values change, not the times or the easing.
Keys<float> times(Keys<float> keys, float factor) {
    for (Key<float>& key : keys) key.value *= factor;
    return keys;
}

/// Swings between two values `count` times in `seconds`, beginning and ending on the first.
template <class T>
Keys<T> between(T first, T second, float seconds, int count = 1) {
    Keys<T> keys;
    // Even keys hold the first value and odd keys the second. A count of 1 over 0.6 s gives keys
    // at 0, 0.3 and 0.6. Ending on the first value lets a looping clip start over without a jump.
    for (int i = 0; i <= count * 2; ++i) keys.push_back({seconds * i / (count * 2), i % 2 ? second : first});
    return keys;
}

/// Writes the shared clips for one build of body.
class Choreographer {
public:
    Choreographer(const DinoGait& gait, DinoClip rest, float unit) : gait_(gait), rest_(clipName(rest)), unit_(unit) {}

    Clip idle() const {
        // Each breathes at its own pace, so that a crowd does not move as one.
        const float breath = rng::real(2.1f, 2.8f);
        Clip clip = looping(DinoClip::Idle, breath);
        clip.squash("Figure", between(kUnsquashed, stretched(0.022f), breath));
        clip.sway("Head", 2, 1, 0.15f).sway("Tail", 5, 2, 0.3f);
        raiseArms(clip, between(0.0f, 0.07f, breath));
        return clip.blendIn(0.18f);
    }

    Clip walk() const { return stepping(DinoClip::Walk, 0.72f, 1); }

    // A single key holds the body at one lean for the whole clip.
    Clip run() const { return stepping(DinoClip::Run, 0.42f, 1.6f).rotate("Body", {{0, 8 * gait_.lean}}); }

    Clip fall() const {
        constexpr float kSeconds = 0.36f;
        Clip clip = looping(DinoClip::Fall, kSeconds);
        clip.squash("Figure", {{0, stretched(0.04f)}}).sway("Head", 3).sway("LegLeft", 16).sway("LegRight", -16);
        raiseArms(clip, between(0.75f, 1.05f, kSeconds));
        liftTail(clip, between(10.0f, 18.0f, kSeconds));
        return clip;
    }

    Clip climb() const {
        constexpr float kSeconds = 0.6f;
        Clip clip = looping(DinoClip::Climb, kSeconds);
        // The arms take turns: the left begins at 1.2 of its reach while the right is at 0.1, and
        // at 0.3 s they have changed places. The legs do the same crosswise, so the right leg is
        // up with the left arm.
        clip.rotate("ArmLeft", times(between(1.2f, 0.1f, kSeconds), gait_.reachLeft));
        clip.rotate("ArmRight", times(between(0.1f, 1.2f, kSeconds), gait_.raiseRight));
        clip.moveY("LegLeft", lengths(between(0.0f, 0.13f, kSeconds)));
        clip.moveY("LegRight", lengths(between(0.13f, 0.0f, kSeconds)));
        clip.sway("Figure", 3).sway("Head", 3, 1, -0.15f).sway("Tail", 9, 1, -0.25f);
        rearUp(clip, {{0, 1.5f}});
        return clip;
    }

    Clip fly() const {
        constexpr float kSeconds = 0.5f;
        Clip clip = looping(DinoClip::Fly, kSeconds);
        clip.rotate("ArmLeft", between(gait_.reachLeft, gait_.hangLeft, kSeconds));
        clip.rotate("ArmRight", between(gait_.raiseRight, gait_.hangRight, kSeconds));
        clip.moveY("Figure", lengths(between(-0.05f, 0.07f, kSeconds))).rotate("Body", {{0, 16 * gait_.lean}});
        clip.rotate("Head", times(between(-13.0f, -8.0f, kSeconds), gait_.lean)).sway("Tail", 8, 1, 0.1f);
        // Both legs get the same keys, so they trail together instead of pedalling.
        for (const char* leg : {"LegLeft", "LegRight"}) {
            clip.rotate(leg, times(between(18.0f, 30.0f, kSeconds), gait_.lean));
        }
        return clip;
    }

    Clip dance() const {
        constexpr float kSeconds = 0.9f;
        Clip clip = looping(DinoClip::Dance, kSeconds);
        clip.moveY("Figure", lengths(hops(0.22f, kSeconds))).sway("Figure", 5);
        // Two swings in a loop match the two hops: the body is squashed on the ground at 0 and
        // 0.45 s, and stretched at the top at 0.225 and 0.675 s.
        clip.squash("Figure", between(stretched(-0.07f), stretched(0.05f), kSeconds, 2));
        clip.sway("Head", 7, 1, -0.12f).sway("Tail", 14, 2, -0.2f);
        raiseArms(clip, between(0.7f, 1.05f, kSeconds, 2));
        rearUp(clip, between(0.6f, 1.0f, kSeconds, 2));
        return clip;
    }

    Clip sulk() const {
        constexpr float kSeconds = 1.8f;
        Clip clip = looping(DinoClip::Sulk, kSeconds);
        droop(clip, between(1.0f, 0.7f, kSeconds, 2));
        return clip.blendIn(0.3f);
    }

    Clip jump() const {
        // Built without `looping` or `once`, so it neither repeats nor names a clip to follow. Its
        // last keys leave the arms at 0.95 and the body slightly stretched, a pose for the air and
        // not for standing.
        Clip clip(clipName(DinoClip::Jump), 0.35f);
        clip.squash("Figure", {{0, stretched(-0.12f)}, {0.1f, stretched(0.14f)}, {0.35f, stretched(0.03f)}});
        clip.rotate("LegLeft", {{0, 0}, {0.2f, -24}}).rotate("LegRight", {{0, 0}, {0.2f, 26}});
        clip.rotate("Head", times({{0, 4}, {0.25f, -6}}, gait_.lean));
        raiseArms(clip, {{0, 0}, {0.2f, 0.95f}});
        liftTail(clip, {{0, 0}, {0.14f, -14}, {0.35f, 4}});
        rearUp(clip, {{0, 0}, {0.2f, 0.5f}});
        return clip.blendIn(0.04f);
    }

    Clip land() const {
        Clip clip = once(DinoClip::Land, 0.35f);
        clip.squash("Figure",
                    {{0, kUnsquashed}, {0.07f, stretched(-0.16f)}, {0.22f, stretched(0.05f)}, {0.35f, kUnsquashed}});
        clip.moveY("Head", lengths({{0, 0}, {0.11f, -0.08f}, {0.3f, 0}}));
        // The tail starts raised, as if still trailing from the fall, whips below its rest angle
        // and settles at 0.
        liftTail(clip, {{0, 12}, {0.13f, -10}, {0.35f, 0}});
        return clip.blendIn(0.04f);
    }

    Clip cheer() const {
        constexpr Vec2 kCrouch = stretched(-0.14f), kSpring = stretched(0.1f);
        Clip clip = once(DinoClip::Cheer, 1.1f);
        // Two hops, 0.5 and then 0.3 high. The squash below is timed to them: a crouch at 0.09 s
        // just before the first take-off at 0.1, and another at 0.55 before the second at 0.58.
        clip.moveY("Figure", lengths({{0.1f, 0},
                                      {0.3f, 0.5f, Ease::OutQuad},
                                      {0.5f, 0, Ease::InQuad},
                                      {0.58f, 0},
                                      {0.74f, 0.3f, Ease::OutQuad},
                                      {0.9f, 0, Ease::InQuad}}));
        clip.squash("Figure", {{0, kUnsquashed},
                               {0.09f, kCrouch},
                               {0.2f, kSpring},
                               {0.46f, kUnsquashed},
                               {0.55f, kCrouch},
                               {0.66f, kSpring},
                               {0.86f, kUnsquashed},
                               {0.95f, stretched(-0.08f)},
                               {1.1f, kUnsquashed}});
        // One curve drives the arms, the rearing and the legs, so they all peak together at 0.26
        // and 0.74 s, close to the tops of the hops.
        const Keys<float> flung{{0.05f, 0}, {0.26f, 1.05f}, {0.55f, 0.7f}, {0.74f, 1.05f}, {0.88f, 0.9f}, {1.1f, 0}};
        raiseArms(clip, flung);
        rearUp(clip, flung);
        clip.rotate("LegLeft", times(flung, -10)).rotate("LegRight", times(flung, 10));
        return clip.sway("Head", 6).sway("Tail", 14, 3);
    }

    Clip sad() const {
        Clip clip = once(DinoClip::Sad, 1.6f);
        // Sinks three times, at 0.35, 0.8 and 1.25 s, rising only a quarter of the way in between,
        // like sobs.
        droop(clip, {{0, 0}, {0.35f, 1}, {0.6f, 0.75f}, {0.8f, 1}, {1.0f, 0.75f}, {1.25f, 1}, {1.6f, 0}});
        return clip;
    }

    Clip eat() const {
        constexpr float kChewing = 0.7f;
        Clip clip = once(DinoClip::Eat, 1.1f);
        Keys<Vec2> chews = between(kUnsquashed, stretched(-0.07f), kChewing, 3);
        // Shifts the chewing so that it starts with the bite. It lasts 0.7 s in a clip of 1.1 s,
        // so the bite time may be at most 0.4 for the chewing to finish. The head's keys below
        // also need it to lie between 0.15 and 0.6 to stay in order.
        for (Key<Vec2>& chew : chews) chew.time += kDinoBiteTime;
        clip.squash("Head", chews).squash("Mouth", chews).sway("Tail", 10, 3);
        clip.rotate("Head", times({{0, 0}, {0.15f, -9}, {kDinoBiteTime, 7}, {0.6f, 0}}, gait_.lean));
        return clip.squash(
            "Figure", {{0, kUnsquashed}, {0.15f, stretched(0.05f)}, {0.3f, stretched(-0.05f)}, {0.5f, kUnsquashed}});
    }

    Clip hit() const {
        Clip clip = once(DinoClip::Hit, 0.8f);
        // A swing that dies away, with 1, -0.45 and 0.25 as its turning points. Times 9, the
        // figure tips 9 degrees, then about 4 the other way, then about 2.
        const Keys<float> reel{{0, 0}, {0.07f, 1, Ease::OutQuad}, {0.3f, -0.45f}, {0.52f, 0.25f}, {0.8f, 0}};
        clip.rotate("Figure", times(reel, 9)).rotate("Head", times(reel, 11));
        clip.squash("Figure", {{0, stretched(-0.16f)}, {0.14f, stretched(0.08f)}, {0.35f, kUnsquashed}});
        raiseArms(clip, {{0, 0}, {0.1f, 0.7f}, {0.6f, 0}});
        liftTail(clip, times(reel, 16));
        return clip.blendIn(0.03f);
    }

    Clip wave() const {
        Clip clip = once(DinoClip::Wave, 1.3f);
        const float up = gait_.raiseRight;
        // The hand waves between the full raise and 34 degrees less, so a raise of 150 would swing
        // between 150 and 116.
        const float down = up - 34;
        clip.rotate("ArmRight",
                    {{0, 0}, {0.25f, up}, {0.42f, down}, {0.59f, up}, {0.76f, down}, {0.95f, up}, {1.3f, 0}});
        const Keys<float> held{{0, 0}, {0.3f, 1}, {1.0f, 1}, {1.3f, 0}};
        stretchArm(clip, "ArmRight", held);
        rearUp(clip, times(held, 0.6f));
        return clip.rotate("Head", times(held, 6)).sway("Tail", 9, 2);
    }

    Clip headShake() const {
        Clip clip = once(DinoClip::HeadShake, 0.8f);
        // The head tilts and shifts sideways on the same curve, and the tail turns against it: at
        // 0.1 s the head is at 9 degrees and the tail at -6.
        const Keys<float> shake{{0, 0}, {0.1f, 1}, {0.26f, -1}, {0.42f, 0.85f}, {0.58f, -0.6f}, {0.8f, 0}};
        clip.rotate("Head", times(shake, 9)).moveX("Head", lengths(times(shake, -0.05f)));
        return clip.rotate("Tail", times(shake, -6));
    }

private:
    static Clip looping(DinoClip which, float seconds) { return Clip(clipName(which), seconds).loop(); }
    // Returns to the rest clip when it ends, so the clips made with it should finish close to the
    // neutral pose.
    Clip once(DinoClip which, float seconds) const { return Clip(clipName(which), seconds).then(rest_); }
    Keys<float> lengths(Keys<float> worldUnits) const { return times(std::move(worldUnits), unit_); }

    /// Two arcs off the ground.
    static Keys<float> hops(float height, float seconds) {
        Keys<float> keys = between(0.0f, height, seconds, 2);
        // An easing shapes the way to its own key. Slowing towards the top and speeding up towards
        // the ground makes each hop look like a throw under gravity.
        for (Key<float>& key : keys) key.ease = key.value > 0 ? Ease::OutQuad : Ease::InQuad;
        return keys;
    }

    /// Two steps. The head and the tail follow a little late.
    Clip stepping(DinoClip which, float seconds, float vigour) const {
        Clip clip = looping(which, seconds);
        const float stride = gait_.stride * vigour;
        clip.sway("LegLeft", stride).sway("LegRight", -stride);
        clip.sway("ArmLeft", gait_.swingLeft * vigour).sway("ArmRight", gait_.swingRight * vigour);
        // The legs move towards each other by hipsIn in total, a third by the left and two thirds
        // by the right. With 0.3 that is 0.1 and 0.2.
        clip.moveX("LegLeft", lengths({{0, gait_.hipsIn / 3}}));
        clip.moveX("LegRight", lengths({{0, -gait_.hipsIn * 2 / 3}}));
        const float lift = 0.08f * vigour, quarter = seconds / 4;
        // One foot is lifted while the other stands. In a walk of 0.72 s the left foot is highest
        // at 0, down from 0.18 to 0.54 and up again at the end, and the right is highest at 0.36.
        clip.moveY("LegLeft", lengths({{0, lift}, {quarter, 0}, {quarter * 3, 0}, {seconds, lift}}));
        clip.moveY("LegRight", lengths({{quarter, 0}, {quarter * 2, lift}, {quarter * 3, 0}}));
        // Vigour counts twice here, so a run at 1.6 bounces 0.04 * 2.56, about 0.1, against 0.04
        // for a walk.
        clip.moveY("Figure", lengths(hops(0.04f * vigour * vigour, seconds)));
        clip.squash("Figure", between(stretched(-0.02f * vigour), stretched(0.02f * vigour), seconds, 2));
        clip.sway("Figure", -gait_.waddle, 1, 0.25f);
        return clip.sway("Head", 2 * vigour, 2, -0.15f).sway("Tail", 6 * vigour, 2, -0.3f);
    }

    /// At 1 both arms are up in the air.
    void raiseArms(Clip& clip, const Keys<float>& share) const {
        clip.rotate("ArmLeft", times(share, gait_.raiseLeft)).rotate("ArmRight", times(share, gait_.raiseRight));
        stretchArm(clip, "ArmLeft", share);
        stretchArm(clip, "ArmRight", share);
    }

    void stretchArm(Clip& clip, const char* arm, Keys<float> share) const {
        // Turns a share into a scale around 1, so a share of 0 leaves the arm at its own length.
        // With an armStretch of 0.2, half a raise gives 1.1.
        for (Key<float>& key : share) key.value = 1 + key.value * gait_.armStretch;
        clip.scale(arm, share);
    }

    void liftTail(Clip& clip, Keys<float> degrees) const { clip.rotate("Tail", times(degrees, gait_.tailUp)); }

    /// Tips a four-legged body back, and lifts it so that the hind feet stay on the ground.
    void rearUp(Clip& clip, const Keys<float>& share) const {
        // Bodies that do not rear have 0 here, so the clips can call this without asking about the
        // build.
        if (gait_.rear == 0) return;
        constexpr float kLiftPerDegree = 0.011f;
        // The lift grows with the angle: a rear of 20 at a share of 0.5 tips the body 10 degrees
        // and raises it by 0.11 before unit_ is applied.
        clip.rotate("Body", times(share, gait_.rear)).moveY("Body", lengths(times(share, gait_.rear * kLiftPerDegree)));
    }

    void droop(Clip& clip, const Keys<float>& share) const {
        Keys<Vec2> slump;
        for (const Key<float>& key : share) slump.push_back({key.time, stretched(-0.05f * key.value)});
        // The head's angle depends on the build: a lean of 1 gives 1 degree at full droop, and a
        // lean of -1 gives -11.
        clip.squash("Figure", slump).rotate("Head", times(share, -5 + 6 * gait_.lean));
        clip.moveY("Head", lengths(times(share, -0.07f)));
        liftTail(clip, times(share, -12));
        clip.rotate("ArmLeft", times(share, gait_.hangLeft)).rotate("ArmRight", times(share, gait_.hangRight));
    }

    DinoGait gait_;
    std::string rest_;
    float unit_;
};

}  // namespace

std::string clipName(DinoClip clip) {
    // Indexed by the value of the enum, so the names must stand in the order of DinoClip, and a
    // new clip needs its name at the matching place.
    constexpr const char* kNames[]{"Idle", "Walk", "Run",   "Fall", "Climb", "Fly", "Dance", "Sulk",
                                   "Jump", "Land", "Cheer", "Sad",  "Eat",   "Hit", "Wave",  "HeadShake"};
    return kNames[static_cast<int>(clip)];
}

std::vector<DinoClipRecipe> sharedClips(const DinoGait& gait, DinoClip rest, float unit) {
    using enum DinoFace;
    const Choreographer make(gait, rest, unit);
    // The second part of a recipe lists faces with the time at which each begins: a hit looks hurt
    // at once and dizzy from 0.3 s. The breathing pace is drawn when idle() runs, so every call of
    // this function gives its dinosaur a pace of its own.
    return {
        {make.idle()},
        {make.walk()},
        {make.run()},
        {make.fall(), {{0, Surprised}}},
        {make.climb()},
        {make.fly()},
        {make.dance(), {{0, Joy}}},
        {make.sulk(), {{0, Sad}}},
        {make.jump()},
        {make.land()},
        {make.cheer(), {{0, Joy}}},
        {make.sad(), {{0, Sad}}},
        {make.eat(), {{0, MouthOpen}, {kDinoBiteTime, Yum}}},
        {make.hit(), {{0, Ouch}, {0.3f, Dizzy}}},
        {make.wave()},
        {make.headShake(), {{0, Ouch}}},
    };
}

}  // namespace playnest
