#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::falling_ninja {

/// The rig that follows the dinosaur down. The camera shakes inside it.
class FallingNinjaCamera : public Component {
public:
    Ref<Object> target;

    void update() override;
    void stopFollow() { doFollow = false; }
    void endZoom() { doZoom = true; }
    void shakeShort();
    void shakeLong();

private:
    bool doFollow = true;
    bool doZoom = false;
};

/// The dinosaur. It only ever stands or falls.
class FallingNinjaPlayer : public Component {
public:
    Ref<Dino> dino;
    Ref<Body> body;
    Ref<Object> fallEffect;
    Ref<FallingNinjaCamera> camera;
    Ref<AudioSource> audioSource;
    Event<> onGameCompleted, onGameFailed, onGameProgress;

    bool isAlive = true;
    bool isFalling = false;

    void startFall();
    void endFall();
    void playPlatformMiss();
    /// Touched by an enemy or a spike.
    void playEnd();
    void playEndSuccess();

private:
    void stopBody();
    void playDieEndSound();
    Sequence tumble();
};

}  // namespace playnest::falling_ninja
