/*
 * Runs the life of what a maze holds. Activate starts a sequence that waits, blinks the picture,
 * enables the collider and calls wentLive, then hides the thing again if it has a time limit. The
 * collider doubles as the live flag, so hide ends both picture and touch. Enemies hook into
 * wentLive to begin walking.
 */
#include "games/pacman/PacmanContents.h"

#include "kit/effects/Effects.h"

namespace playnest::pacman {
namespace {

constexpr std::array kBlinkAlphas{0.25f, 0.0f, 0.5f, 0.25f, 1.0f};
constexpr float kBlinkSeconds = 0.5f;
constexpr float kPuffScale = 0.6f * kBlockSize;

constexpr float kEnemyDepth = -0.35f;
constexpr float kSecondsBeforeWalk = 1;
constexpr float kSecondsBeforeRemoval = 1;
constexpr float kSecondsBeforeYelp = 0.5f;

}  // namespace

void TimedContent::Activate(float atime, float htime) {
    timeToActive = atime;
    timeToDeactive = htime;
    run(appear());
}

Sequence TimedContent::appear() {
    co_await seconds(timeToActive);
    image->setActive(true);
    audioSource->playOneShot("pacman/appear");
    Tween fade;
    // Each blink is delayed by those before it, so the five take 2.5 seconds in all. The last one
    // assigned also ends last, and awaiting it covers the whole run.
    for (int index = 0; const float alpha : kBlinkAlphas) {
        fade = tween(image).opacity(alpha, kBlinkSeconds).delay(kBlinkSeconds * index++).ease(Ease::OutExpo);
    }
    co_await fade;
    col->setEnabled(true);
    wentLive();
    if (timeToDeactive == 0) co_return;

    co_await seconds(timeToDeactive);
    // It may have been hidden during the wait, and then no puff appears where nothing is left.
    if (isActive()) spawnEffect(Effect::Poof, position(), kPuffScale);
    hide();
}

void TimedContent::hide() {
    image->setActive(false);
    col->setEnabled(false);
}

void PacmanRock::crumble() {
    rockImg->setSprite("pacman/rubble");
    audioSource->playOneShot("pacman/crumble");
    spawnEffect(Effect::DustPuff, position(), kPuffScale);
}

void PacmanBomb::TriggerBomb() {
    hide();
    replayEffect(poofEffect);
}

void PacmanEnemy::wentLive() {
    run(MoveEnemy());
    after(rng::real(4, 10), [this] { EnemySound(); });
}

Sequence PacmanEnemy::MoveEnemy() {
    co_await seconds(kSecondsBeforeWalk);
    while (true) {
        co_await seconds(moveDelay);
        const Direction nextDirection = rng::pick(possibleDirections);
        faceTowards(*this, nextDirection);
        const Ref<PacmanTile> next = currentTile->link(nextDirection);
        // With no link that way, the enemy just stands facing it for another moveDelay before it
        // picks again.
        if (!next) continue;
        animator->play("Walk");
        setZ(kEnemyDepth);
        co_await tween().move(next->position(), moveTime).ease(Ease::Linear);
        currentTile = next;
        animator->play("Idle");
    }
}

void PacmanEnemy::EnemySound() {
    if (isActive()) audioSource->playOneShot(enemySound);
}

void PacmanEnemy::DisableEnemy() {
    hide();
    destroy(kSecondsBeforeRemoval);
}

// The yelp needs the object, so kSecondsBeforeYelp must stay below kSecondsBeforeRemoval.
void PacmanEnemy::DestroyEnemy() {
    DisableEnemy();
    replayEffect(effect);
    after(kSecondsBeforeYelp, [this] { audioSource->playOneShot("pacman/enemy-gone"); });
}

void PacmanBombCollider::triggerBegan(Collider& other) {
    if (other.name() == "Enemy") other.get<PacmanEnemy>()->DestroyEnemy();
}

}  // namespace playnest::pacman
