/*
 * Builds the small animated scene for a mood: a performing dinosaur, or a sleeper in its nest,
 * with sun rays or rain where the mood calls for them. created() hands the stored mood to show(),
 * which throws away the old stage and fills a new one through the helpers above it. The helpers
 * hang their parts on the stage or on children of it, so dropping that one object clears the whole
 * scene.
 */
#include "shell/panels/Mascot.h"

#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "shell/panels/Rays.h"

namespace playnest {
namespace {

constexpr std::array kMascots{Species::Rex, Species::Trike, Species::Crested, Species::Stego};

void loopClip(Object& object, Clip clip) {
    object.add<Animator>().addClip(clip.loop()).unscaled = true;
}

// The species follows from the load count alone: at 6, 6 % 4 picks index 2, Crested. Changing the
// mood during one load therefore keeps the same dinosaur.
void addPerformer(Object& stage, DinoClip clip, float scale) {
    // Another one each round, without drawing on the game's random numbers.
    const Species species = kMascots[scenes::loadCount() % kMascots.size()];
    Dino& dino =
        addDino(stage, {.species = species, .view = View::Front, .scale = scale, .shadow = false, .rest = clip});
    dino.animator().unscaled = true;
}

void addSunRays(Object& stage) {
    constexpr float kTurnSeconds = 24;
    Object& rays = stage.addChild("rays", {0, 170}).setScale(2.1f);
    rays.add<Rays>();
    // Linear easing and a full circle let the loop join without a jerk, at 15 degrees a second. A
    // panel's IdleSettler waits at most 4 seconds for a round, so it mostly stops this turn part
    // way.
    loopClip(rays, Clip("turn", kTurnSeconds).rotate("", {{0, 0}, {kTurnSeconds, -360, Ease::Linear}}));
    addEffect(stage, Effect::Sparkle, {.at = {-300, 300}, .loop = true});
    addEffect(stage, Effect::Sparkle, {.at = {300, 300}, .loop = true});
}

void addDrizzle(Object& stage) {
    // The rain is a child of the cloud, so the drift carries both.
    Object& cloud = stage.addChild("Cloud", {270, 410});
    cloud.addChild("Rain", {0, -40})
        .add<Particles>(ParticleStyle{.sprites = {"fx/drop"},
                                      .colors = {palette::sky},
                                      .rate = 7,
                                      .loop = true,
                                      .area = {1, 0},
                                      .direction = -90,
                                      .speed = 1.5f,
                                      .life = 0.9f,
                                      .scale = {0.35f, 0.5f},
                                      .angle = 90,
                                      .unscaled = true});
    cloud.addSprite("panels/rain-cloud");
    loopClip(cloud, Clip("drift", 4).bob("", {14, 8}));
}

void addNapper(Object& stage) {
    stage.addSprite("panels/napper");
    stage.addSprite("panels/nest");
    // The first and last keys are both {1, 1}, so the breathing loops without a jump.
    loopClip(stage, Clip("breathe", 3).squash("napper", {{0, {1, 1}}, {1.5f, {1.02f, 1.05f}}, {3, {1, 1}}}));
    stage.addChild("Snores", {250, 190})
        .add<Particles>(ParticleStyle{.sprites = {"panels/snore"},
                                      .rate = 1.2f,
                                      .loop = true,
                                      .direction = 62,
                                      .speed = 0.6f,
                                      .life = 2.6f,
                                      .scale = 0.55f,
                                      .endScale = 2.4f,
                                      .angle = {-16, 16},
                                      .fadeIn = 0.15f,
                                      .unscaled = true});
}

}  // namespace

void Mascot::show(Mood mood) {
    mood_ = mood;
    // Before creation only the mood is kept; created() calls back here with it.
    if (!wasCreated()) return;
    if (stage_) stage_->setActive(false).destroy();
    stage_ = addChild("Stage");
    switch (mood) {
        case Mood::Cheering: addSunRays(*stage_); return addPerformer(*stage_, DinoClip::Dance, 0.72f);
        case Mood::Friendly: return addPerformer(*stage_, DinoClip::Idle, 0.76f);
        case Mood::Sad: addDrizzle(*stage_); return addPerformer(*stage_, DinoClip::Sulk, 0.76f);
        case Mood::Asleep: return addNapper(*stage_);
    }
}

}  // namespace playnest
