/*
 * Lets animals be dragged to the habitat they belong to and gives the habitats their small signs
 * of life. While an animal is held, triggerBegan notes whether the habitat it last touched is the
 * right one, and dropped acts on that note. A right drop runs placeIn, then hopHome, which ends
 * with the residents' greeting and onDinoInPlace; a wrong one shakes the habitat and sends the
 * animal back through goBackToInit. These steps are chained by tween delays and callbacks, so the
 * durations at the top have to be changed together.
 */
#include "games/sort_habitat/SortDino.h"

#include "kit/Shuffle.h"
#include "kit/effects/Effects.h"

namespace playnest::sort_habitat {
namespace {

constexpr float kVolume = 0.5f;
constexpr float kGrowAfter = 0.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrowth = 1.8f;
constexpr float kShrinkAfter = 0.9f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kToSpotSeconds = 0.25f;
constexpr float kCallAgainAfter = 0.6f;
constexpr float kBubblesScale = 0.5f;

constexpr float kWobble = 20;
constexpr float kHomeAfter = 0.9f;
constexpr float kHomeSeconds = 0.1f;
constexpr int kHeldOrder = 100;
/// How high its picture hops on the way to its spot, and how high those at home hop to greet it.
constexpr float kHopHeight = 0.35f;
constexpr float kGreetHeight = 0.22f;
constexpr float kGreetSeconds = 0.14f;
constexpr float kGreetStagger = 0.06f;
constexpr float kHeartsScale = 0.6f;
/// After its hop home has landed, a sea or sky animal floats up and down a little.
constexpr float kFloatAfter = 0.3f;
constexpr float kFloatHeight = 0.08f;
constexpr float kFloatSeconds = 1.4f;
/// The home's gentle "no": a small sideways shake.
constexpr float kShake = 0.14f;
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeSwings = 4;
/// Just above the sea's picture, below its animals.
constexpr int kLightOrder = -49;

}  // namespace

// Finds a spot and takes it in the same call, so two animals dropped shortly after each other get
// different ones. The order is random because start shuffles the spots. Returns null when all are
// taken.
SortScenePosition* SortingScene::GetNextFree() {
    for (int i = 0; i < std::ssize(positions); ++i) {
        if (!positions[i]->isFree) continue;
        positions[i]->isFree = false;
        logging::debug("position i = {}", i);
        return positions[i].get();
    }
    return nullptr;
}

void SortingScene::welcome(Node& newcomer) {
    float after = 0;
    for (const auto& resident : residents_) {
        // One that is still hopping is passed over: its height now is not its resting height, and
        // a new hop would start from there.
        if (!resident || !resident->active() || isTweening(*resident)) continue;
        const float y = resident->localPosition().y;
        tween(*resident)
            .moveLocalY(y + kGreetHeight, kGreetSeconds)
            .ease(Ease::OutSine)
            .delay(after)
            .loops(2, Loop::Yoyo);
        // Only those that hop take up a turn, so the first three start at 0, 0.06 and 0.12 s.
        after += kGreetStagger;
    }
    spawnEffect(*newcomer.parent(), Effect::Hearts, {.at = newcomer.localPosition(), .scale = kHeartsScale});
    // Added after the loop, so the newcomer does not greet itself.
    residents_.push_back(newcomer);
}

void SortingScene::shakeHead() {
    // A shake begun during another would take a shifted position as its resting place.
    if (picture && !isTweening(*picture)) tween(*picture).punchPosition({kShake, 0}, kShakeSeconds, kShakeSwings);
}

void SortingScene::start() {
    ShuffleHelper::shuffle(positions);
    for (const auto& spot : positions) spot->isFree = true;
}

void SortingSeaScene::start() {
    const int count = rng::integer(4, 7);
    for (int i = 0; i < count; ++i) run(light());
}

/// One light after another, for ever: each grows in, shines a while and goes.
Sequence SortingSeaScene::light() {
    while (true) {
        const Vec2 at{rng::real(-2.2f, 2.2f), rng::real(-0.9f, 0.6f)};
        const float size = rng::real(0.1f, 0.4f);
        Object& glow = addChild("Light", at);
        glow.addSprite(lightInSea, {0, 0}, kLightOrder).setColor({1, 1, 1, 0.6f});
        glow.setScale(0);
        // The random wait keeps the lights out of step. One round lasts 7 to 11 s: 1 to 3 waiting,
        // 2 growing, 3 to 5 shining and 1 fading.
        co_await seconds(rng::real(1, 3));
        co_await tween(glow).scale(size, 2).ease(Ease::OutSine);
        co_await seconds(rng::real(3, 5));
        co_await tween(glow).scale(0, 1);
        glow.destroy();
    }
}

void SortCloudsScript::start() {
    initPosition = localPosition();
    run(drift());
}

Sequence SortCloudsScript::drift() {
    while (true) co_await tween().moveLocalX(initPosition.x + rng::real(-1.5f, 1.5f), rng::real(15, 45));
}

void SortDino::created() {
    collider->setEnabled(false);
    initPosition = position();
}

bool SortDino::enableCollision() {
    collider->setEnabled(true);
    settleHere();
    return true;
}

void SortDino::retire() {
    // The last step of goBackToInit reads this, so a return still under way does not make the
    // animal draggable again.
    retired_ = true;
    letGo();
    disableDrag();
    collider->setEnabled(false);
}

// Gives "Bird" for an object named "Bird(Clone)", and an empty view for an animal that stays. The
// views point at string literals, so they outlive the call.
std::string_view SortDino::leaver() const {
    for (const std::string_view animal : {"Bird", "Cat", "Turtle"}) {
        if (name() == fmt::format("{}(Clone)", animal)) return animal;
    }
    return {};
}

void SortDino::triggerBegan(Collider& other) {
    auto* habitat = other.get<SortingScene>();
    // An animal tagged "Sea" fits only a habitat that has the same tag and is named "Sea(Clone)".
    // Each new contact overwrites all three notes, so the last one touched counts.
    rightCollider = habitat && other.tag() == tag() && other.name() == tag() + "(Clone)";
    rightPosition = rightCollider ? habitat : nullptr;
    wrongHome_ = habitat && !rightCollider ? habitat : nullptr;
}

void SortDino::pickedUp() {
    // Forgets what an earlier drag touched. rightPosition may keep its old value, since dropped
    // looks at both.
    rightCollider = false;
    wrongHome_ = nullptr;
    get<SortGroup>()->order = kHeldOrder;
    audioSource->playOneShot("sfx/pick-up", kVolume);
}

void SortDino::dropped() {
    get<SortGroup>()->order = 0;
    if (rightCollider && rightPosition) {
        placeIn(*rightPosition);
    } else {
        audioSource->playOneShot("sort_habitat/wrong", kVolume);
        if (wrongHome_) wrongHome_->shakeHead();
        goBackToInit();
    }
}

// Returns false for the animals that leave, which makes hopHome have them call a second time after
// landing.
bool SortDino::playDinoSound() {
    logging::debug("{}", name());
    if (const std::string_view animal = leaver(); !animal.empty()) {
        audioSource->playOneShot(fmt::format("sort_habitat/{}", animal == "Bird"  ? "bird"
                                                                : animal == "Cat" ? "cat"
                                                                                  : "turtle"),
                                 kVolume);
        return false;
    }
    // The last voice is never drawn.
    if (dinoSounds.size() > 1) {
        audioSource->playOneShot(dinoSounds[rng::integer(0, std::ssize(dinoSounds) - 1)], kVolume);
    }
    return true;
}

void SortDino::placeIn(SortingScene& habitat) {
    disableDrag();
    const bool playPlaced = playDinoSound();
    // hopHome reads rightPosition only on landing, so no further contact should change it on the
    // way.
    collider->setEnabled(false);
    // With no spot free it stays where it was dropped.
    SortScenePosition* spot = habitat.GetNextFree();
    const Vec2 to = spot ? spot->position() : position();
    const Vec2 rest = scale();
    tween().scale(rest * kGrowth, kGrowSeconds).ease(Ease::OutBack).delay(kGrowAfter).onStart([this] {
        spawnEffect(parent(), Effect::StarBurst, {.at = localPosition(), .scale = 0.7f});
        if (tag() == "Sea") spawnEffect(parent(), Effect::Bubbles, {.at = localPosition(), .scale = kBubblesScale});
    });
    // Starts 0.1 + 0.5 + 0.9 = 1.5 s after the drop and ends at 1.75 s; the hop then lands at 2 s.
    tween()
        .scale(rest, kShrinkSeconds)
        .ease(Ease::OutExpo)
        .delay(kGrowAfter + kGrowSeconds + kShrinkAfter)
        .then([this, to, playPlaced] { hopHome(to, playPlaced); });
}

void SortDino::hopHome(Vec2 to, bool playPlaced) {
    tween().move(to, kToSpotSeconds).ease(Ease::OutExpo).then([this, playPlaced] {
        const Ref<SortingScene> home = rightPosition;
        const Effect landing = tag() == "Sea" ? Effect::Bubbles : tag() == "Sky" ? Effect::Sparkle : Effect::DustPuff;
        spawnEffect(parent(), landing, {.at = localPosition(), .scale = kBubblesScale});
        audioSource->playOneShot("sort_habitat/welcome", kVolume);
        if (home) home->welcome(*this);
        floatAtHome();
        if (!playPlaced) run(PlayAnimalSound());
        // Raised for an animal that found no free spot as well.
        onDinoInPlace(index);
    });
    // The picture rises and falls in two halves of 0.125 s while the object itself moves, so both
    // arrive together.
    if (Object* figure = find("Figure")) {
        tween(*figure).moveLocalY(kHopHeight, kToSpotSeconds / 2).ease(Ease::OutSine).loops(2, Loop::Yoyo);
    }
}

/// Those who live in water or air never quite keep still there; those that leave are soon on their way.
void SortDino::floatAtHome() {
    Object* figure = find("Figure");
    if (!figure || tag() == "Ground" || !leaver().empty()) return;
    // Hop and float move the same figure, so the float waits at least 0.3 s after landing. The
    // random part keeps neighbours from bobbing in time.
    tween(*figure)
        .moveLocalY(kFloatHeight, kFloatSeconds)
        .ease(Ease::InOutSine)
        .delay(kFloatAfter + rng::real(0, kFloatSeconds))
        .loops(kForever, Loop::Yoyo);
}

Sequence SortDino::PlayAnimalSound() {
    co_await seconds(kCallAgainAfter);
    playDinoSound();
}

void SortDino::goBackToInit() {
    // Neither dragging nor contacts count until the animal is home again, 1 s later.
    canDrag = false;
    collider->setEnabled(false);
    // The five swings last 0.15 + 0.2 + 0.2 + 0.2 + 0.15 = 0.9 s, which is kHomeAfter: the animal
    // is upright again just as it sets off.
    tween().rotateLocal(-kWobble, 0.15f).ease(Ease::OutExpo);
    tween().rotateLocal(kWobble, 0.2f).ease(Ease::OutExpo).delay(0.15f);
    tween().rotateLocal(-kWobble, 0.2f).ease(Ease::OutExpo).delay(0.35f);
    tween().rotateLocal(kWobble, 0.2f).ease(Ease::OutExpo).delay(0.55f);
    tween().rotateLocal(0, 0.15f).ease(Ease::OutExpo).delay(0.75f);
    tween().move(initPosition, kHomeSeconds).ease(Ease::OutSine).delay(kHomeAfter).then([this] {
        if (retired_) return;
        collider->setEnabled(true);
        canDrag = true;
    });
}

}  // namespace playnest::sort_habitat
