#pragma once

#include "games/pacman/PacmanContents.h"
#include "kit/cast/Dino.h"

namespace playnest::pacman {

/// The dinosaur. A swipe sends it along a corridor, as far as the next bend or crossing.
class PacmanPlayer : public Component {
public:
    static constexpr float moveTime = 0.25f;

    /// All that is seen of it.
    Ref<Object> playerSprite;
    Ref<Dino> dino;
    Ref<Collider> col;
    Ref<Animator> animator;
    Ref<Object> bombCollider;
    Ref<Object> enemyHitEffect, shildEffect, eatEffect;
    Ref<AudioSource> audioSource;
    Event<> OnEnemyHit, OnMeatEat;

    Ref<PacmanTile> currentTile;
    bool isMoving = false;
    /// Its own count, which decides whether it comes back after a hit.
    int lives = 2;
    /// It can be steered.
    bool isActive = false;
    bool shildActive = false;

    void ActivatePlayer(PacmanTile& startTile);
    /// The round is won: nothing steers it or touches it any more.
    void retire();
    /// During a step, the direction only counts from the end of that step.
    void SetDirection(Direction direction);
    Sequence PlayerCelebrate();

    void triggerBegan(Collider& other) override;

private:
    void Move();
    void arriveAt(PacmanTile& tile);
    Sequence walkFrames();

    void eat(Collider& meat);
    void takeHit();
    Sequence respawn();
    Sequence shield();
    Sequence blast();

    Direction nextDirection = Direction::Right;
    bool bombColliderActive = false;
};

}  // namespace playnest::pacman
