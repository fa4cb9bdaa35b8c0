/*
 * Decides how a stage ends: pops count down to completion, a ball part in the water passes a
 * failure up through the stage, and the camera eases after the ball.
 */
#include "games/squeze/SquezeStage.h"

#include "kit/effects/Effects.h"

namespace playnest::squeze {

void SquezeStageEnd::triggerBegan(Collider& other) {
    if (!isBallPart(other)) return;
    // A negative time means no splash yet. Parts that follow within a second make no new splash,
    // but each still raises OnFailed.
    if (splashedAt_ < 0 || gameClock() - splashedAt_ > kOneSplashSeconds) {
        splashedAt_ = gameClock();
        spawnEffect(Effect::Splash, {other.position().x, waterY});
        if (aSource) aSource->playOneShot("squeze/splash");
        if (wader) wader->play(DinoClip::Cheer);
    }
    OnFailed();
}

// Needs Baloons filled beforehand, as the count is taken here.
void SquezeStage::Init() {
    BaloonsToPop = static_cast<int>(Baloons.size());
    logging::debug("BaloonsToPop {}", BaloonsToPop);
    StartPosition->setActive(false);
    for (const Ref<SquezeBalloon>& balloon : Baloons) balloon->OnPoped.subscribe(this, &SquezeStage::OnBaloonPoped);
    StageEnd->OnFailed.subscribe(this, &SquezeStage::OnFailed);
}

void SquezeStage::OnBaloonPoped() {
    --BaloonsToPop;
    logging::debug("BaloonsToPop {}", BaloonsToPop);
    if (BaloonsToPop <= 0) OnStageComplete();
}

void SquezeCamera::lateUpdate() {
    if (!canTrack || !Player) return;
    const float y = approach(cam->y(), Player->y() - kBelowBall, kRate);
    // With the ball at 0 the camera aims for -2.5, but stops at -2.
    cam->object().setPosition({0, std::max(y, kLowest)});
}

}  // namespace playnest::squeze
