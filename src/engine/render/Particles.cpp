/*
 * Simulates the particles of an emitter and draws them as sprites. Playing only arms the cycle:
 * the particles are born later, when advance() moves the living ones and then runs the cycle,
 * which calls emit(). Each particle keeps the values drawn at its birth, and drawing derives its
 * size, angle and fading from these, its age and the current style. Positions are in the object's
 * space if the style is local, else in the world or canvas, and emitting, moving and drawing must
 * agree on that.
 */
#include "engine/render/Particles.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace playnest {
namespace {

constexpr int kMostParticles = 2000;
/// Radians a second, for a particle of middling pace.
constexpr float kWobbleSpeed = 4;
constexpr float kFlutterSpeed = 9;
constexpr Range kPace{0.7f, 1.3f};

/// From 0 to just below 1. Effects have a generator of their own, so that they never disturb the draws of a game.
float share() {
    static std::mt19937 generator;
    // Keeps 24 of the 32 bits, as many as a float holds exactly. With all 32, the highest draws
    // would round up to 1, which is past the end of a list.
    return static_cast<float>(generator() >> 8) / (1 << 24);
}

float anyOf(Range range) {
    return blend(range.low, range.high, share());
}

template <class T>
const T& anyOf(const std::vector<T>& list) {
    // The list must not be empty. The product is a double since a float could round it up to the
    // size: the highest share times 3 would become 3.
    return list[static_cast<std::size_t>(static_cast<double>(share()) * list.size())];
}

/// Rises from 0 to 1 over `length`.
float ramp(float at, float length) {
    return length > 0 ? clamp01(at / length) : 1;
}

Vec2 birthplace(const ParticleStyle& style) {
    const Vec2 inArea = style.area * (Vec2{share(), share()} - 0.5f);
    // The root spreads births evenly over the disc: a quarter of them fall within half the radius,
    // which has a quarter of the area.
    const float distance = style.radius * std::sqrt(share());
    return inArea + heading(360 * share()) * distance;
}

/// The length of a world unit in the space that a node lives in.
float unitOf(const Node& node) {
    return isOnCanvas(node) ? kPixelsPerUnit : 1;
}

}  // namespace

Particles::Particles(ParticleStyle style, int order) : style(std::move(style)) {
    this->order = order;
    // A wrong name is reported even if this emitter never plays.
    for (const std::string& name : this->style.sprites) assets::spriteInfo(name);
}

void Particles::play() {
    emitting_ = true;
    burstDue_ = true;
    cycleTime_ = -style.delay;
    owed_ = 0;
}

void Particles::stopEmitting() {
    emitting_ = false;
}

void Particles::replay() {
    for (Particles* emitter : getAll<Particles>()) {
        emitter->clear();
        emitter->play();
    }
}

void Particles::clear() {
    particles_.clear();
}

int Particles::count() const {
    return static_cast<int>(particles_.size());
}

bool Particles::playing() const {
    // A burst without a rate or loop stops counting as playing once its particles are gone, even
    // if its duration is not over.
    return !particles_.empty() || (emitting_ && (burstDue_ || style.loop || style.rate > 0));
}

void Particles::activated() {
    if (style.autoPlay) play();
}

void Particles::deactivated() {
    stopEmitting();
    clear();
}

void Particles::emit(int count) {
    // With 1990 living particles, a call for 50 adds 10, and the rest are dropped, not postponed.
    count = std::min(count, kMostParticles - this->count());
    if (count <= 0) return;
    const Affine place = (style.local ? Affine{} : Affine::flat(pose())) * Affine::scaling(Vec2(unitOf(*this)));
    const float unit = place.stretch();
    for (int i = 0; i < count; ++i) {
        // Four particles over 0 to 360 degrees head for 45, 135, 225 and 315. One emitted alone
        // takes the middle direction.
        const float turn = style.fan ? (i + 0.5f) / count : share();
        // A life lasts at least one frame, so that dividing an age by it is always possible.
        particles_.push_back({
            .sprite = style.sprites.empty() ? nullptr : assets::spriteInfo(anyOf(style.sprites)),
            .color = style.colors.empty() ? std::nullopt : std::optional(anyOf(style.colors)),
            .position = place.point(birthplace(style)),
            .velocity = place.direction(heading(blend(style.direction.low, style.direction.high, turn))),
            .unit = unit,
            .life = std::max(anyOf(style.life), kFrameSeconds),
            .scale = anyOf(style.scale),
            .angle = anyOf(style.angle),
            .spin = anyOf(style.spin),
            .phase = 2 * kPi * share(),
            .pace = anyOf(kPace),
        });
        particles_.back().velocity *= anyOf(style.speed);
    }
}

void Particles::advance() {
    const float step = style.unscaled ? kFrameSeconds : deltaTime();
    if (step == 0 || !live() || !wasCreated()) return;
    // Moving comes first, so that newborn particles are first drawn at age 0 where they were born,
    // and the dead have made room under the limit.
    if (!particles_.empty()) moveParticles(step);
    if (emitting_) runCycle(step);
}

void Particles::moveParticles(float step) {
    // Turned back by the object's angle, so that gravity keeps its direction when the object is
    // rotated.
    const Vec2 gravity = style.local ? rotated(style.gravity, -angle()) : style.gravity;
    // Exponential, so that the loss does not depend on the frame rate: a drag of 1 leaves about
    // 37% of the speed after a second.
    const float speedKept = std::exp(-style.drag * step);
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity = (particle.velocity + gravity * (particle.unit * step)) * speedKept;
        particle.position += particle.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::runCycle(float step) {
    cycleTime_ += step;
    if (cycleTime_ <= 0) return;
    if (burstDue_) emit(style.burst);
    burstDue_ = false;

    // At a rate of 90 and steps of 1/60 second, 1.5 particles are owed: one is emitted now, and
    // the half left over makes it two in the next step.
    owed_ += std::max(style.rate, 0.0f) * step;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    emit(due);

    if (cycleTime_ < style.duration) return;
    // The time beyond the end counts towards the next cycle, so that loops do not drift. The next
    // burst comes with the following step.
    cycleTime_ -= style.duration;
    emitting_ = burstDue_ = style.loop;
}

Affine Particles::placeOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    const float beat = particle.age * particle.pace;
    const float grown = std::sin(ramp(lived, style.growIn) * kPi / 2);
    const float size = particle.scale * blend(1.0f, style.endScale, lived) * grown * particle.unit / kPixelsPerUnit;
    const float flight = style.alignToMotion ? angleOf(particle.velocity) : 0;
    const Vec2 along = heading(flight + particle.angle + particle.spin * particle.age) * size;
    const float flip = style.flutter ? std::cos(particle.phase + beat * kFlutterSpeed) : 1;
    // Less its value at birth, so that the swing starts from zero and no particle jumps aside from
    // its birthplace.
    const float swing = std::sin(particle.phase + beat * kWobbleSpeed) - std::sin(particle.phase);
    return {along, Vec2(-along.y, along.x) * flip, particle.position + Vec2(swing * style.wobble * particle.unit, 0)};
}

Rect Particles::localBounds() const {
    Rect all;
    for (const Particle& particle : particles_) {
        const Vec2 at = style.local ? particle.position : toLocal(particle.position);
        all = all.merged({at, at});
    }
    return all;
}

void Particles::prepare(Painter& painter) const {
    const float zoom = painter.setting.fromSpace.stretch() * unitOf(*this) / kPixelsPerUnit;
    for (const std::string& name : style.sprites) {
        const SpriteInfo* sprite = assets::spriteInfo(name);
        if (!sprite) continue;
        painter.expect(*sprite, zoom * style.scale.low);
        painter.expect(*sprite, zoom * style.scale.high);
    }
}

void Particles::draw(Painter& painter) const {
    const Affine toWindow = style.local ? painter.setting.fromObject : painter.setting.fromSpace;
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        const float lived = particle.age / particle.life;
        // With a fadeOut of 0.3, a particle at 0.85 of its life has 0.15 left and shows at half
        // its opacity.
        SpriteLook look{color.withAlpha(color.a * ramp(lived, style.fadeIn) * ramp(1 - lived, style.fadeOut))};
        if (particle.color) {
            const bool hasSkin = particle.sprite->skinOffset.has_value();
            look.skin = particle.color;
            // A sprite with a skin takes only the colour's alpha here, as its hue goes in through
            // the skin; tinting as well would apply it twice.
            look.tint = look.tint * (hasSkin ? kWhite.withAlpha(particle.color->a) : *particle.color);
        }
        painter.sprite(*particle.sprite, toWindow * placeOf(particle), look);
    }
}

}  // namespace playnest
