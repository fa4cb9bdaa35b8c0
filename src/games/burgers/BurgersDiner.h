#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::burgers {

class BurgersGame;

/// The table: seen from close by while the customer orders and eats, and from above during the cooking.
class BurgersTable : public Component {
public:
    static constexpr float initScale = 3;
    static constexpr float finalScale = 1;

    /// The customer's plate and cutlery, which are cleared away for the cooking.
    Ref<Object> placeSetting;

    void created() override { initPosY = y(); }
    void MoveTable();
    void MoveTableBack();

private:
    float initPosY = 0;
};

/// The customer, whose eyes follow the child's finger.
class BurgersPlayer : public Component {
public:
    Ref<Dino> figure;
    std::vector<Ref<Object>> eatingEffects;

    void update() override;

    void PlayerFoodArrive() { figure->animator().setTrigger("onArrive"); }
    void PlayerWaiting() { figure->animator().setTrigger("onWaiting"); }
    void PlayerRight() { figure->animator().setTrigger("onRight"); }
    void PlayerWrong() { figure->animator().setTrigger("onWrong"); }
    /// Opens wide for the burger.
    void PlayerMouth() { figure->setFace(DinoFace::MouthOpen); }
    void PlayerEat();
    void MoveDinoUpAndScale();

private:
    void ShowEatingEffects();
};

class BurgersLamp : public Component {
public:
    Ref<Object> lampLight, lightEffect;

    void created() override;
    void StartLight();

private:
    Vec2 initScale{1};
};

/// The opening: the diner is dark until its lamps come on.
class BurgersBackground : public Component {
public:
    Ref<BurgersGame> game;
    Ref<Graphic> overlay;
    Ref<BurgersLamp> lamp1, lamp2;
    Ref<AudioSource> audioSource;

    void start() override { run(WaitBeforeLight()); }

private:
    Sequence WaitBeforeLight();
    Sequence WaitBeforeGameStarts();
};

/// Comes closer on a squarer screen.
class BurgerCamera : public Component {
public:
    static constexpr float kSquarerSize = 4.5f;

    void start() override;
    float GetCameraSize() const { return mainCamera().size; }
};

}  // namespace playnest::burgers
