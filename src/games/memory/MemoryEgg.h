#pragma once

#include <span>

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::memory {

/// One of the little dinosaurs that sit in the eggs: each pair of a round has its own.
struct Hatchling {
    Species species;
    Color skin;
    /// Something on its head that tells it from its cousins, or empty.
    std::string_view hat = {};
};

/// The nine of them, all different at a glance.
std::span<const Hatchling> allDinos();

/// An egg on a shelf, which opens to show its dinosaur, closes again, and hatches for good when its pair is found.
class MemoryEgg : public Component {
public:
    static constexpr int kSkins = 3;

    /// The parts that the egg shows: whole, or opened into a back and a front half with the dinosaur between them.
    Ref<Sprite> wholeEgg, backEgg, frontEgg;
    Ref<Object> shadow;
    /// Bursts as it hatches.
    Ref<Object> effect;
    /// Holds the dinosaur, which is made when the egg is dealt.
    Ref<Object> dino;
    /// Rocks the egg now and then, and squashes it as it opens and closes.
    Ref<Animator> animator;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;

    /// The slot that it stands in, as an index into the game's list.
    int eggPosition = 0;
    /// The pair that it belongs to.
    int dinoIndex = 0;
    bool isOpened = false;
    /// Raised with `dinoIndex` when a tap opens it.
    Event<int> onEggOpened;

    /// Skin 1 to kSkins, of the whole egg and its front half.
    void setSkin(int skin);
    void setDino(const Hatchling& look);
    /// Grows out of nothing after a delay.
    void appear(float delay);
    void close();
    /// For good: it cheers, and is gone two seconds later.
    void hatch();
    bool hatched() const { return hatched_; }
    /// Closed, not hatched, and taking taps.
    bool canOpen() const { return !isOpened && !hatched_ && collider->enabled(); }
    /// The dinosaur that it shows once it is open.
    Dino* hatchling() const { return hatchling_; }

    void start() override;
    void released() override;

private:
    void open();
    Sequence wobbleNowAndThen();
    Sequence celebrate();

    Ref<Dino> hatchling_;
    bool hatched_ = false;
};

/// A place on a shelf for one egg.
class MemoryPosition : public Component {
public:
    bool occupied = false;
};

/// A shelf that tilts a little now and then, eggs and all.
class MemoryShelves : public Component {
public:
    void start() override { run(tiltNowAndThen()); }

private:
    Sequence tiltNowAndThen();
};

}  // namespace playnest::memory
