/*
 * Describes the look of each effect as a list of particle styles. Small builders return one style
 * each, some of them shared by several effects with other counts, sizes and directions, and
 * recipeOf joins them with a name, a sound and the settings for looping. Recipes are returned by
 * value, so addEffect can change its copy freely. Directions are in degrees, with 90 pointing up
 * and 270 down, and fields that a builder leaves out keep the defaults of ParticleStyle.
 */
#include "kit/effects/Recipes.h"

#include "kit/Palette.h"

namespace playnest::recipes {
namespace {

constexpr Range kAnyAngle{0, 360};

/// One picture that swells and fades.
ParticleStyle flash(std::string sprite, Color color, float from, float to, float seconds) {
    // The end scale is a factor on the starting one, so a flash from 2 to 7 gets 3.5. For that
    // reason `from` must not be 0.
    return {.sprites = {std::move(sprite)},
            .colors = {color},
            .burst = 1,
            .speed = 0,
            .life = seconds,
            .scale = from,
            .endScale = to / from,
            .fadeOut = 0.8f};
}

// Little glints that shrink to a fifth of their size. The speed is left to the caller, as it
// decides how far they scatter around the effect's centre.
ParticleStyle twinkles(int count, Range speed) {
    return {.sprites = {"fx/twinkle"},
            .colors = {kWhite, palette::cream},
            .burst = count,
            .speed = speed,
            .life = {0.5f, 0.9f},
            .scale = {0.4f, 0.8f},
            .endScale = 0.2f,
            .spin = {-120, 120},
            .drag = 3.5f};
}

// One ring of a firework. The duration of 1.4 is longer than the longest life of 1.3, so in a loop
// one burst has gone before the next begins. The party colours are a start: FireworkShow puts a
// single colour in their place for the sparks.
ParticleStyle shell(std::string sprite, int count, Range speed, Range scale) {
    return {.sprites = {std::move(sprite)},
            .colors = partyColors(),
            .burst = count,
            .duration = 1.4f,
            .fan = true,
            .speed = speed,
            .life = {1, 1.3f},
            .scale = scale,
            .endScale = 0.4f,
            .alignToMotion = true,
            .gravity = {0, -1.3f},
            .drag = 3.4f,
            .fadeOut = 0.35f};
}

// The narrow range of speeds keeps the sparks together in a thin outer ring. The slower stars make
// a second ring inside it, and the twinkles, with speeds from 1 to 6, fill the space between. The
// glow comes first so that it lies behind them all.
std::vector<ParticleStyle> fireworks() {
    return {flash("fx/glow", palette::cream, 2, 7, 0.35f), shell("fx/spark", 22, {6.2f, 6.6f}, {0.95f, 1.1f}),
            shell("fx/star", 14, {3.8f, 4.4f}, {0.4f, 0.55f}), twinkles(14, {1, 6})};
}

// The scrap of paper that popper() and confettiRain() share. It sets looks and tumbling, and
// leaves the amount, direction, speed and life to them. The plain confetti fills two of the four
// places in the list to outweigh the streamer and the star.
ParticleStyle paper() {
    return {.sprites = {"fx/confetti", "fx/confetti", "fx/streamer", "fx/star"},
            .colors = partyColors(),
            .scale = {0.35f, 0.6f},
            .angle = kAnyAngle,
            .spin = {-260, 260},
            .wobble = 0.12f,
            .flutter = true,
            .fadeOut = 0.15f};
}

// Shoots within 35 degrees of straight up, and the wide range of speeds draws the scraps out into
// a column instead of a ring. Gravity then brings them down again.
ParticleStyle popper() {
    ParticleStyle style = paper();
    style.burst = 44;
    style.direction = {55, 125};
    style.speed = {4, 12};
    style.life = {1.4f, 2.2f};
    style.gravity = {0, -5.5f};
    style.drag = 2.6f;
    return style;
}

ParticleStyle flyingStars() {
    return {.sprites = {"fx/gold-star"},
            .burst = 9,
            .fan = true,
            .speed = {3.6f, 5.4f},
            .life = {0.6f, 0.8f},
            .scale = {0.55f, 0.95f},
            .endScale = 0.4f,
            .angle = kAnyAngle,
            .spin = {-240, 240},
            .gravity = {0, -1.5f},
            .drag = 3.8f,
            .growIn = 0.1f};
}

// White stands twice in the list to outweigh the yellow. Played once, it gives 4 twinkles at the
// start and about 16 * 0.4 = 6 more; in a loop the recipe's stream rate replaces both.
ParticleStyle sparkle() {
    return {.sprites = {"fx/twinkle"},
            .colors = {kWhite, kWhite, palette::sun},
            .burst = 4,
            .rate = 16,
            .duration = 0.4f,
            .radius = 0.55f,
            .speed = {0.1f, 0.5f},
            .life = {0.45f, 0.7f},
            .scale = {0.6f, 1.15f},
            .endScale = 0.3f,
            .spin = {-90, 90},
            .growIn = 0.25f};
}

// Soft clouds that start fast and are soon held back by the strong drag. The gravity points
// upwards, so they lift a little as they shrink. The direction decides the shape: a narrow range
// makes a jet, and the full circle makes the round cloud of Poof.
ParticleStyle puffs(int count, Range direction, Range scale, Color color) {
    return {.sprites = {"fx/puff"},
            .colors = {color},
            .burst = count,
            .radius = 0.12f,
            .direction = direction,
            .fan = true,
            .speed = {1.2f, 3.4f},
            .life = {0.4f, 0.65f},
            .scale = scale,
            .endScale = 0.35f,
            .angle = {-30, 30},
            .spin = {-80, 80},
            .gravity = {0, 0.9f},
            .drag = 4.5f,
            .growIn = 0.15f};
}

// Two flat jets that mirror each other: 0 to 22 degrees goes right, and 158 to 180, which is 180
// minus the same angles, goes left.
std::vector<ParticleStyle> dustPuff() {
    constexpr Range kSize{0.6f, 1.1f};
    return {puffs(5, {0, 22}, kSize, palette::cream), puffs(5, {158, 180}, kSize, palette::cream)};
}

// Drops thrown up from a short line, within 32 degrees of straight up. Under a gravity of -13,
// even one that rises at 6 turns back after 6 / 13 = 0.46 seconds, within the shortest life of
// 0.55, so all of them are seen to fall.
ParticleStyle spray(std::string sprite, int count, Range scale) {
    return {.sprites = {std::move(sprite)},
            .burst = count,
            .area = {0.5f, 0},
            .direction = {58, 122},
            .fan = true,
            .speed = {3, 6},
            .life = {0.55f, 0.8f},
            .scale = scale,
            .endScale = 0.6f,
            .alignToMotion = true,
            .gravity = {0, -13}};
}

// White foam to both sides, mirrored like the dust but steeper, lies behind the dots and drops.
std::vector<ParticleStyle> splash() {
    return {puffs(4, {5, 40}, {0.5f, 0.8f}, kWhite), puffs(4, {140, 175}, {0.5f, 0.8f}, kWhite),
            spray("fx/dot", 8, {0.1f, 0.2f}), spray("fx/drop", 12, {0.4f, 0.75f})};
}

// Serves bubbles and hearts alike. The upward gravity keeps them rising while the drag uses up
// their first push.
ParticleStyle floaters(std::string sprite, int count, Range scale) {
    return {.sprites = {std::move(sprite)},
            .burst = count,
            .radius = 0.4f,
            .direction = {35, 145},
            .speed = {0.8f, 2},
            .life = {1, 1.7f},
            .scale = scale,
            .gravity = {0, 1.2f},
            .drag = 1.2f,
            .wobble = 0.08f,
            .growIn = 0.15f,
            .fadeOut = 0.2f};
}

/// Notes that rise and turn a little, in a burst that a stream can carry on.
ParticleStyle notes() {
    return {.sprites = {"fx/note", "fx/notes"},
            .colors = {palette::sun, palette::cream},
            .burst = 7,
            .duration = 0.6f,
            .area = {1.6f, 0.3f},
            .direction = {50, 130},
            .speed = {1, 2},
            .life = {0.9f, 1.3f},
            .scale = {0.7f, 1},
            .angle = {-20, 20},
            .spin = {-40, 40},
            .gravity = {0, 0.6f},
            .wobble = 0.15f,
            .growIn = 0.2f,
            .fadeOut = 0.4f};
}

// Each puff grows to 2.4 times its size as it fades, and the small sideways gravity bends the
// column to the right. Played once, it makes about 2 + 8 * 0.6 = 7 puffs. As a stream of 3 a
// second, with lives of about 2 seconds, it keeps some 6 in the air.
ParticleStyle smoke() {
    return {.sprites = {"fx/puff"},
            .colors = {Color::hex(0xf4f0fa, 0.9f)},
            .burst = 2,
            .rate = 8,
            .duration = 0.6f,
            .radius = 0.1f,
            .direction = {78, 102},
            .speed = {0.6f, 0.9f},
            .life = {1.8f, 2.4f},
            .scale = {0.7f, 1},
            .endScale = 2.4f,
            .angle = {-30, 30},
            .spin = {-20, 20},
            .gravity = {0.12f, 0},
            .growIn = 0.12f,
            .fadeOut = 0.6f};
}

}  // namespace

// The values stand in the order of Recipe's fields: name, sound, emitters, stream rate and kept
// colours. An effect without a stream rate repeats its burst when it loops.
Recipe recipeOf(Effect effect) {
    switch (effect) {
        case Effect::Fireworks: return {"Fireworks", "sfx/firework-1", fireworks()};
        case Effect::Confetti: return {"Confetti", "sfx/pop", {popper()}};
        case Effect::StarBurst:
            return {"StarBurst",
                    "sfx/sparkle",
                    {flash("fx/ring", kWhite, 0.3f, 1.9f, 0.3f), twinkles(8, {2, 5}), flyingStars()}};
        case Effect::Sparkle: return {"Sparkle", "sfx/sparkle", {sparkle()}, 7};
        case Effect::DustPuff: return {"DustPuff", "sfx/poof", dustPuff()};
        case Effect::Poof: return {"Poof", "sfx/poof", {puffs(14, kAnyAngle, {1.2f, 2}, kWhite), twinkles(5, {3, 5})}};
        case Effect::Splash: return {"Splash", "sfx/splash", splash()};
        case Effect::Bubbles: return {"Bubbles", "sfx/pop", {floaters("fx/bubble", 9, {0.3f, 0.85f})}, 5};
        case Effect::Smoke: return {"Smoke", "sfx/poof", {smoke()}, 3};
        case Effect::Hearts: return {"Hearts", "sfx/sparkle", {floaters("fx/heart", 6, {0.5f, 0.95f})}, 3};
        // There are no emitters here because addEffect adds the stars as sprites. Code that waits
        // for particles to end must treat this effect apart.
        case Effect::StunStars: return {"StunStars", "sfx/sparkle", {}};
        case Effect::Notes: return {"Notes", "sfx/sparkle", {notes()}, 3, {palette::cream}};
    }
    // Reached only by a value outside the enumeration, which gives a recipe without a name, sound
    // or emitters.
    return {};
}

// Takes the size in world units. It loops from the start, so it falls until windDown stops it.
ParticleStyle confettiRain(Vec2 size) {
    constexpr Range kFallSpeed{2.4f, 4};
    ParticleStyle style = paper();
    style.rate = 26;
    style.scale = {0.5f, 0.8f};
    style.loop = true;
    style.area = {size.x, 0};
    style.direction = {262, 278};
    style.speed = kFallSpeed;
    // Long enough for the slowest scrap to fall the whole way at a steady speed: a height of 12
    // gives 12 / 2.4 = 5 seconds.
    style.life = size.y / kFallSpeed.low;
    return style;
}

// The list is built at the first call and lives on, so the reference stays valid. FireworkShow
// goes through it in this order and divides by its size, so it must not be empty.
const std::vector<Color>& partyColors() {
    static const std::vector<Color> colors{palette::sun,  palette::orange, palette::berry,
                                           palette::mint, palette::sky,    palette::violet};
    return colors;
}

}  // namespace playnest::recipes
