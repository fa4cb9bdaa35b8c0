/*
 * Poses the parts below an object from keyed clips, one clip at a time. `advance` is the path of a
 * frame: it starts the first clip if none plays, lets pending triggers switch clips, moves the
 * time on and fires the cues it passed, then writes the pose. A channel joins one property of a
 * part to the current clip's track and remembers the rest value from which the pose is built. Cues
 * and activation changes can call back into the animator, so `plays` tells a running loop that its
 * clip or channels were replaced.
 */
#include "engine/motion/Animator.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace playnest {
namespace {

float sample(const Keys<float>& keys, float time, bool stepped) {
    // Finds the first key later than `time`. Of several keys at one time the last therefore
    // counts, and the division below never meets two equal times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<float>::time);
    if (next == keys.begin()) return next->value;
    const Key<float>& last = *(next - 1);
    if (next == keys.end() || stepped) return last.value;
    return blend(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

/// One property of one part, from the moment a clip takes it until it is back at rest.
struct Animator::Channel {
    using Property = Clip::Property;

    // `rest` is read through `part` and `property`, so both must stay declared before it. Starting
    // at neutral lets the first blend set out from the pose as it was found.
    Channel(Object& object, Property driven) : part(object), property(driven), rest(read()) {
        if (const Sprite* sprite = picture()) restPicture = sprite->spriteName();
        value = from = neutral();
    }

    Ref<Object> part;
    Property property;
    float rest;
    std::string restPicture;
    /// In the terms of a track: now, and when the clip changed.
    float value = 0;
    float from = 0;
    /// Null while it goes back to rest.
    const Clip::Track* track = nullptr;

    bool stepped() const { return property == Property::Shown || property == Property::Picture; }
    Sprite* picture() const { return property == Property::Picture ? part->get<Sprite>() : nullptr; }

    float read() const {
        switch (property) {
            case Property::X: return part->localPosition().x;
            case Property::Y: return part->localPosition().y;
            case Property::Angle: return part->localAngle();
            case Property::ScaleX: return part->scale().x;
            case Property::ScaleY: return part->scale().y;
            case Property::Opacity: return part->opacity();
            case Property::Shown: return part->activeSelf();
            case Property::Picture: break;
        }
        return 0;
    }

    /// The value of a track that leaves the part at rest.
    float neutral() const {
        // Offsets are added to rest and factors multiply it, so 0 and 1 change nothing. Opacity
        // and Shown are absolute, so for them neutral is the rest value itself.
        if (property == Property::ScaleX || property == Property::ScaleY) return 1;
        return property == Property::Opacity || property == Property::Shown ? rest : 0;
    }

    // During a blend the goal moves on with the clip, while `from` stays where the change found
    // it. Stepped properties take the goal at once, since nothing lies between two picture
    // indices.
    void aim(float time, float weight) {
        const float goal = track ? sample(track->keys, time, stepped()) : neutral();
        value = stepped() || weight >= 1 ? goal : blend(from, goal, weight);
    }

    // A rest of 10 and an X of 3 give 13; a rest of 2 and a ScaleX of 1.5 give 3. The other axis
    // is read afresh, so that the X and Y channels of one part do not undo each other.
    void write() const {
        if (!part) return;
        switch (property) {
            case Property::X: part->setLocalPosition({rest + value, part->localPosition().y}); break;
            case Property::Y: part->setLocalPosition({part->localPosition().x, rest + value}); break;
            case Property::Angle: part->setLocalAngle(rest + value); break;
            case Property::ScaleX: part->setScale({rest * value, part->scale().y}); break;
            case Property::ScaleY: part->setScale({part->scale().x, rest * value}); break;
            case Property::Opacity: part->setOpacity(value); break;
            case Property::Shown: part->setActive(value != 0); break;
            case Property::Picture: writePicture(); break;
        }
    }

    void writePicture() const {
        // With a track, `value` is an index into that track's pictures, and it is whole because
        // stepped values are not blended.
        const std::string& name = track ? track->pictures[static_cast<std::size_t>(value)] : restPicture;
        if (Sprite* sprite = picture(); sprite && sprite->spriteName() != name) sprite->setSprite(name);
    }
};

struct Animator::State {
    struct Rule {
        std::string trigger, clip, from;
    };

    /// A deque, and a replaced clip stays in it, so that the one playing never moves.
    std::deque<Clip> clips;
    std::vector<Rule> rules;
    std::vector<std::string> triggers;
    std::vector<Channel> channels;
    const Clip* clip = nullptr;
    float time = 0;
    float blended = 1;
    bool finished = false;
    /// Counts changes of clip, so that a loop over cues or channels notices one made by a callback.
    int plays = 0;

    Clip* find(std::string_view name) {
        // Searched from the back, so that a later clip hides an earlier one of the same name.
        const auto found = std::ranges::find(clips.rbegin(), clips.rend(), name, &Clip::name);
        return found == clips.rend() ? nullptr : &*found;
    }

    bool hasRule(std::string_view trigger) const { return std::ranges::count(rules, trigger, &Rule::trigger) > 0; }

    // A trigger that has rules never falls back on the clip of its own name. The newest fitting
    // rule wins; if none fits, the result is null and the trigger stays pending. `clip` must be
    // set, because a rule with `from` reads its name.
    const Clip* clipFor(const std::string& trigger) {
        if (!hasRule(trigger)) return find(trigger);
        const auto rule = std::ranges::find_if(rules.rbegin(), rules.rend(), [&](const Rule& each) {
            return each.trigger == trigger && (each.from.empty() || each.from == clip->name());
        });
        if (rule == rules.rend()) return nullptr;
        if (!find(rule->clip)) logging::error("the trigger \"{}\" has no clip \"{}\"", trigger, rule->clip);
        return find(rule->clip);
    }

    void bind(Object& root, const Clip::Track& track) {
        Object* part = track.part.empty() ? &root : root.find(track.part);
        if (!part)
            return logging::error("the clip \"{}\" finds no \"{}\" in \"{}\"", clip->name(), track.part, root.name());
        const auto same = [&](const Channel& each) { return each.part == part && each.property == track.property; };
        // A known channel is reused to keep its rest value; a new one would take the animated pose
        // for rest. Of two tracks for the same property, the later wins.
        const auto known = std::ranges::find_if(channels, same);
        (known != channels.end() ? *known : channels.emplace_back(*part, track.property)).track = &track;
    }

    void begin(Object& root, const Clip& next) {
        // With no previous clip or no blend time the new clip has full weight at once, which also
        // keeps `playOn` from dividing by zero.
        blended = clip && next.blendIn_ > 0 ? 0 : 1;
        clip = &next;
        time = 0;
        finished = false;
        ++plays;
        // Every channel loses its track first, and `bind` gives one back to those that the new
        // clip drives. The others blend to neutral from where they are.
        for (Channel& channel : channels) {
            channel.from = channel.value;
            channel.track = nullptr;
        }
        for (const Clip::Track& track : next.tracks_) bind(root, track);
    }

    void fireTriggers(Object& root) {
        for (std::size_t i = 0; i < triggers.size();) {
            if (const Clip* next = clipFor(triggers[i])) {
                // The next trigger moves into this index, so `i` advances only past one that
                // cannot fire yet. If two fire in one pass, the second begins over the first.
                triggers.erase(triggers.begin() + i);
                begin(root, *next);
            } else {
                ++i;
            }
        }
    }

    void pose() {
        const int play = plays;
        for (std::size_t i = 0; i < channels.size() && play == plays; ++i) {
            channels[i].aim(time, eased(Ease::InOutSine, blended));
            channels[i].write();
        }
        // Until the blend is over, a channel without a track is still on its way to rest. Once it
        // is dropped, a later clip reads a new rest value.
        if (blended >= 1) std::erase_if(channels, [](const Channel& channel) { return !channel.track; });
    }

    /// Returns false if a cue changed the clip.
    bool fireCues(float from, float to) {
        const int play = plays;
        // `plays` is tested before `clip` is used, because a cue that calls `rebind` leaves `clip`
        // null.
        for (std::size_t i = 0; play == plays && i < clip->cues_.size(); ++i) {
            // The start counts and the end does not, so a cue on the border between two frames
            // fires once.
            if (clip->cues_[i].time < from || clip->cues_[i].time >= to) continue;
            // Copied, because the call may add a cue to this very clip and so move the stored
            // ones.
            const std::function<void()> call = clip->cues_[i].call;
            call();
        }
        return play == plays;
    }

    void playOn(Object& root, float delta) {
        // Comes before the test for `finished`, so that a clip shorter than its blend still
        // arrives at its last pose.
        if (blended < 1) blended = std::min(1.0f, blended + delta / clip->blendIn_);
        if (finished || delta <= 0) return;
        // If a looping clip of 0.4 seconds stands at 0.35 and moves by 0.1, the cues from 0.35 to
        // the end fire, one at 0.4 included. The time then wraps to 0.05 and the cues before that
        // fire.
        const float before = std::exchange(time, time + delta);
        if (time < clip->length_) {
            fireCues(before, time);
        } else if (fireCues(before, INFINITY)) {
            reachEnd(root);
        }
    }

    void reachEnd(Object& root) {
        // Looping takes precedence over a following clip. A length of zero counts as an end, since
        // there is no remainder to wrap to.
        if (clip->loops_ && clip->length_ > 0) {
            time = std::fmod(time, clip->length_);
            fireCues(0, time);
            return;
        }
        time = clip->length_;
        finished = true;
        if (clip->next_.empty()) return;
        if (const Clip* next = find(clip->next_)) return begin(root, *next);
        logging::error("there is no clip \"{}\" to follow \"{}\"", clip->next_, clip->name());
    }
};

Animator::Animator() : state_(std::make_unique<State>()) {}

Animator::~Animator() = default;

Animator& Animator::addClip(const Clip& clip) {
    // Appending to a deque leaves the playing clip and its tracks in place. A replacement is taken
    // up when its name is next started.
    state_->clips.push_back(clip);
    return *this;
}

Animator& Animator::on(std::string trigger, std::string clip, std::string from) {
    state_->rules.push_back({std::move(trigger), std::move(clip), std::move(from)});
    return *this;
}

Animator& Animator::addEvent(std::string_view clip, float time, std::function<void()> call) {
    if (Clip* found = state_->find(clip)) {
        found->event(time, std::move(call));
    } else {
        logging::error("\"{}\" has no clip \"{}\"", name(), clip);
    }
    return *this;
}

void Animator::setTrigger(std::string_view trigger) {
    if (!state_->hasRule(trigger) && !state_->find(trigger)) {
        return logging::error("\"{}\" has no trigger \"{}\"", name(), trigger);
    }
    // Keeps one entry for a trigger and moves it to the back: setting a, b and a again leaves b,
    // a.
    resetTrigger(trigger);
    state_->triggers.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    std::erase(state_->triggers, trigger);
}

void Animator::play(std::string_view clip) {
    const Clip* found = state_->find(clip);
    if (!found) return logging::error("\"{}\" has no clip \"{}\"", name(), clip);
    state_->begin(object(), *found);
}

void Animator::rebind() {
    // Without a clip, the next `advance` starts the first one, and does so without a blend.
    state_->clip = nullptr;
    state_->time = 0;
    state_->triggers.clear();
    ++state_->plays;
    // The channels are taken out first, because writing one can deactivate a part and lead back
    // here through `deactivated`.
    for (Channel& channel : std::exchange(state_->channels, {})) {
        channel.track = nullptr;
        channel.aim(0, 1);
        channel.write();
    }
}

const std::string& Animator::current() const {
    static const std::string none;
    if (state_->clip) return state_->clip->name();
    // Gives the first clip's name even if that clip was replaced; `play` then finds the
    // replacement by it.
    return state_->clips.empty() ? none : state_->clips.front().name();
}

float Animator::clipTime() const {
    return state_->time;
}

void Animator::deactivated() {
    if (!active()) rebind();
}

void Animator::advance() {
    if (!live() || frozen || state_->clips.empty()) return;
    // Triggers and `playOn` both read `clip`, so one must be set before them.
    if (!state_->clip) play(current());
    state_->fireTriggers(object());
    state_->playOn(object(), (unscaled ? kFrameSeconds : deltaTime()) * speed);
    // Asked again, because a cue may have switched this animator off.
    if (live()) state_->pose();
}

}  // namespace playnest
