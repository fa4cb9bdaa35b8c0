#pragma once

#include "engine/Engine.h"
#include "kit/play/Draggable.h"

namespace playnest::sort_habitat {

/// A spot in a habitat for one placed animal.
class SortScenePosition : public Component {
public:
    bool isFree = true;
};

/// A habitat, tagged and named by its kind ("Ground", "Sea" or "Sky"), with the spots that its animals go to.
class SortingScene : public Component {
public:
    std::vector<Ref<SortScenePosition>> positions;
    /// Its picture and the life in it, which answer a drop without moving where drops land.
    Ref<Object> picture;

    /// The first free spot in its shuffled order, which it marks taken; null if none is free.
    SortScenePosition* GetNextFree();
    /// A newcomer has reached its spot: those already at home hop to greet it, and it joins them.
    void welcome(Node& newcomer);
    /// An animal of another kind was dropped here: the home shakes its head, gently.
    void shakeHead();
    void start() override;

private:
    std::vector<Ref<Node>> residents_;
};

/// Lights that come and go under the sea's surface.
class SortingSeaScene : public Component {
public:
    std::string lightInSea = "fx/glow";
    void start() override;

private:
    Sequence light();
};

/// A cloud that drifts to and fro in the sky habitat.
class SortCloudsScript : public Component {
public:
    Vec2 initPosition{0};
    void start() override;

private:
    Sequence drift();
};

/// An animal in the centre, which the child drags into the habitat where it lives. A right drop grows it, sends it to
/// a free spot there and raises `onDinoInPlace`; a wrong one wobbles it back to its centre spot.
class SortDino : public Draggable {
public:
    Ref<AudioSource> audioSource;
    Ref<Collider> collider;
    Ref<Animator> animator;
    /// The voices of the dinosaurs; a bird, a cat and a turtle have their own calls.
    std::vector<std::string> dinoSounds;

    /// The habitat touched last, when it was its own.
    Ref<SortingScene> rightPosition;
    /// The last contact that began was with its own habitat.
    bool rightCollider = false;
    /// Its centre spot.
    int index = 0;
    Event<int> onDinoInPlace;

    /// Lets it be picked up, once it has grown in.
    bool enableCollision();
    /// Its call at the drop: false for a bird, a cat or a turtle, which call again from their spot.
    bool playDinoSound();
    /// Takes part no more: the round is over.
    void retire();

    void created() override;
    void triggerBegan(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    void placeIn(SortingScene& habitat);
    void goBackToInit();
    Sequence PlayAnimalSound();
    /// "Bird", "Cat", "Turtle" or empty, from its name.
    std::string_view leaver() const;
    /// A little hop of its picture on the way home, and a landing that suits the place.
    void hopHome(Vec2 to, bool playPlaced);
    void floatAtHome();

    bool retired_ = false;
    /// The home of another kind that the last contact began with, if it was one.
    Ref<SortingScene> wrongHome_;
};

}  // namespace playnest::sort_habitat
