/*
 * Turns the contacts of a tool's tip into work on teeth, and that work into progress. ToolTip
 * passes contacts on; steady tools treat a target for as long as they touch it, while the tweezers
 * and the spoon act once on meeting something. Results go through report or countFinished, which
 * raise onProgress and end the tool's turn when the total is reached. Dragging runs beside this:
 * pickedUp switches the tip on, dropped switches it off and sends the tool home, and arrivedHome
 * puts it back among the others. Overrides call their base class, and the order of those calls
 * matters.
 */
#include "games/dentist/DentistTools.h"

#include "games/dentist/DentistTrays.h"

namespace playnest::dentist {
namespace {

/// Places among the tray's children: a tool in the hand is drawn over the others.
constexpr int kHeldPlace = 5;
constexpr int kRestingPlace = 1;

constexpr int kHeldTwigOrder = 1005;
constexpr float kPickUpPause = 1.5f;

constexpr float kEmission = 20;
constexpr float kWhiteningEmission = 30;
/// The bar creeps while a crack is glued, and jumps when it is done.
constexpr float kPasteCreep = 1.0f / 3;
constexpr float kDrillingAngle = 15;

constexpr Vec2 kBowlFromFinger{-0.3f, 0.75f};
constexpr Vec2 kBowlOverCavity{0, 0.2f};
constexpr float kPouringAngle = 20;
constexpr float kPouredAngle = 5;

// The 1.0f comes first so that the division is not done in whole numbers, which would give 0 for
// everything below kFullLife.
float shareOf(int life) {
    return 1.0f * life / kFullLife;
}

void keepPlaying(AudioSource& source) {
    if (!source.isPlaying()) source.play();
}

void activateAll(const auto& targets, auto... arguments) {
    for (const auto& target : targets) target->Activate(arguments...);
}

}  // namespace

void DentistTool::pickedUp() {
    // A tool out of turn can still be dragged; it only gets this sound.
    if (!isActive) audioSource->playOneShot("sfx/wrong");
    setSiblingIndex(kHeldPlace);
    tip->setEnabled(true);
}

void DentistTool::dropped() {
    tip->setEnabled(false);
    setEmission(0);
    flyHome();
}

void DentistTool::arrivedHome() {
    setSiblingIndex(kRestingPlace);
    if (active()) audioSource->playOneShot("dentist/clink");
}

void DentistTool::report(float partial) {
    // With one target finished and 40 of 100 left on the next, this is (1 + 0.6) / 3, about 0.53.
    // The partial share is not stored; only countFinished adds to the count for good.
    progress = (ProgressCount + partial) / ProgressTotal;
    onProgress(progress);
    // Cleared after the event, so listeners still see the tool as active on its last step.
    if (progress >= 1) isActive = false;
}

void DentistTool::countFinished() {
    ++ProgressCount;
    report(0);
}

void DentistTool::setEmission(float rate) {
    if (effect) effect->style.rate = rate;
}

void SteadyTool::tipTouches(Collider& other) {
    if (isActive && other.tag() == targetTag) treat(other);
}

void SteadyTool::tipLeft(Collider& other) {
    // Does not ask for isActive, so the spray also stops when the turn ended during the contact.
    if (other.tag() == targetTag) setEmission(0);
}

void SteadyTool::reportLifeLeft(int life) {
    if (life > 0) return report(shareOf(kFullLife - life));
    setEmission(0);  // A healed target has no collider, so no end of this contact will come.
    countFinished();
}

void PoweredTool::pickedUp() {
    SteadyTool::pickedUp();
    BrushLoop->play();
}

void PoweredTool::dropped() {
    BrushLoop->stopPlaying();
    SteadyTool::dropped();
}

void FinishingTool::arrivedHome() {
    PoweredTool::arrivedHome();
    // Raised on every return home, whether the work is finished or not, so a listener has to check
    // the progress itself.
    onReleased();
}

void DentistToolTweezers::tipMet(Collider& other) {
    if (!isActive) return;
    // This runs only when a contact begins. A twig met while another is held, or during the pause
    // after a drop, has to be touched afresh.
    if (other.tag() == targetTag && !hasTwig && canPickUp) {
        hasTwig = true;
        animator->setTrigger("On");
        InsertTwig(other.object());
        Tray->Show();
        audioSource->playOneShot("dentist/pluck");
    } else if (other.name() == kDropZoneName && hasTwig) {
        dropTwig();
    }
}

void DentistToolTweezers::InsertTwig(Object& twig) {
    Twig = twig;
    twig.setParent(Graphics.get()).setPosition(TwigPosition->position());
    twig.get<Sprite>()->order = kHeldTwigOrder;
}

// Hands the twig to the dish and empties the tweezers before it counts, so whoever hears of the
// progress finds them free. The pause keeps them from taking the next twig at once.
void DentistToolTweezers::dropTwig() {
    animator->setTrigger("Off");
    Tray->AddObject(*Twig);
    Tray->Hide();
    run(PickupCollDown());
    hasTwig = false;
    audioSource->playOneShot("dentist/twig-drop");
    countFinished();
}

Sequence DentistToolTweezers::PickupCollDown() {
    canPickUp = false;
    co_await seconds(kPickUpPause);
    canPickUp = true;
}

void DentistToolBrush::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.TopDirt);
}

void DentistToolBrush::treat(Collider& target) {
    setEmission(kEmission);
    // The clip does not loop, so it is started again whenever it has run out during the rubbing.
    keepPlaying(*BrushLoop);
    reportLifeLeft(target.get<DentistDirtTop>()->reduceLife());
}

void DentistToolBrush::tipLeft(Collider& other) {
    SteadyTool::tipLeft(other);
    // After the last spot the brush is no longer active, and its sound is left to run out.
    if (isActive && other.tag() == targetTag) BrushLoop->stopPlaying();
}

void DentistToolWhitening::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.BottomDirt);
}

void DentistToolWhitening::treat(Collider& target) {
    setEmission(kWhiteningEmission);
    reportLifeLeft(target.get<DentistDirtBottom>()->reduceLife());
}

void DentistToolPaste::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.Cracks);
}

void DentistToolPaste::treat(Collider& target) {
    keepPlaying(*BrushLoop);
    // Glue counts up, so reportLifeLeft does not fit. A glued crack keeps its collider for the
    // polisher and answers 0 from then on; comparing with kFullLife counts it exactly once. On the
    // first crack the bar creeps to 0.99 / 3 / 3 = 0.11 and then jumps to 0.33.
    const int glue = target.get<DenstistCrack>()->increasePaste();
    if (glue == kFullLife) {
        countFinished();
    } else {
        report(shareOf(glue) * kPasteCreep);
    }
    // The tip may still rest on the last crack, but touches are no longer treated, so the sound is
    // ended here.
    if (!isActive) BrushLoop->stopPlaying();
}

void DentistToolPaste::tipLeft(Collider& other) {
    if (other.tag() == targetTag) BrushLoop->stopPlaying();
}

void DentistPolishTool::start() {
    FinishingTool::start();
    // Holds the spinning clip still until the polisher is picked up.
    animator->frozen = true;
}

void DentistPolishTool::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.Cracks);
}

void DentistPolishTool::pickedUp() {
    FinishingTool::pickedUp();
    animator->frozen = false;
}

void DentistPolishTool::dropped() {
    animator->frozen = true;
    FinishingTool::dropped();
}

void DentistPolishTool::treat(Collider& target) {
    setEmission(kEmission);
    reportLifeLeft(target.get<DenstistCrack>()->ReduceCrack());
}

void DentistDrillTool::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.Caries, false);
}

void DentistDrillTool::pickedUp() {
    PoweredTool::pickedUp();
    animator->setTrigger("On");
    tween().rotate(kDrillingAngle, 0.5f).ease(Ease::OutSine);
}

void DentistDrillTool::dropped() {
    animator->setTrigger("Off");
    // Ends a turn from the pick-up that may still be running. It has to come before the base call,
    // which starts the flight home, or that flight would be cancelled as well.
    killTweens(this);
    tween().rotate(kRestAngle, 0.5f).ease(Ease::OutSine);
    PoweredTool::dropped();
}

void DentistDrillTool::treat(Collider& target) {
    const int drilled = target.get<DentistCaries>()->reduceDirtyLife();
    if (drilled == kFullLife) {
        countFinished();
    } else {
        report(shareOf(drilled));
    }
    // Comes after the counting, because that may have ended the turn. A cavity that is already
    // drilled answers 0 and throws no crumbs.
    setEmission(drilled > 0 && isActive ? kEmission : 0);
}

DentistCariesSpoon::DentistCariesSpoon() : DentistTool(kCariesTag) {
    // Progress counts spoonfuls here, not teeth: 3 * 3 = 9, so each moves the bar by a ninth.
    ProgressTotal = kTargetsOfAKind * DentistCaries::kSpoonfuls;
    dragOffset = kBowlFromFinger;
}

void DentistCariesSpoon::start() {
    DentistTool::start();
    SpoonFill->setActive(false);
}

void DentistCariesSpoon::initComponent() {
    DentistTool::initComponent();
    // Frees the spoon even if a pour is still under way, which is why pickedUp has to stop one.
    canDrag = true;
    SpoonFill->setActive(true);
}

void DentistCariesSpoon::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.Caries, false);
}

void DentistCariesSpoon::tipMet(Collider& other) {
    auto* cavity = other.get<DentistCaries>();
    // Asks the cavity and not isActive, so a drilled cavity can be filled early, and that spoonful
    // counts towards the total.
    if (!cavity || !cavity->canFill()) return;
    cavity->DoFill();
    letGo();
    restart("pour", pour(cavity->position()));
    countFinished();
}

Sequence DentistCariesSpoon::pour(Vec2 cavity) {
    killTweens(this);  // It may have met this cavity on its way home from another.
    // Not awaited: the spoon moves over the cavity while it tips, and empties after 0.4 s, just
    // before the move ends.
    tween().move(cavity + kBowlOverCavity, 0.5f);
    co_await tween().rotate(kPouringAngle, 0.4f).ease(Ease::OutExpo);
    SpoonFill->setActive(false);
    audioSource->playOneShot("dentist/plop");
    co_await tween().rotate(kPouredAngle, 0.2f).ease(Ease::OutExpo);
    // Turns back in the time that the flight home takes, so both end together.
    tween().rotate(kRestAngle, secondsToHome()).ease(Ease::OutExpo);
    flyHome();
}

void DentistCariesSpoon::pickedUp() {
    // Its turn may have begun, and freed it, in the middle of an early spoonful.
    stop("pour");
    killTweens(this);
    DentistTool::pickedUp();
}

void DentistCariesSpoon::arrivedHome() {
    DentistTool::arrivedHome();
    // Looks at the filling before the next line restores it, so the scoop is heard only when the
    // spoon comes back empty.
    if (!SpoonFill->activeSelf() && active()) audioSource->playOneShot("dentist/scoop");
    SpoonFill->setActive(true);
}

void DentistToolLight::activateTargets(const DentistTrayGroup1& tray) const {
    activateAll(tray.Caries, true);
}

void DentistToolLight::initComponent() {
    FinishingTool::initComponent();
    canDrag = true;
}

void DentistToolLight::pickedUp() {
    FinishingTool::pickedUp();
    // The beam shines in any turn, but it cures only when the light is active.
    Light->setActive(true);
}

void DentistToolLight::dropped() {
    Light->setActive(false);
    FinishingTool::dropped();
}

void DentistToolLight::treat(Collider& target) {
    // The light has no spray, so the setEmission in reportLifeLeft does nothing here.
    reportLifeLeft(target.get<DentistCaries>()->reduceFinalLife());
}

}  // namespace playnest::dentist
