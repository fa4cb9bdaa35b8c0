/*
 * Plays one round: sets out two of the three habitats, keeps the centre spots filled with animals
 * of their kinds and counts right drops down to the win. start() builds the homes and StartGame()
 * fills the centre. From then on onDinoInPlace brings a spot's index to DinoInPlace(), which
 * refills that spot or ends the round. gameCentralElements holds who waits at each spot, and
 * update() reads it to offer the hint.
 */
#include "games/sort_habitat/SortGameController.h"

#include "kit/Shuffle.h"

namespace playnest::sort_habitat {
namespace {

constexpr float kFirstAnimalsAfter = 1;
constexpr float kAppearStep = 0.2f;
constexpr float kAppearSeconds = 0.35f;
constexpr float kRestShare = 0.8f;
constexpr float kVolume = 0.5f;

constexpr float kLeaveAfter = 0.5f;
constexpr float kLeaveSeconds = 3;
constexpr float kLeaveDistance = 6;
constexpr float kEndPanelDelay = 3;

void tag(Template& recipe, const std::string& kind) {
    // The old build is copied into the capture before the member is replaced, so the new one calls
    // the old and not itself. The tag goes on last.
    recipe.build = [build = recipe.build, kind](Object& object) {
        build(object);
        object.setTag(kind);
    };
}

/// Every habitat and animal takes the tag of its kind, which is how a drop is judged.
void tagAll(Template& habitat, std::vector<Template>& animals, const std::string& kind) {
    tag(habitat, kind);
    for (Template& animal : animals) tag(animal, kind);
}

}  // namespace

// Hands out the member list itself, not a copy, so animals taken through scene1Dinos or
// scene2Dinos are gone from it.
std::vector<Template>& SortGameController::setStartDinos(const std::string& tag) {
    if (tag == "Ground") return groundDinos;
    if (tag == "Sea") return waterDinos;
    return skyDinos;
}

void SortGameController::created() {
    setUp();
}

void SortGameController::start() {
    // Tags are set when a recipe is built, so this must come before the first instantiate().
    tagAll(groundPrefab, groundDinos, "Ground");
    tagAll(waterPrefab, waterDinos, "Sea");
    tagAll(skyPrefab, skyDinos, "Sky");
    // The first after the shuffle goes to pos1 and the second to pos2; the third sits this round
    // out.
    std::array<Template*, 3> scenePrefabs{&groundPrefab, &skyPrefab, &waterPrefab};
    ShuffleHelper::shuffle(scenePrefabs);
    scene2 = instantiate(*scenePrefabs[1], *this, Vec2{0, pos2->y()});
    scene1 = instantiate(*scenePrefabs[0], *this, Vec2{0, pos1->y()});
    scene1Dinos = &setStartDinos(scenePrefabs[0]->name);
    scene2Dinos = &setStartDinos(scenePrefabs[1]->name);
    run(StartGame());
}

Sequence SortGameController::StartGame() {
    co_await seconds(kFirstAnimalsAfter);
    GetDinos();
}

void SortGameController::GetDinos() {
    for (int i = 0; i < std::ssize(gameCenter->positions); ++i) getNewCentralDino(i);
}

std::optional<Template> SortGameController::GetDinoAtPosition(int dinoListIndex) {
    const auto take = [](std::vector<Template>& list) {
        // Needs a list that is not empty. The front is copied out before erase() destroys it.
        ShuffleHelper::shuffle(list);
        Template first = list.front();
        list.erase(list.begin());
        return first;
    };
    // Only 1 asks for the first habitat's list; if the wanted list is empty, the other steps in.
    // With nine animals of each kind there are 18: 3 at the start and one after each of the first
    // 15 right drops, so the last refill takes the last animal.
    if (dinoListIndex == 1 && !scene1Dinos->empty()) return take(*scene1Dinos);
    if (!scene2Dinos->empty()) return take(*scene2Dinos);
    if (!scene1Dinos->empty()) return take(*scene1Dinos);
    return std::nullopt;
}

void SortGameController::getNewCentralDino(int index) {
    // Cleared first, so that a spot left empty no longer points to the animal that went home.
    gameCentralElements[index] = {};
    const std::optional<Template> chosen = GetDinoAtPosition(rng::integer(1, 3));
    // Both lists are used up: the spot stays empty.
    if (!chosen) return;
    auto& animal = instantiate<SortDino>(*chosen, *this, gameCenter->positions[index]->position());
    animal.index = index;
    animal.onDinoInPlace.subscribe(this, &SortGameController::DinoInPlace);
    // Read before the scale drops to 0: a recipe scale of 1.05 gives a resting scale of 0.84.
    const Vec2 rest = animal.scale() * kRestShare;
    animal.setScale(0);
    tween(animal)
        .scale(rest, kAppearSeconds)
        .ease(Ease::OutBack)
        .delay(kAppearStep * index)
        .onStart([this] { audioSource->playOneShot("sort_habitat/appear", kVolume); })
        .then([animal = Ref<SortDino>(animal), this] {
            // An animal still growing when the round ends must not become draggable afterwards.
            if (!isOver()) animal->enableCollision();
        });
    gameCentralElements[index] = animal;
}

void SortGameController::DinoInPlace(int dinoIndex) {
    // The round ends once: the last drop retires the animals that are left.
    if (isOver()) return;
    const Ref<SortDino> animal = gameCentralElements[dinoIndex];
    if (animal) sendAway(*animal);
    --currentDinos;
    if (currentDinos <= 0) {
        if (!decide(Outcome::Won)) return;
        FXGameEnd->setActive(true);
        pauseActive = false;
        hand->setActive(false);
        for (const auto& left : gameCentralElements) {
            if (left && left != animal) left->retire();
        }
        run(ShowEndPanel());
        return;
    }
    if (animal) {
        // Its index now belongs to the newcomer, so another report from it would replace the wrong
        // animal.
        animal->onDinoInPlace.unsubscribe(this);
        animal->collider->setEnabled(false);
    }
    getNewCentralDino(dinoIndex);
}

/// A bird flies off to the right; a cat and a turtle go off to the left. The others stay on their spots.
void SortGameController::sendAway(SortDino& animal) {
    const std::string& name = animal.name();
    const bool bird = name == "Bird(Clone)";
    if (!bird && name != "Cat(Clone)" && name != "Turtle(Clone)") return;
    const std::string trigger = bird ? "OnBirdFly" : name == "Cat(Clone)" ? "OnCatAppear" : "OnTurtleAppear";
    const float direction = bird ? 1 : -1;
    // The goal is fixed at this call, not when the delay ends: a bird at x = 1 heads for 7, a cat
    // there for -5.
    tween(animal)
        .moveX(animal.x() + direction * kLeaveDistance, kLeaveSeconds)
        .ease(Ease::OutSine)
        .delay(kLeaveAfter)
        .onStart([leaving = Ref<SortDino>(animal), trigger] { leaving->animator->setTrigger(trigger); })
        .then([leaving = Ref<SortDino>(animal)] {
            leaving->setActive(false);
            killTweens(*leaving);
        });
}

Sequence SortGameController::ShowEndPanel() {
    co_await closeWon({.beforePanel = kEndPanelDelay});
}

void SortGameController::update() {
    offerHint();
}

/// A child who has not moved an animal for a while is shown where one goes.
void SortGameController::offerHint() {
    Ref<SortDino> ready;
    for (const auto& animal : gameCentralElements) {
        if (animal && animal->canDrag && !ready) ready = animal;
    }
    const bool anyHeld = std::ranges::any_of(gameCentralElements, [](const auto& a) { return a && a->dragging; });
    const bool waiting = ready && !anyHeld && !isOver() && timeScale() > 0;
    const bool show = patience_.runsOut(waiting);
    // The path is set only while the hand is still hidden, not again on every frame it shows.
    if (show && !hand->activeSelf()) {
        const Ref<Object> home = scene1->tag() == ready->tag() ? scene1 : scene2;
        hand->drag(ready->position(), home->position());
    }
    hand->setActive(show);
}

}  // namespace playnest::sort_habitat
