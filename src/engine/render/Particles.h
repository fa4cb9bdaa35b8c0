#pragma once

#include "engine/core/Listed.h"
#include "engine/render/Graphics.h"

namespace playnest {

struct Affine;

/// Each particle draws its own value between the two ends.
struct Range {
    constexpr Range(float both = 0) : low(both), high(both) {}
    constexpr Range(float low, float high) : low(low), high(high) {}
    float low, high;
};

/// Lengths are in world units, also on a canvas (where one is 192 pixels), and scale with the object.
struct ParticleStyle {
    /// Each particle takes one of the sprites and one of the colours: as its skin if it has one, else as a tint.
    std::vector<std::string> sprites;
    std::vector<Color> colors;

    /// Particles at the start of each cycle, and per second during it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// Before the first cycle.
    float delay = 0;

    /// Particles are born in a rectangle of this size, and up to `radius` from there.
    Vec2 area{0};
    float radius = 0;
    /// Degrees, relative to the object.
    Range direction{0, 360};
    /// A burst fans out evenly over those directions, instead of at random.
    bool fan = false;
    Range speed{1};
    Range life{1};
    /// Factors on the sprite's own size: at birth, and on that at the end of its life.
    Range scale{1};
    float endScale = 1;
    Range angle{0};
    /// Degrees a second.
    Range spin{0};
    /// Turns the sprite's x axis along its flight.
    bool alignToMotion = false;
    Vec2 gravity{0};
    /// The rate per second at which speed is lost.
    float drag = 0;
    /// How far a particle swings from side to side, like a bubble or a leaf.
    float wobble = 0;
    /// Flips like a scrap of paper.
    bool flutter = false;
    /// The shares of its life in which a particle grows in, fades in and fades out.
    float growIn = 0;
    float fadeIn = 0;
    float fadeOut = 0.3f;

    /// Particles move with the object instead of staying where they were born.
    bool local = false;
    bool unscaled = false;
    /// Plays from the beginning whenever its object is activated.
    bool autoPlay = true;
};

/// An emitter and its particles. Deactivating it clears them.
class Particles : public Graphic, public Listed<Particles> {
public:
    explicit Particles(ParticleStyle style, int order = 0);

    /// May be changed during play, the rate above all.
    ParticleStyle style;

    /// Emits from the beginning of the cycle; living particles stay.
    void play();
    /// Emits no more; living particles stay.
    void stopEmitting();
    /// Clears and plays this emitter and those below it.
    void replay();
    void clear();
    void emit(int count);
    int count() const;
    /// Still to emit, or still showing.
    bool playing() const;

    void activated() override;
    void deactivated() override;
    Rect localBounds() const override;
    void draw(Painter& painter) const override;
    void prepare(Painter& painter) const override;
    /// For the engine's loop.
    void advance();

private:
    struct Particle {
        const SpriteInfo* sprite;
        std::optional<Color> color;
        Vec2 position, velocity;
        /// What a length of the style measures in the space that the particle moves in.
        float unit;
        float age = 0;
        float life, scale, angle, spin;
        /// These keep the wobble and flutter of neighbours out of step.
        float phase, pace;
    };

    void moveParticles(float step);
    void runCycle(float step);
    /// From the pixels of its sprite's sheet to the space that it moves in.
    Affine placeOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    /// Negative during the delay.
    float cycleTime_ = 0;
    /// The fraction of a particle that the rate has built up.
    float owed_ = 0;
};

}  // namespace playnest
