/*
 * Runs one visit from seating the patient to the end panel. start() prepares the patient and its
 * troubles while the intro plays, then hides it; StartGame, called when the intro ends, shows it
 * and leads to the first tray. Each tray's onComplete takes that tray away and brings on the next,
 * or the outro after the third, and the outro's end calls DoComplete. The camera component copies
 * an animated Lens object to the main camera.
 */
#include "games/dentist/DentistGame.h"

#include "kit/Shuffle.h"
#include "shell/frame/Turns.h"

namespace playnest::dentist {
namespace {

struct Fit {
    float scale, y;
};
// Indexed by patient, like kPatientY, AllChars, AllIntros and AllOutros, so a new patient needs an
// entry in each.
constexpr Fit kSquarerFits[] = {{0.9f, -0.9f}, {0.9f, -0.9f}, {0.8f, -0.92f}};
constexpr float kSquarerTwigScale = 0.8f;

constexpr float kTraySeconds = 1;
constexpr float kApplauseSeconds = 1.5f;
constexpr float kCelebrationSeconds = 5;

template <class T>
std::vector<Ref<T>> findAndHide(std::string_view tag) {
    std::vector<Ref<T>> found;
    for (Object* object : findAllTagged(tag)) found.push_back(object->setActive(false).get<T>());
    return found;
}

/// Shows and returns three of the targets: those that `order` names from its place `first` on.
template <class T>
std::vector<Ref<T>> showThree(const std::vector<Ref<T>>& targets, const std::vector<int>& order, int first = 0) {
    std::vector<Ref<T>> shown;
    for (int i = first; i < first + kTargetsOfAKind; ++i) shown.emplace_back(targets[order[i]])->setActive(true);
    return shown;
}

std::vector<int> shuffledOrder(const auto& list) {
    std::vector<int> order = ShuffleHelper::GenerateIntArr(std::ssize(list));
    return ShuffleHelper::shuffle(order);
}

}  // namespace

void DentistDino::doRandomAnimation() {
    animator->rebind();
    animator->setTrigger(fmt::format("Anim{}", rng::integer(1, kAnimations + 1)));
}

// The patient has to be seated first: placeTwigs reads its TwigPositions, and chooseTroubles finds
// the troubles by the tags on its teeth.
void DentistGame::start() {
    seatNextPatient();
    placeTwigs();
    chooseTroubles();
    Tray1->onComplete.subscribe(this, &DentistGame::OnTray1Complete);
    Tray2->onComplete.subscribe(this, &DentistGame::OnTray2Complete);
    Tray3->onComplete.subscribe(this, &DentistGame::OnTray3Complete);
    setUp();
    Character->setActive(false);
    ProgressBar->setActive(false);
}

void DentistGame::seatNextPatient() {
    // With three patients, a turn of 0 seats patient 1 and a turn of 2 wraps round to patient 0.
    const size_t patient = (takeCareTurn() + 1) % AllChars.size();

    Character = instantiate<DentistDino>(AllChars[patient], CharacterWrap, Vec2{0, kPatientY[patient]});
    Character->audioSource = audioSource;
    GameIntro = AllIntros[patient];
    GameOutro = AllOutros[patient];
    GameIntro->setActive(true);
    if (screen::isSquarer()) {
        CharacterWrap->setScale(kSquarerFits[patient].scale).setPosition({0, kSquarerFits[patient].y});
    }
}

void DentistGame::placeTwigs() {
    const auto& spots = ShuffleHelper::shuffle(Character->TwigPositions);
    for (int i = 0; i < kTargetsOfAKind; ++i) {
        Object& twig = instantiate(TwigTemplates[i], scenes::root(), spots[i]->position());
        twig.setAngle(rng::integer(50, 110)).setScale(screen::isSquarer() ? kSquarerTwigScale : 1);
        twig.setParent(spots[i]->parent());
    }
}

void DentistGame::chooseTroubles() {
    const auto BottomDirt = findAndHide<DentistDirtBottom>(kBottomDirtTag);
    const auto TopDirt = findAndHide<DentistDirtTop>(kTopDirtTag);
    const auto Cracks = findAndHide<DenstistCrack>(kCrackTag);
    const auto Caries = findAndHide<DentistCaries>(kCariesTag);
    Outlines = findAndHide<DentistToothOutline>(kOutlineTag);

    Tray1->BottomDirt = showThree(BottomDirt, shuffledOrder(BottomDirt));
    Tray1->TopDirt = showThree(TopDirt, shuffledOrder(TopDirt));
    // One order for both, so that no tooth has a crack and a cavity.
    const std::vector<int> teeth = shuffledOrder(Cracks);
    Tray2->Cracks = showThree(Cracks, teeth);
    // Starts after the places used for cracks: in an order of 4, 0, 7, 2, 9, 5 and so on, teeth 4,
    // 0 and 7 get cracks and 2, 9 and 5 get cavities. This relies on both lists naming the teeth
    // in the same sequence.
    Tray3->Caries = showThree(Caries, teeth, kTargetsOfAKind);
}

void DentistGame::StartGame() {
    GameIntro->setActive(false);
    Character->setActive(true);
    after(1, [this] { StartTray1(); });
    // Named so that OnTray3Complete can stop it; the loop has no end of its own.
    run("fidget", DoRandomDinoAnimation());
}

Sequence DentistGame::DoRandomDinoAnimation() {
    while (true) {
        co_await seconds(rng::real(7, 12));
        Character->doRandomAnimation();
    }
}

void DentistGame::StartTray1() {
    ProgressBar->setActive(true);
    bringIn(Tray1);
}

void DentistGame::OnTray1Complete() {
    takeAway(Tray1, [this] { StartTray2(); });
}

void DentistGame::OnTray2Complete() {
    takeAway(Tray2, [this] { StartTray3(); });
}

void DentistGame::OnTray3Complete() {
    stop("fidget");
    takeAway(Tray3, [this] { StartGameOutro(); });
}

void DentistGame::bringIn(Ref<DentistTrayGroup1> tray) {
    audioSource->playOneShot("dentist/tray-in");
    tray->setActive(true);
    tween(tray).moveY(DentistTrayGroup1::kShownY, kTraySeconds).ease(Ease::OutBack).then([this, tray] {
        tray->InitTray(ProgressBar, Outlines);
    });
}

// `next` runs only after the tray is hidden, so the following one comes in when this one is gone.
// The callback holds copies of both arguments because it outlives this call.
void DentistGame::takeAway(Ref<DentistTrayGroup1> tray, std::function<void()> next) {
    audioSource->playOneShot("dentist/tray-out");
    tray->DisableDrag();
    tween(tray).moveY(DentistTrayGroup1::kHiddenY, kTraySeconds).ease(Ease::OutBack).then([tray, next] {
        tray->setActive(false);
        next();
    });
}

void DentistGame::StartGameOutro() {
    ProgressBar->setActive(false);
    Character->setActive(false);
    GameOutro->setActive(true);
}

Sequence DentistGame::EndDentistActivity() {
    audioSource->playOneShot("sfx/applause");
    co_await seconds(kApplauseSeconds);
    FXGameEnd->setActive(true);
    co_await ShowEndPanel();
}

Sequence DentistGame::ShowEndPanel() {
    if (!decide(Outcome::Won)) co_return;
    co_await closeWon({.beforePanel = kCelebrationSeconds});
}

void DentistCamera::start() {
    // Taken once, before lateUpdate begins to scale the view, so that the factor is applied to a
    // fixed size and does not pile up. With 4.7 and a Lens scale of 1.5 the view becomes 7.05.
    closeUpSize_ = mainCamera().size;
    const float shape = screen::shape();
    // The names must match the triggers in kWideShots. A shape of 1.6 gives PlayWide, and so does
    // exactly 1.8.
    get<Animator>()->setTrigger(shape > 1.8f ? "PlayExtraWide" : shape > 1.5f ? "PlayWide" : "PlaySquare");
}

void DentistCamera::lateUpdate() {
    mainCamera().size = closeUpSize_ * Lens->scale().x;
    mainCamera().setPosition(Lens->position());
}

}  // namespace playnest::dentist
