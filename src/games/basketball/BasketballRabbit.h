#pragma once

#include "engine/Engine.h"
#include "engine/physics3d/Physics3d.h"

namespace playnest::basketball {

/// Sounds that the rabbit's clips call for as they play.
class BasketballRabbitAnimation : public Component {
public:
    Ref<AudioSource> aSource;

    void DoMetalDrag();
    void DoSpeed();
    void DoReady();
    void DoMiss();
    void DoHit();
};

/// The rabbit: it runs in with every ball, cheers a basket, looks sad at a miss and pushes the pole aside.
///
/// It lives in the court's space: x across, y up, and z away from the camera.
class BasketBallRabbitController : public Component {
public:
    /// How far beside the pole the rabbit stands to push it.
    static constexpr float kCharacterOffset = 0.4f;
    /// How far to either side of the middle the rabbit may push the pole.
    static constexpr float kPoleReach = 1.5f;

    Ref<Object> Ball;
    Ref<Body3d> BallBody;
    Ref<Object> Pole;
    Ref<Animator> Rabbit1Animation;
    /// Flipped to face the way it goes; the rabbit's own scale stays 1.
    Ref<Object> Figure;

    Vec3 InitPosition{0};
    Vec3 BallInitPosition{0};
    /// Where the rabbit runs in and out with a ball: behind the ball's place, far enough back that its face is seen
    /// above the ball.
    float handOverDepth = 0;
    /// Where it stands to push the pole: just in front of it.
    float poleDepth = 0;
    float floorHeight = 0;
    /// The side the rabbit leaves towards.
    int dir = 1;

    void start() override;

    void StartIn();
    void GoOffFromStart();
    void GiveBall();
    void ComeInIdle();
    void StartCheer() { Rabbit1Animation->setTrigger("Happy"); }
    void DoSad() { Rabbit1Animation->setTrigger("Sad1"); }
    void DoMovePole();
    void MovePoleToRight(float amount);

private:
    Sequence movePole(float amount);
    void placeAt(Vec3 at) { object().setPosition3(at); }
    void face(int side) { Figure->setScale({static_cast<float>(-side), 1}); }
};

}  // namespace playnest::basketball
