#pragma once

#include "engine/Engine.h"

/// Ready-made effects, for the world and for canvases. On a canvas they go on at time scale 0.
namespace playnest {

enum class Effect {
    Fireworks,  ///< One shell, about 4 units across.
    Confetti,   ///< A popper, fired upwards.
    StarBurst,  ///< A reward, about 2.5 units across.
    Sparkle,    ///< A few twinkles within a unit.
    DustPuff,   ///< Sideways along the ground, for a landing.
    Poof,       ///< A round cloud, in which something appears or vanishes.
    Splash,
    Bubbles,
    Smoke,
    Hearts,
    StunStars,  ///< Circles over a head for as long as it is active.
    Notes,      ///< Music notes that fly up from a line 1.6 units wide, in its colour and cream.
};

inline constexpr int kEffectOrder = 800;

struct EffectOptions {
    Vec2 at{0};
    float scale = 1;
    int order = kEffectOrder;
    /// Goes on while it is active: as a steady stream (sparkle, bubbles, smoke, hearts) or burst after burst.
    bool loop = false;
    /// In place of the effect's own colours.
    std::optional<Color> color = {};
    /// Plays the effect's own sound as it begins.
    bool sound = false;
    /// Goes on at time scale 0 in the world too.
    bool unscaled = false;
};

/// Adds an effect that plays whenever it is activated. It starts out active.
Object& addEffect(NodeArg parent, Effect effect, const EffectOptions& options = {});
/// The same, but inactive until it is activated or replayed.
Object& addDormantEffect(NodeArg parent, Effect effect, const EffectOptions& options = {});
/// Plays an effect from its beginning, whether it was active or not.
void replayEffect(NodeArg effect);

/// Plays an effect once, at a point of the world, and removes it afterwards.
void spawnEffect(Effect effect, Vec2 position, float scale = 1);
/// The same below any parent, and with options; `loop` is ignored.
void spawnEffect(NodeArg parent, Effect effect, EffectOptions options);

/// Adds an inactive object, "Celebration", that fills the screen with confetti and fireworks while it is active.
/// Outside a canvas it brings its own, over the world and under the interface.
Object& addCelebration(NodeArg parent, bool sound = true);
/// Lets a celebration end while it stays active: no more shells go up and no more confetti falls, and what is in the
/// air lives out its life. Activating it again starts it anew.
void windDown(Object& celebration);

}  // namespace playnest
