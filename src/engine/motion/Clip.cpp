/*
 * Builds the clips that an Animator plays. The public calls turn their keys into plain float
 * tracks, one for each property, and pass them through `track`, which sorts them and drops empty
 * ones. Vectors are split by axis, switches become 0 or 1, and pictures become indices into a list
 * kept beside the keys. Cues are kept in order of time in a list of their own.
 */
#include "engine/motion/Animator.h"

namespace playnest {
namespace {

/// Enough straight pieces for a swing to look like a sine at any speed that a clip uses.
constexpr int kKeysPerSwing = 16;

// Calls `pick` once for each key and in order, on which `sprite` relies to number its pictures.
template <class T, class Pick>
Keys<float> convert(const Keys<T>& keys, Pick pick) {
    Keys<float> numbers;
    for (const Key<T>& key : keys) numbers.push_back({key.time, static_cast<float>(pick(key.value)), key.ease});
    return numbers;
}

Keys<float> axis(const Keys<Vec2>& keys, int index) {
    return convert(keys, [index](Vec2 value) { return value[index]; });
}

}  // namespace

Clip& Clip::loop() {
    // This wins over a clip named with `then`.
    loops_ = true;
    return *this;
}

Clip& Clip::then(std::string next) {
    next_ = std::move(next);
    return *this;
}

Clip& Clip::blendIn(float seconds) {
    // Belongs to the clip that comes in, not to the one that leaves. At zero or less the change is
    // immediate.
    blendIn_ = seconds;
    return *this;
}

Clip& Clip::track(const std::string& part, Property property, Keys<float> keys) {
    // Sampling searches by time and needs this order. The sort is stable, so two keys at one time
    // keep their written order and make a jump from the first value to the second.
    std::ranges::stable_sort(keys, {}, &Key<float>::time);
    if (!keys.empty()) tracks_.push_back({part, property, std::move(keys)});
    return *this;
}

Clip& Clip::move(const std::string& part, const Keys<Vec2>& offsets) {
    return moveX(part, axis(offsets, 0)).moveY(part, axis(offsets, 1));
}

Clip& Clip::moveX(const std::string& part, Keys<float> offsets) {
    return track(part, Property::X, std::move(offsets));
}

Clip& Clip::moveY(const std::string& part, Keys<float> offsets) {
    return track(part, Property::Y, std::move(offsets));
}

Clip& Clip::rotate(const std::string& part, Keys<float> degrees) {
    return track(part, Property::Angle, std::move(degrees));
}

Clip& Clip::scale(const std::string& part, const Keys<float>& factors) {
    return track(part, Property::ScaleX, factors).track(part, Property::ScaleY, factors);
}

Clip& Clip::squash(const std::string& part, const Keys<Vec2>& factors) {
    return track(part, Property::ScaleX, axis(factors, 0)).track(part, Property::ScaleY, axis(factors, 1));
}

Clip& Clip::opacity(const std::string& part, Keys<float> values) {
    return track(part, Property::Opacity, std::move(values));
}

Clip& Clip::show(const std::string& part, const Keys<bool>& shown) {
    return track(part, Property::Shown, convert(shown, [](bool value) { return value; }));
}

Clip& Clip::sprite(const std::string& part, const Keys<std::string>& names) {
    // Without this, no track would be added and the line that stores the pictures would reach for
    // some other track, or for none.
    if (names.empty()) return *this;
    std::vector<std::string> pictures;
    // Each key gets the index of the name just stored: 0, 1, 2. Sorting the keys later does no
    // harm, as the index moves with its key.
    track(part, Property::Picture, convert(names, [&](const std::string& name) {
              pictures.push_back(name);
              return pictures.size() - 1;
          }));
    tracks_.back().pictures = std::move(pictures);
    return *this;
}

Keys<float> Clip::wave(float amount, int times, float phase) const {
    Keys<float> keys;
    // Both ends get a key, so one swing has 17. In a clip of 2 seconds they are 0.125 apart, and
    // with phase 0 the one at 0.5 holds the full `amount`. A count of zero gives no keys and thus
    // no track.
    for (int i = 0, count = times * kKeysPerSwing; i <= count && count > 0; ++i) {
        const float swings = phase + 1.0f * i / kKeysPerSwing;
        // Linear, because an eased piece would slow down at each of its keys.
        keys.push_back({length_ * i / count, amount * std::sin(2 * kPi * swings), Ease::Linear});
    }
    return keys;
}

Clip& Clip::sway(const std::string& part, float degrees, int times, float phase) {
    return rotate(part, wave(degrees, times, phase));
}

Clip& Clip::bob(const std::string& part, Vec2 offset, int times, float phase) {
    // An axis without an offset gets no track, which leaves it free for another track or animator.
    if (offset.x != 0) moveX(part, wave(offset.x, times, phase));
    if (offset.y != 0) moveY(part, wave(offset.y, times, phase));
    return *this;
}

Clip& Clip::event(float time, std::function<void()> call) {
    // A cue set past the end is moved onto it and still fires: 0.9 in a clip of 0.4 seconds
    // becomes 0.4.
    const float within = std::clamp(time, 0.0f, length_);
    // Inserting behind equal times lets cues of the same moment fire in the order they were added.
    cues_.insert(std::ranges::upper_bound(cues_, within, {}, &Cue::time), {within, std::move(call)});
    return *this;
}

}  // namespace playnest
