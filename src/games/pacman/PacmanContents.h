#pragma once

#include "games/pacman/PacmanTile.h"

namespace playnest::pacman {

/// Something in the maze that waits unseen, blinks as a warning, can then be touched, and may go again.
/// A shield pickup is no more than this.
class TimedContent : public Component {
public:
    Ref<Object> image;
    Ref<Collider> col;
    Ref<AudioSource> audioSource;
    float timeToActive = 0;
    /// Counted from when it is live; 0 for never.
    float timeToDeactive = 0;

    /// Stores the two times and begins to wait.
    void Activate(float atime, float htime);
    /// It can be touched.
    bool isActive() const { return col->enabled(); }

    void created() override { hide(); }

protected:
    virtual void wentLive() {}
    void hide();

private:
    Sequence appear();
};

using PacmanShild = TimedContent;

/// The picture of a blocked tile. It is the tile that blocks.
class PacmanRock : public TimedContent {
public:
    Ref<Sprite> rockImg;

    /// The picture outlasts the blocking, so it shows that the way is free.
    void crumble();
};

/// Both the obstacle and the pickup: the dinosaur tells them apart by name.
class PacmanBomb : public TimedContent {
public:
    Ref<Object> poofEffect;

    void TriggerBomb();
};

/// A wanderer. It walks at random, and never aims at the dinosaur.
class PacmanEnemy : public TimedContent {
public:
    static constexpr float moveDelay = 0.5f;
    static constexpr float moveTime = 1;

    Ref<Object> effect;
    Ref<Animator> animator;
    std::string enemySound;
    Ref<PacmanTile> currentTile;

    /// It has caught the dinosaur.
    void DisableEnemy();
    /// A blast has caught it.
    void DestroyEnemy();

private:
    void wentLive() override;
    Sequence MoveEnemy();
    void EnemySound();
};

/// The area of the dinosaur's blast.
class PacmanBombCollider : public Component {
public:
    void triggerBegan(Collider& other) override;
};

}  // namespace playnest::pacman
