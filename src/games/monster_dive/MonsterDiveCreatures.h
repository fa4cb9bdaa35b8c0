#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::monster_dive {

/// The dinosaur in its float. It swims to wherever it is sent, pops bubbles on the way, and loses its float to the
/// second touch of the monster.
class MonsterDivePlayer : public Component {
public:
    static constexpr float kMoveSeconds = 0.6f;
    static constexpr float kCoolDownSeconds = 1;
    static constexpr float kDeathX = 6;

    Vec3 TargetPosition{0}, IntialPosition{0};
    bool hasFinished = false;
    Ref<Body> rigidBody;
    Ref<Animator> animator;
    Ref<Dino> dino;
    std::vector<std::string> Floaters;
    Ref<Sprite> Floater;
    Template ExplosionEffect;
    Ref<AudioSource> audioSource;
    std::vector<std::string> swimSnd;
    int LivesCount = 2;
    Event<> onComplete, onFailed;
    /// It can act and be hurt.
    bool canHit = true;

    void start() override;
    void MoveTo(Vec2 point);
    void FinishGame();
    int GetLivesCount() const { return LivesCount; }

    void triggerBegan(Collider& other) override;

private:
    void hitBy(Collider& monster);
    Sequence HitCollDown();
    Sequence PlayWinSound();
    void dispatchFailed() { onFailed(); }
};

/// The sea monster. It wanders about its home with a new silly face at every turn, and stomps off when the round is
/// won.
class MonsterDiveEnemy : public Component {
public:
    static constexpr Vec2 kRoam{2.5f, 2.25f};
    static constexpr float kBaseScale = 0.35f;

    std::vector<std::string> PossibleFaces;
    Ref<Sprite> Face;
    Ref<AudioSource> audioSource;
    std::vector<std::string> enemySounds;
    Vec3 initPos{0};

    void created() override;
    void FinishGame();

private:
    void changeFace();
    void doMoveEvemy();
    void doRotateEnemy();
};

/// Makes the view a little larger on a tablet.
class MonsterDiveCamera : public Component {
public:
    static constexpr float kSquarerSize = 5.5f;

    void start() override {
        if (screen::isSquarer()) mainCamera().size = kSquarerSize;
    }
};

}  // namespace playnest::monster_dive
