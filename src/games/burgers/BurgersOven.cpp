/*
 * Cooks the patty on a clock of one-second ticks. The knob starts and stops the heat, and from
 * half-way on the spatula may be pressed; its arrival under the patty makes BurgersOven flip it
 * the first time and finish it the second. Too many ticks burn it instead. The knob and the
 * spatula know nothing of the patty: they raise events, and BurgersOven, which holds the tick
 * count and finished_, decides what follows.
 */
#include "games/burgers/BurgersOven.h"

#include "kit/effects/Effects.h"

namespace playnest::burgers {
namespace {

constexpr float kSignalSeconds = 2;
constexpr float kOffstageX = 6;
constexpr Vec2 kSpatulaReach{1, -1.25f};
constexpr float kMeatDropHeight = 3.5f;
constexpr float kFlipHeight = 0.25f;
constexpr float kLiftHeight = 2;
constexpr Color kCookingColor{0, 0.8f, 0.08f, 1};
constexpr Color kHurryColor{1, 0, 0, 0.7f};
constexpr float kTickSizzleVolume = 0.3f;
constexpr const char* kTicks = "OnOvenRuning";

}  // namespace

void HintedControl::ShowSignal() {
    hand->setActive(true);
    glow->setActive(true);
    // Only the hand goes after two seconds; the glow stays until hideSignal.
    after(kSignalSeconds, [this] { hand->setActive(false); });
}

void HintedControl::hideSignal() {
    hand->setActive(false);
    glow->setActive(false);
}

void BurgersKnob::created() {
    initScaleX = kswitch->scale().x;
    collider->setEnabled(false);
}

// Hides the base method, which isn't virtual. Called through a HintedControl, it would leave the
// collider disabled.
void BurgersKnob::ShowSignal() {
    collider->setEnabled(true);
    HintedControl::ShowSignal();
}

void BurgersKnob::released() {
    hideSignal();
    if (isOn) {
        SwitchOff();
    } else {
        SwitchOn();
    }
}

void BurgersKnob::SwitchOn() {
    tween(kswitch).scaleX(-initScaleX, 0.1f).then([this] {
        onOvenOn();
        isOn = true;
    });
}

void BurgersKnob::SwitchOff() {
    tween(kswitch).scaleX(initScaleX, 0.25f).then([this] {
        onOvenOff();
        isOn = false;
        glow->setActive(true);
    });
}

void BurgersSpatula::released() {
    if (isActive) run(flip());
}

void BurgersSpatula::Deactivate() {
    isActive = false;
    hideSignal();
}

// The first time the spatula goes back: it arrives at 0.5 s, waits and is home at 1.5 s, when
// meatFlipped is set. The second time it stays under the patty, so that MeatReady can lift both.
Sequence BurgersSpatula::flip() {
    onSpatulaStart();
    // Comes before the first wait, so another press can't start a second flip on top of this one.
    Deactivate();
    playSound("burgers/scrape");
    co_await tween().moveBy(kSpatulaReach, 0.5f);
    onSpatulaReady();
    if (meatFlipped) co_return;
    co_await tween().move(initPos, 0.5f).delay(0.5f).ease(Ease::OutBack);
    meatFlipped = true;
}

void BurgersSpatula::MeatReady() {
    // Same height, delay and easing as in BurgersMeat::MeatReady, so spatula and patty rise as
    // one.
    tween().moveY(y() + kLiftHeight, 0.5f).delay(0.5f).ease(Ease::OutBack);
}

void BurgersMeat::created() {
    initYPos = y();
    initYScale = meatGraphic->scale().y;
    setY(initYPos + kMeatDropHeight);
    setActive(false);
}

void BurgersMeat::ShowMeat() {
    setScale(0).setActive(true);
    tween().scale(1, 0.3f).delay(0.2f).ease(Ease::OutBack);
    // The patty has grown to full size at 0.5 s, just as the fall begins, and lands at 1.6 s. The
    // spatula and the knob's hint come at 2.5 s.
    tween().moveY(initYPos, 1.1f).delay(0.5f).ease(Ease::OutBounce).onStart([this] {
        audioSource->playOneShot("burgers/meat-fall");
    });
}

void BurgersMeat::FlipMeat() {
    audioSource->playOneShot("burgers/flip");
    const float restY = meatGraphic->y();
    tween(meatGraphic).moveY(restY + kFlipHeight, 0.15f).ease(Ease::InBack);
    tween(meatGraphic).scaleY(-initYScale, 0.15f).ease(Ease::InBack).then([this, restY] {
        // The squash to a negative scale looks like turning over. The cooked picture needs the
        // positive scale back in the same step, or it would stand on its head.
        meatGraphic->setSprite(meatTypes[1]).setScale({meatGraphic->scale().x, initYScale}).setY(restY);
        audioSource->playOneShot("burgers/sizzle");
        spawnEffect(Effect::StarBurst, position());
    });
}

void BurgersMeat::MeatReady() {
    tween(meatGraphic).moveY(initYPos + kLiftHeight, 0.5f).delay(0.5f).ease(Ease::OutBack).onStart([this] {
        audioSource->playOneShot("burgers/bell");
    });
}

void BurgersMeat::BurnMeat() {
    meatGraphic->setSprite(meatTypes[2]);
    DeactivateSmoke();
    replayEffect(burnEffect);
    audioSource->playOneShot("sfx/poof");
}

void BurgersMeat::ActivateSmoke() {
    replayEffect(smokeEffect);
}

void BurgersMeat::DeactivateSmoke() {
    for (Particles* particles : smokeEffect->getAll<Particles>()) particles->stopEmitting();
}

void BurgerTimer::SetProgress(float progress) {
    // Tick 4 gives 0.4 * 0.73 = 0.292. Tick 11 gives 1.1, which is passed over so that the bar
    // doesn't outgrow its frame.
    if (progress <= 1) tween(rect).scaleX(maxScale * progress, 0.25f).ease(Ease::OutBack);
    if (progress >= 0.5f) rect->setColor(kHurryColor);
}

void BurgerTimer::ReserProgress() {
    // A tween still running would stretch the bar again after the reset.
    killTweens(rect);
    rect->setScale({0, 1});
    SetGreenColor();
}

void BurgerTimer::SetGreenColor() {
    rect->setColor(kCookingColor);
}

void BurgersOven::created() {
    initXPos = x();
    setX(kOffstageX);
}

void BurgersOven::start() {
    knot->onOvenOn.subscribe(this, &BurgersOven::OvenIsOn);
    knot->onOvenOff.subscribe(this, &BurgersOven::OvenIsOff);
    spatula->onSpatulaReady.subscribe(this, &BurgersOven::FlipMeat);
    spatula->onSpatulaStart.subscribe(this, &BurgersOven::TurnOffSmoke);
}

Sequence BurgersOven::arrive() {
    co_await seconds(1.5f);
    audioSource->playOneShot("sfx/whoosh-in");
    co_await tween().moveX(initXPos, 0.5f).ease(Ease::OutBack);
    meat->ShowMeat();
    run(WaitBeforeShowSignal());
}

Sequence BurgersOven::WaitBeforeShowSignal() {
    co_await seconds(2.5f);
    spatula->setScale(0).setActive(true);
    tween(spatula).scale(1, 0.3f).ease(Ease::OutBack);
    audioSource->playOneShot("sfx/pop");
    knot->ShowSignal();
}

void BurgersOven::HideOven() {
    audioSource->playOneShot("sfx/whoosh-out");
    // The stove came in from the right, and leaves to the left.
    tween().moveX(-kOffstageX, 0.5f).ease(Ease::OutBack);
}

void BurgersOven::OvenIsOn() {
    audioSource->playOneShot("burgers/knob");
    // Once the patty is done or burnt, the knob only clicks.
    if (finished_) return;
    audioSource->playOneShot("burgers/sizzle");
    Timer->setActive(true);
    startTicking();
}

// Leaves meatLive as it is, so the side goes on from its old count when the heat returns.
void BurgersOven::OvenIsOff() {
    audioSource->playOneShot("burgers/knob");
    meat->DeactivateSmoke();
    setHeat(false);
}

void BurgersOven::setHeat(bool on) {
    isOn = on;
    tween(flames).opacity(on ? 1 : 0, 0.2f);
}

void BurgersOven::startTicking() {
    setHeat(true);
    meat->ActivateSmoke();
    // Each switch-on has a chain of its own, so a quick off and on cooks twice as fast.
    run(kTicks, OnOvenRuning());
}

Sequence BurgersOven::OnOvenRuning() {
    while (true) {
        co_await seconds(1);
        ++meatLive;
        Timer->SetProgress(1.0f * meatLive / maxMeatLive);
        // With the heat on, tick 10 still passes and tick 11 ends the loop, so a side burns after
        // 11 seconds.
        if (!isOn || meatLive > maxMeatLive) break;
        audioSource->playOneShot("burgers/sizzle", kTickSizzleVolume);
        if (meatLive == maxMeatLive / 2) {
            audioSource->playOneShot("sfx/ping");
            spatula->ShowSignal();
            spatula->Activate();
        }
    }
    if (meatLive >= maxMeatLive) burn();
}

void BurgersOven::burn() {
    finished_ = true;
    spatula->Deactivate();
    meat->BurnMeat();
    after(1, [this] { onOvenBurned(); });
    // burn() runs inside the ticking that stopCooking stops by name, so this call comes last, when
    // nothing is left to do. The event above is already scheduled apart from the ticks.
    stopCooking();
}

void BurgersOven::stopCooking() {
    setHeat(false);
    // The other side gets a full count of its own.
    meatLive = 0;
    Timer->ReserProgress();
    stop(kTicks);
}

void BurgersOven::FlipMeat() {
    if (finished_) return;  // It burnt while the spatula was on its way.
    stopCooking();
    if (!meatFlipped) {
        meat->FlipMeat();
        run(WaitBeforeRestartingTimer());
        return;
    }
    finished_ = true;
    meat->MeatReady();
    spatula->MeatReady();
    Timer->setActive(false);
    run(WaitBeforeOvenCompleted());
}

// Gives the flip a second to play, then brings the heat back by itself, without a press of the
// knob.
Sequence BurgersOven::WaitBeforeRestartingTimer() {
    co_await seconds(1);
    meatFlipped = true;
    spatula->Deactivate();
    startTicking();
}

Sequence BurgersOven::WaitBeforeOvenCompleted() {
    co_await seconds(2);
    spatula->RemoveSpatula();
    // The lift is over after one second of the two. This patty goes before onOvenCompleted brings
    // up the plate's own at the same height, so the two are never seen together.
    meat->setActive(false);
    onOvenCompleted();
    HideOven();
}

}  // namespace playnest::burgers
