#pragma once

#include "kit/effects/Effects.h"

/// What the effects are made of.
namespace playnest::recipes {

struct Recipe {
    const char* name = "";
    const char* sound = "";
    /// From back to front.
    std::vector<ParticleStyle> emitters;
    /// Particles a second when it loops; at 0 it repeats its burst instead.
    float streamRate = 0;
    /// Colours that stay mixed in when an effect is given a colour of its own.
    std::vector<Color> keptColors = {};
};

Recipe recipeOf(Effect effect);
/// Scraps of paper that fall from a line of that width, through that height.
ParticleStyle confettiRain(Vec2 size);
const std::vector<Color>& partyColors();

}  // namespace playnest::recipes
