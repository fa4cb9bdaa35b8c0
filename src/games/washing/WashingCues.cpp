/*
 * Turns the state of the game's current tool into a face, a gaze, a voice and two hints. Each
 * update reads that state afresh, and only patience_ and wasHeld_ carry over from one update to
 * the next.
 */
#include "games/washing/WashingCues.h"

namespace playnest::washing {
namespace {

constexpr float kGlowFadeRate = 6;

}  // namespace

void WashingCues::update() {
    game->Dino->figure->setFace(feeling());
    watchTool();
    invite();
}

DinoFace WashingCues::feeling() const {
    const WashingTool* tool = game->tool.get();
    if (!tool || game->hasToolFinished) return DinoFace::Happy;
    const bool isFan = tool == game->Fan.get();
    // Only an idle fan makes the dinosaur sad, and only until the first leaf has moved the bar off
    // 0.
    if (!tool->dragging) return isFan && game->ProgressBar->progress == 0 ? DinoFace::Sad : DinoFace::Calm;
    if (isFan) return DinoFace::Surprised;
    if (!tool->audioSource->isPlaying()) return DinoFace::Happy;
    return tool == game->Towel.get() ? DinoFace::Yum : DinoFace::Joy;
}

void WashingCues::watchTool() {
    const Ref<WashingTool> tool = game->tool;
    Dino& figure = *game->Dino->figure;
    if (tool && tool->active()) {
        figure.lookAt(tool->position());
    } else {
        figure.lookAhead();
    }
    const bool held = tool && tool->dragging;
    // Comparing with the previous update sounds the voice once per pick-up, not throughout the
    // drag.
    if (held && !wasHeld_)
        game->Dino->audioSource->playOneShot(tool == game->Fan ? "voice/surprised-1" : "voice/giggle");
    wasHeld_ = held;
}

void WashingCues::invite() {
    const bool waiting = game->tool && game->tool->canDrag && !game->tool->dragging;
    Hand->setActive(patience_.runsOut(waiting));
    Glow->setOpacity(approach(Glow->opacity(), waiting ? 1.0f : 0.0f, kGlowFadeRate));
}

}  // namespace playnest::washing
