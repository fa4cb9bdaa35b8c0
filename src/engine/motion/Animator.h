#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Listed.h"
#include "engine/scene/Component.h"

namespace playnest {

/// A value at a time in seconds, and the curve that leads up to it.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keys = std::vector<Key<T>>;

/// Keyed tracks over the objects below an animator, which are named as `part`; "" is the animator's own object.
///
/// Moves, turns and scales are relative to the pose in which the animator first found the part, so one clip fits
/// many rigs:
///
///     Clip("flap", 0.4f).loop().rotate("Wing", {{0, -20}, {0.2f, 25}, {0.4f, -20}}).event(0.2f, playFlapSound)
class Clip {
public:
    Clip(std::string name, float seconds) : name_(std::move(name)), length_(seconds) {}

    Clip& loop();
    /// The clip that follows. Without one, and without loop(), the last pose holds.
    Clip& then(std::string next);
    /// How long the change from the previous clip takes.
    Clip& blendIn(float seconds);

    Clip& move(const std::string& part, const Keys<Vec2>& offsets);
    Clip& moveX(const std::string& part, Keys<float> offsets);
    Clip& moveY(const std::string& part, Keys<float> offsets);
    Clip& rotate(const std::string& part, Keys<float> degrees);
    Clip& scale(const std::string& part, const Keys<float>& factors);
    /// A factor for each axis, to squash and stretch.
    Clip& squash(const std::string& part, const Keys<Vec2>& factors);
    /// Absolute, from 0 to 1.
    Clip& opacity(const std::string& part, Keys<float> values);
    /// Switches the part on and off.
    Clip& show(const std::string& part, const Keys<bool>& shown);
    /// Swaps the part's picture.
    Clip& sprite(const std::string& part, const Keys<std::string>& names);
    /// Rocks the part by `degrees` to either side, `times` times in the clip, starting `phase` of a swing ahead.
    Clip& sway(const std::string& part, float degrees, int times = 1, float phase = 0);
    /// The same for a move by `offset` to either side.
    Clip& bob(const std::string& part, Vec2 offset, int times = 1, float phase = 0);
    /// Calls whenever play passes `time`. Capture a Ref, or a component that lives as long as the animator.
    Clip& event(float time, std::function<void()> call);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    friend class Animator;
    enum class Property { X, Y, Angle, ScaleX, ScaleY, Opacity, Shown, Picture };
    struct Track {
        std::string part;
        Property property;
        Keys<float> keys;
        std::vector<std::string> pictures;
    };
    struct Cue {
        float time;
        std::function<void()> call;
    };

    Clip& track(const std::string& part, Property property, Keys<float> keys);
    Keys<float> wave(float amount, int times, float phase) const;

    std::string name_;
    float length_;
    bool loops_ = false;
    std::string next_;
    float blendIn_ = 0.1f;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

/// Plays one clip at a time. What the last clip drove and the new one does not goes back to rest and is then left
/// alone. An object may carry several animators that drive different things. Disabling one frees what it drove, and
/// deactivating its object sends it back to its first clip.
class Animator : public Component, public Listed<Animator> {
public:
    Animator();
    ~Animator() override;

    /// The first clip added plays from the start; make it an empty one to start at rest. A clip replaces an earlier
    /// one of its name. Its own name is a trigger for it.
    Animator& addClip(const Clip& clip);
    /// Makes `trigger` start `clip`; if `from` is given, only once that clip is playing.
    Animator& on(std::string trigger, std::string clip, std::string from = {});
    /// Hangs a call on a clip that was added before.
    Animator& addEvent(std::string_view clip, float time, std::function<void()> call);

    /// Takes effect in this frame's animator phase, or as soon as a rule for it applies. Of several, the last wins.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    /// Starts a clip from its beginning, now.
    void play(std::string_view clip);
    /// Back to rest and to the start of the first clip, with no trigger pending.
    void rebind();

    /// The name of the clip that is playing or holding its last pose.
    const std::string& current() const;
    /// Seconds into that clip.
    float clipTime() const;

    float speed = 1;
    /// Holds the pose.
    bool frozen = false;
    /// Plays on at time scale 0.
    bool unscaled = false;

    void deactivated() override;
    /// For the engine's loop.
    void advance();

private:
    struct Channel;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace playnest
