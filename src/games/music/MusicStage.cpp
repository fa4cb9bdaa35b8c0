/*
 * Shows and sounds a struck note button, and moves the hopping figure. Showing a note and a
 * finger's press both go through sound(), and one named countdown later hides the glow and the
 * notes. The figure bobs by two tweens that start each other until Jump() kills them.
 */
#include "games/music/MusicStage.h"

#include "kit/effects/Effects.h"

namespace playnest::music {
namespace {

/// The showing keeps the glow a little longer than a child's press does, so that it is seen from afar.
constexpr float kShowGlowSeconds = 0.75f;
constexpr float kReleaseGlowSeconds = 0.5f;
constexpr float kNoteVolume = 1;
constexpr float kStrikeSquash = 0.12f;
constexpr float kStrikeSeconds = 0.35f;

constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 1;

}  // namespace

std::string noteSound(int set, int buttonIndex) {
    return fmt::format("music/note-{}-{}", set, buttonIndex);
}

void MusicButton::sound() {
    glow->setActive(true);
    replayEffect(notes);
    // A quick second strike can cut the last squash short, so the face returns to full size before
    // the new punch.
    killTweens(face);
    face->setScale(1);
    tween(face).punchScale({kStrikeSquash, -kStrikeSquash}, kStrikeSeconds, 2);
    audioSource->playOneShot(noteSound(noteIndex, buttonIndex), kNoteVolume);
}

void MusicButton::PressButton() {
    sound();
    restart("WaitBeforeGlowOff", WaitBeforeGlowOff(kShowGlowSeconds));
}

Sequence MusicButton::WaitBeforeGlowOff(float delay) {
    co_await seconds(delay);
    glow->setActive(false);
    notes->setActive(false);
}

void MusicButton::pressed() {
    if (!clickEnabled) return;
    onButtonPressed(buttonIndex);
    // A countdown left from an earlier strike would otherwise put the glow out while the finger is
    // still down.
    stop("WaitBeforeGlowOff");
    sound();
}

void MusicButton::released() {
    if (!clickEnabled) return;
    onButtonReleased(buttonIndex);
    restart("WaitBeforeGlowOff", WaitBeforeGlowOff(kReleaseGlowSeconds));
}

void MusicPlayer::PlayerStart() {
    originalY = position().y;
    MoveUpDown();
}

void MusicPlayer::MoveUpDown() {
    // From an originalY of 2 it rises to 2.1 in one second and sinks to 2 in the next; ending at
    // the stored height keeps repeats from drifting.
    tween().moveY(position().y + kBobHeight, kBobSeconds).then([this] {
        tween().moveY(originalY, kBobSeconds).then([this] { MoveUpDown(); });
    });
}

void MusicPlayer::Jump() {
    killTweens(*this);
    dino->play(DinoClip::Jump);
}

void MusicPlayer::Stand() {
    dino->setFace(DinoFace::Happy).play(DinoClip::Idle);
}

void MusicPlayer::Correct() {
    dino->play(DinoClip::Dance);
}

void MusicPlayer::Wrong() {
    dino->play(DinoClip::Sad);
}

}  // namespace playnest::music
