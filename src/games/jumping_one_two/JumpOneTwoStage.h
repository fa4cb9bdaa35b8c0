#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::jumping_one_two {

/// The distance between neighbouring platforms.
inline constexpr float StepSize = 0.8f;

/// A float that dips under a landing.
class JumpOneTwoPlatform : public Component {
public:
    Ref<Object> Graphics, RippeEffect;

    void created() override { initY = Graphics->localPosition().y; }
    void doRippeEffect();

private:
    float initY = 0;
};

/// One step of open water.
class JumpOneTwoEmpty : public Component {
public:
    Ref<Object> SplashEffect, SplashEffectShark;

    void doSplash() { splash(SplashEffect); }
    void doSplashShark() { splash(SplashEffectShark); }

private:
    void splash(Ref<Object> effect);
};

class JumpOneTwoCrab : public Component {
public:
    Ref<Object> FightEff;
    Ref<Animator> animator;

    void created() override { run(randomAnimate()); }
    void showFight();

private:
    Sequence randomAnimate();
};

/// Some platforms and the gap after them.
class PlatformSegment : public Component {
public:
    int Count = 0;

    Object& addPlatform(const Template& platform, std::string name);
    float getWidth() const { return StepSize * Count; }
};

/// Lays out a new course from left to right whenever it is created.
class JumpOneTwoStage : public Component {
public:
    static constexpr int SegmentsLength = 30;

    std::vector<Template> platforms;
    Template EmptyPlatformPrefab, CrabPrefab, DinoFriendPrefab;
    std::vector<Ref<PlatformSegment>> Segments;
    Ref<Dino> DinoFriend;

    void created() override { generateStage(); }
    Vec2 getInitPos() const { return Segments.front()->position(); }
    float getEndPosX() const { return Segments.back()->x(); }
    void dinoFriendGoHappy() { DinoFriend->animator().setTrigger("Happy"); }

private:
    void generateStage();
    PlatformSegment& getSegment(bool isLast, bool canShowCrab);
};

}  // namespace playnest::jumping_one_two
