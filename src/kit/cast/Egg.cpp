/*
 * Builds an egg that rocks by a clip and hatches in two steps. hatch() sets hatching_ and cracks
 * the shell, and after the length of one wobble burst() splits it, throws the top off and puts a
 * dinosaur inside. Until then hatchling_ is null, which is what hatched() goes by.
 */
#include "kit/cast/Egg.h"

#include "engine/ui/Canvas.h"

namespace playnest {
namespace {

constexpr float kWobbleSeconds = 0.5f;
constexpr float kShadowScale = 0.7f;
constexpr float kHatchlingScale = 0.74f;
constexpr float kHatchlingSeat = 0.28f;  ///< Its feet stay hidden in the shell.
constexpr float kPopSeconds = 0.35f;
constexpr float kTopFlightSeconds = 0.6f;
constexpr Vec2 kTopFlight{0.3f, 1.5f};
constexpr float kTopSpin = -50;

Clip wobbling() {
    return Clip("Wobble", kWobbleSeconds)
        .blendIn(0.03f)
        .rotate("Rocker", {{0, 0}, {0.08f, 12}, {0.2f, -10}, {0.31f, 6}, {0.41f, -3}, {kWobbleSeconds, 0}})
        .squash("Rocker", {{0, {1.08f, 0.9f}}, {0.12f, {0.96f, 1.06f}}, {0.3f, {1, 1}}})
        .then("Still");
}

}  // namespace

DinoEgg& addEgg(NodeArg parent, const EggOptions& options) {
    Object& object = parent->addChild(options.name, options.at).setScale(options.scale);
    object.add<SortGroup>(options.order);
    if (options.shadow) object.addSprite("cast/shadow").setScale(kShadowScale);

    DinoEgg& egg = object.add<DinoEgg>();
    egg.skin_ = options.skin.value_or(options.spots);
    egg.unit_ = isOnCanvas(*parent) ? kPixelsPerUnit : 1;
    Object& rocker = object.addChild("Rocker");
    // Made before the shell so that the hatchling, which is added much later, still lies behind
    // it.
    egg.inside_ = rocker.addChild("Inside");
    egg.shell_ = rocker.addSprite("egg/whole").setSkin(options.spots);
    egg.top_ = rocker.addSprite("egg/top").setSkin(options.spots);
    egg.top_->setActive(false);
    // Still has no length: it is the pose at rest, and the clip that Wobble hands over to by name.
    object.add<Animator>().addClip(Clip("Still", 0)).addClip(wobbling());
    return egg;
}

void DinoEgg::wobble() {
    get<Animator>()->play("Wobble");
}

void DinoEgg::crack() {
    // Once hatched, the shell has to stay the bottom half, so only the wobble is left to do.
    if (!hatched()) shell_->setSprite("egg/cracked");
    wobble();
}

void DinoEgg::hatch() {
    // The exchange returns the old flag, so a second call stops here even during the wait, when
    // hatched() is still false.
    if (std::exchange(hatching_, true)) return;
    crack();
    after(kWobbleSeconds, [this] { burst(); });
}

void DinoEgg::burst() {
    shell_->setSprite("egg/bottom");
    top_->setActive(true);
    tween(top_).moveLocal(kTopFlight * unit_, kTopFlightSeconds);
    tween(top_).rotateLocal(kTopSpin, kTopFlightSeconds);
    tween(top_).opacity(0, kTopFlightSeconds).ease(Ease::InCubic).then([this] { top_->setActive(false); });

    hatchling_ = addDino(inside_, {.species = Species::Hatchling,
                                   .view = View::Front,
                                   .skin = skin_,
                                   .at = {0, kHatchlingSeat * unit_},
                                   .scale = kHatchlingScale / 2,
                                   .shadow = false,
                                   .name = "Hatchling"});
    hatchling_->hide(DinoJoint::Tail).play(DinoClip::Wave);
    tween(hatchling_).scale(kHatchlingScale, kPopSeconds).ease(Ease::OutBack);
    // Raised last, so that listeners already find hatchling() set.
    onHatched();
}

}  // namespace playnest
