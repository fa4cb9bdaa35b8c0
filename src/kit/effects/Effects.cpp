/*
 * Builds each effect as an object with one child per particle emitter of its recipe, so that
 * switching the object off and on plays it again. addEffect does the building, and the dormant,
 * spawned and celebration variants go through it. A spawned effect also gets a way to remove
 * itself. In a celebration, FireworkShow replays a small set of firework objects in turn, and
 * windDown finds that show by its name to stop it.
 */
#include "kit/effects/Effects.h"

#include <utility>

#include "kit/effects/Recipes.h"

namespace playnest {
namespace {

constexpr int kStunStarCount = 4;
// Half the width and half the height of the orbit in world units, which arrange() turns into
// pixels on a canvas.
constexpr Vec2 kStunOrbit{0.6f, 0.17f};
constexpr float kStunDegreesPerSecond = 260;
constexpr float kStunStarScale = 0.55f;
/// How long spawned stun stars last, since they never end by themselves.
constexpr float kStunSeconds = 1.5f;

constexpr int kCelebrationCanvasOrder = -1;
constexpr int kShellCount = 4;
// Counted in updates, so the shells go up at frames 0, 27, 54 and so on. With four shells, one is
// used again after 108 frames.
constexpr int kFramesBetweenShells = 27;
/// The show goes on behind the end panel, where its bangs would soon be tiresome.
constexpr int kAudibleShells = 6;
constexpr float kShellVolume = 0.3f;
constexpr float kPopperScale = 1.7f;
constexpr float kPopperLean = 22;

// Carries the children of its object round a flattened circle. It takes them all for stars and
// sets them 90 degrees apart, so the object should have no other children.
class StunOrbit : public Component {
public:
    explicit StunOrbit(bool unscaled) : unscaled_(unscaled) {}

    // Without this the stars would all lie at the centre, where addEffect puts them, until the
    // first update.
    void activated() override { arrange(); }
    void update() override {
        // The fixed step keeps the stars turning while deltaTime() is 0.
        turn_ += kStunDegreesPerSecond * (unscaled_ ? kFrameSeconds : deltaTime());
        arrange();
    }

private:
    void arrange() {
        const Vec2 orbit = kStunOrbit * (isOnCanvas(*this) ? kPixelsPerUnit : 1);
        float phase = turn_;
        for (const auto& star : object().childList()) {
            const Vec2 around = heading(phase);
            star->setLocalPosition(around * orbit).setLocalAngle(phase);
            // Where around.y is 1 a star has the scale 0.55 * 0.75 = 0.41, and where it is -1 it
            // has 0.55 * 1.25 = 0.69.
            star->setScale(kStunStarScale * (1 - around.y / 4));  // The far side is smaller.
            phase += 360.0f / kStunStarCount;
        }
    }

    bool unscaled_;
    float turn_ = 0;
};

// Destroys its object once none of its emitters is playing. With no emitters at all that holds at
// the first update, and with a looping one it would not come about by itself.
class RemoveWhenOver : public Component {
public:
    void update() override {
        if (std::ranges::none_of(getAll<Particles>(), &Particles::playing)) destroy();
    }
};

/// Sets off its children, which are fireworks, in turn: left and right by turns, each in one colour.
class FireworkShow : public Component {
public:
    explicit FireworkShow(bool sound) : sound_(sound) {}

    // Starts again from shell 0, and undoes the launching = false that windDown leaves behind.
    void activated() override {
        frame_ = 0;
        launching = true;
    }
    // Shells left active would come back all together with the show at its next activation.
    void deactivated() override {
        for (Object* shell : children()) shell->setActive(false);
    }
    void update() override {
        if (!launching) return;
        if (frame_ % kFramesBetweenShells == 0) setOff(frame_ / kFramesBetweenShells);
        ++frame_;
    }

    bool launching = true;

private:
    // The number counts on from 0 and picks everything by remainders: number 5 takes shell 1, the
    // right side, the sixth colour and firework-3. The children must be the shells and nothing
    // else, since they are picked by index.
    void setOff(int number) {
        Object& shell = *children()[number % kShellCount];
        const float side = number % 2 == 0 ? -1 : 1;
        shell.setLocalPosition(screen::size() * Vec2(side * rng::real(0.1f, 0.32f), rng::real(0.02f, 0.36f)));
        shell.setScale(rng::real(0.8f, 1.15f));
        const auto& colors = recipes::partyColors();
        // "spark" is the name that addEmitter derives from the sprite "fx/spark", so the two must
        // change together. The colour is set before the replay so that the new burst has it.
        shell.find("spark")->get<Particles>()->style.colors = {colors[number % colors.size()]};
        replayEffect(shell);
        if (sound_ && number < kAudibleShells) playSound(fmt::format("sfx/firework-{}", number % 3 + 1), kShellVolume);
    }

    bool sound_;
    int frame_ = 0;
};

// Gives all emitters the longest duration among them, so that their bursts repeat in step. With a
// stream rate, the burst gives way to a steady flow: smoke goes from a burst of 2 and a rate of 8
// to no burst and a rate of 3.
void makeEndless(recipes::Recipe& recipe) {
    float cycle = 0;
    for (const ParticleStyle& style : recipe.emitters) cycle = std::max(cycle, style.duration);
    for (ParticleStyle& style : recipe.emitters) {
        style.loop = true;
        style.duration = cycle;
        if (recipe.streamRate > 0) {
            style.burst = 0;
            style.rate = recipe.streamRate;
        }
    }
}

/// An emitter is named after its first sprite, without the prefix.
void addEmitter(Object& effect, ParticleStyle style, int order) {
    // This is a copy because the style is moved away in the next statement. "fx/spark" becomes
    // "spark", and a name without a slash stays whole, as npos + 1 is 0.
    const std::string sprite = style.sprites.front();
    effect.addChild(sprite.substr(sprite.find('/') + 1)).add<Particles>(std::move(style), order);
}

}  // namespace

Object& addEffect(NodeArg parent, Effect effect, const EffectOptions& options) {
    recipes::Recipe recipe = recipes::recipeOf(effect);
    if (options.loop) makeEndless(recipe);
    Object& object = parent->addChild(recipe.name, options.at).setScale(options.scale);
    // Asked of the new object, which is already below its parent, so an effect on a canvas ignores
    // the time scale whatever the options say.
    const bool unscaled = options.unscaled || isOnCanvas(object);
    for (ParticleStyle& style : recipe.emitters) {
        style.unscaled = unscaled;
        if (options.color) {
            // Notes given a blue come out in cream and blue; a recipe that keeps no colours comes
            // out in the given one alone.
            style.colors = recipe.keptColors;
            style.colors.push_back(*options.color);
        }
        addEmitter(object, std::move(style), options.order);
    }
    // The recipe of the stun stars has no emitters, so their picture is made of plain sprites
    // here.
    if (effect == Effect::StunStars) {
        for (int i = 0; i < kStunStarCount; ++i) object.addSprite("fx/gold-star", {0, 0}, options.order);
        object.add<StunOrbit>(unscaled);
    }
    if (options.sound) object.add<AudioSource>(recipe.sound, false, kEffectVolume).autoPlay = true;
    return object;
}

Object& addDormantEffect(NodeArg parent, Effect effect, const EffectOptions& options) {
    return addEffect(parent, effect, options).setActive(false);
}

void replayEffect(NodeArg effect) {
    effect->setActive(false).setActive(true);
}

void spawnEffect(Effect effect, Vec2 position, float scale) {
    spawnEffect(scenes::root(), effect, {.at = position, .scale = scale});
}

void spawnEffect(NodeArg parent, Effect effect, EffectOptions options) {
    // The sound may be longer than the picture, so it must not go with the object.
    if (std::exchange(options.sound, false)) playSound(recipes::recipeOf(effect).sound);
    // RemoveWhenOver waits for the emitters to finish, which a loop would put off for good.
    options.loop = false;
    Object& object = addEffect(parent, effect, options);
    if (effect == Effect::StunStars) {
        object.destroy(kStunSeconds);
    } else {
        object.add<RemoveWhenOver>();
    }
}

Object& addCelebration(NodeArg parent, bool sound) {
    Object& party = isOnCanvas(*parent) ? parent->addChild("Celebration")
                                        : addCanvas(parent, "Celebration", kCelebrationCanvasOrder);
    // Switched off before anything is added, so that the poppers and the rain wait for the
    // celebration to be activated.
    party.setActive(false);
    const Vec2 half = screen::size() / 2.0f;

    Object& show = party.addChild("FireworkShow");
    // Each shell is inactive by itself too, or all four would go off at once with the party
    // instead of waiting for setOff().
    for (int i = 0; i < kShellCount; ++i) addEffect(show, Effect::Fireworks).setActive(false);
    show.add<FireworkShow>(sound);

    for (const float side : {-1.0f, 1.0f}) {
        addEffect(party, Effect::Confetti, {.at = {side * half.x, -half.y * 0.4f}, .scale = kPopperScale})
            .setLocalAngle(side * kPopperLean);
    }
    // The rain is measured in world units, while the positions on the canvas are in pixels.
    ParticleStyle rain = recipes::confettiRain(screen::size() / kPixelsPerUnit);
    rain.unscaled = true;
    // The line lies a little above the top edge, so that scraps do not appear in plain view.
    party.addChild("ConfettiRain", {0, half.y * 1.05f}).add<Particles>(std::move(rain));
    return party;
}

void windDown(Object& celebration) {
    if (Object* show = celebration.find("FireworkShow")) show->get<FireworkShow>()->launching = false;
    // Only looping emitters, such as the rain, need stopping; the bursts of the poppers and shells
    // run out by themselves.
    for (Particles* emitter : celebration.getAll<Particles>()) {
        if (emitter->style.loop) emitter->stopEmitting();
    }
}

}  // namespace playnest
