/*
 * Runs the dressing turns for both dinosaurs at once. One random kind is chosen for the pair, and
 * one shuffled list of indexes gives both the same sort of garment in a turn. Once the dividing
 * line has faded in, the dinosaurs enter and the first garments load; after that, events from the
 * garments drive the game. When both halves are complete the next turn loads, until the list runs
 * out and the win is shown.
 */
#include "games/dress_up/DressUpGame.h"

#include "kit/Shuffle.h"

namespace playnest::dress_up {
namespace {

/// The number of turns, by the kind of dinosaur.
constexpr std::array kTurns{8, 6};
constexpr float kLineDelay = 1;
constexpr float kLineSeconds = 0.5f;
constexpr float kEntranceDelay = 0.5f;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kFadeInSeconds = 1.5f;
constexpr float kDinoSoundDelay = 0.75f;
constexpr float kDinoSoundChance = 0.5f;
constexpr float kNextTurnDelay = 0.75f;
constexpr float kCelebrationSeconds = 4;
constexpr int kStars = 3;

}  // namespace

void DressUpGame::created() {
    // The kind, 0 or 1, also picks the prefab and the list of garment names, so these must keep
    // the same order as kTurns.
    dinoType = rng::integer(0, std::ssize(kTurns));
    for (Fitting* fitting : fittings()) {
        // The spots move before the dinosaur is placed, since it takes its position from its spot.
        if (screen::isSquarer()) {
            fitting->clothesSpot->moveBy({0, kSquarerShift});
            fitting->dinoSpot->moveBy({0, -kSquarerShift});
        }
        fitting->dino =
            instantiate<DressUpDino>(fitting->dinoPrefab[dinoType], parent(), fitting->dinoSpot->position());
        listenTo(*fitting);
    }
    setUp();
}

void DressUpGame::listenTo(Fitting& fitting) {
    DressUpClothes& clothes = *fitting.clothes;
    // The handlers hold the fitting by reference, which works because both fittings are members of
    // this game.
    clothes.onRightClothes.subscribe(*this,
                                     [this, &fitting](const std::string& name) { onRightClothes(fitting, name); });
    clothes.onPickedUp.subscribe(*this, [this, &fitting] {
        Hand->setActive(false);
        fitting.dino->figure->animator().play("Eager");
    });
    clothes.onMissed.subscribe(*this, [&fitting] { fitting.dino->figure->play(DinoClip::HeadShake); });
}

void DressUpGame::start() {
    maxClothes = kTurns[dinoType];
    dinoIndexes = ShuffleHelper::GenerateIntArr(maxClothes);
    ShuffleHelper::shuffle(dinoIndexes);
    // StartGame later brings the dinosaurs in from here to their spots.
    for (Fitting* fitting : fittings()) fitting->dino->setX(fitting->offstageX);
    putClothesBack();
}

void DressUpGame::update() {
    for (Fitting* fitting : fittings()) {
        Dino& figure = *fitting->dino->figure;
        if (fitting->clothes->dragging) {
            figure.lookAt(fitting->clothes->position());
        } else {
            figure.lookAhead();
        }
    }
}

void DressUpGame::StartGame() {
    const auto enter = [this](const Fitting& fitting) {
        return tween(fitting.dino)
            .moveX(fitting.dinoSpot->x(), kEntranceSeconds)
            .delay(kEntranceDelay)
            .ease(Ease::OutBack);
    };
    // Both entrances have the same delay and length, so the sound hangs on one and the first turn
    // on the other, and neither happens twice.
    enter(small).onStart([this] { audioSource->playOneShot(entranceSound); });
    enter(big).then([this] {
        loadClothes();
        showHand();
    });
}

void DressUpGame::putClothesBack() {
    for (Fitting* fitting : fittings()) {
        // A quick child ends the turn before the fade does.
        killTweens(fitting->clothes);
        fitting->clothes->setPosition(fitting->clothesSpot->position()).setOpacity(0);
    }
}

void DressUpGame::loadClothes() {
    audioSource->playOneShot(appearing, 1);
    for (Fitting* fitting : fittings()) {
        fitting->completed = false;
        // SetClothes settles the garment where it stands, so putClothesBack has to come first. The
        // name it returns picks the silhouette to show.
        fitting->dino->ActivateClothes(fitting->clothes->SetClothes(dinoIndexes[dinoIndex], dinoType));
        tween(fitting->clothes).opacity(1, kFadeInSeconds).ease(Ease::OutExpo);
    }
}

void DressUpGame::showHand() {
    Hand->drag(big.clothes->position(), big.dino->silhouette(big.clothes->clothesName).position()).setActive(true);
}

void DressUpGame::onRightClothes(Fitting& fitting, const std::string& name) {
    fitting.completed = true;
    fitting.dino->activateRightClothes(name);
    fitting.dino->figure->animator().play("Proud");
    audioSource->playOneShot(rightSound, fitting.rightVolume);
    run(WaitBeforeDinoSound());
    // Whichever dinosaur is dressed second finds both flags set and starts the next turn.
    if (small.completed && big.completed) run(WaitBeforeNext());
}

Sequence DressUpGame::WaitBeforeDinoSound() {
    co_await seconds(kDinoSoundDelay);
    if (rng::chance(kDinoSoundChance)) audioSource->playOneShot(rng::pick(dinoSounds));
}

Sequence DressUpGame::WaitBeforeNext() {
    co_await seconds(kNextTurnDelay);
    nextClothes();
}

void DressUpGame::nextClothes() {
    audioSource->playOneShot(appearing);
    putClothesBack();
    // With 8 turns the indexes 0 to 7 are loaded, and the eighth call makes dinoIndex 8 and ends
    // the game.
    if (++dinoIndex < maxClothes) {
        loadClothes();
    } else {
        run(ShowEndPanel());
    }
}

Sequence DressUpGame::ShowEndPanel() {
    if (!decide(Outcome::Won)) co_return;
    pauseActive = false;
    for (Fitting* fitting : fittings()) fitting->dino->figure->animator().play("Parade");
    co_await closeWon({.stars = kStars, .beforeCelebration = 0, .beforePanel = kCelebrationSeconds});
}

void DressUpBackgrond::start() {
    // The line is in after 1.5 seconds; the dinosaurs need another second, so the first garments
    // load about 2.5 seconds after this start.
    tween(splitLine).fade(1, kLineSeconds).delay(kLineDelay).ease(Ease::OutBack).then([this] {
        controller->StartGame();
    });
}

}  // namespace playnest::dress_up
