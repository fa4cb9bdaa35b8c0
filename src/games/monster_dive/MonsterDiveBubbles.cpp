/*
 * Grows in a pattern of bubbles with stars inside and reports their popping upwards. The player's
 * touch pops a bubble, which bursts its star and tells its group; the group passes that on and
 * counts down to its own final event. InitGroup must run first, since it collects the bubbles and
 * subscribes to them.
 */
#include "games/monster_dive/MonsterDiveBubbles.h"

#include "kit/effects/Effects.h"

namespace playnest::monster_dive {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kStarLag = 0.2f;
constexpr float kBubbleStagger = 0.05f;

}  // namespace

void MonsterDiveStar::start() {
    if (!Sprites.empty()) graphics->setSprite(rng::pick(Sprites));
}

void MonsterDiveStar::ExplodeStar() {
    if (std::exchange(isColected, true)) return;
    replayEffect(explodeEffect);
    graphics->setEnabled(false);
}

void MonsterDiveBubble::created() {
    Star = instantiate<MonsterDiveStar>(StarTemplate, object(), position());
}

void MonsterDiveBubble::showBubble(float delay) {
    setScale(0);
    tween().scale(1, kGrowSeconds).delay(delay).ease(Ease::OutBack);
    Star->setScale(0);
    tween(Star).scale(1, kGrowSeconds).delay(delay + kStarLag).ease(Ease::OutBack);
}

void MonsterDiveBubble::triggerBegan(Collider& other) {
    if (other.name() != "Player" || isPoped) return;
    audioSource->playOneShot("monster_dive/pop");
    graphics->setEnabled(false);
    get<Collider>()->setEnabled(false);
    Star->ExplodeStar();
    isPoped = true;
    dispatchBubbleCollect();
}

void MonsterDiveBubbleGroup::InitGroup() {
    Bubbles.clear();
    for (Object* tagged : findAllTagged("MonsterDiveBubble")) {
        if (auto* bubble = tagged->get<MonsterDiveBubble>()) Bubbles.emplace_back(bubble);
    }
    bubbleCount = getBubbleCount();
    for (int i = 0; i < bubbleCount; ++i) {
        // With twelve bubbles, the last starts to grow at 0.55 s and its star at 0.75 s.
        Bubbles[i]->showBubble(i * kBubbleStagger);
        Bubbles[i]->onBubbleColected.subscribe(this, &MonsterDiveBubbleGroup::onBubbleColected);
    }
}

void MonsterDiveBubbleGroup::onBubbleColected() {
    --bubbleCount;
    // The single event goes first, so that a listener has counted the last bubble before it hears
    // that the group is done.
    onSingleBubbleColected();
    if (bubbleCount == 0) onAllBubbleColected();
}

}  // namespace playnest::monster_dive
