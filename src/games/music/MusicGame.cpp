/*
 * Plays a memory game in which a figure leaps over buttons to a melody and the child repeats it.
 * PlaySong shuffles the notes and PlayNote calls itself through timers until the melody ends; then
 * the buttons are switched on and their releases are judged in order. A miss and a finished melody
 * both lead through WaitBeforePlaySongAgain back to PlaySong, where levelCompleted decides between
 * another melody and the next level. currentLevel picks the length and the speed, while misses add
 * up over the whole game to set the stars.
 */
#include "games/music/MusicGame.h"

#include "kit/Shuffle.h"
#include "kit/effects/Effects.h"

namespace playnest::music {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kHandDelay = 5;
constexpr float kFirstNoteDelay = 1;
constexpr float kListenDelay = 0.75f;
constexpr float kNudgeAfter = 3;
constexpr float kMissReactionDelay = 0.85f;
constexpr float kRightReactionDelay = 1;
constexpr float kAgainDelay = 1;
constexpr float kNextLevelDelay = 2;
constexpr float kLastLevelDelay = 1;
constexpr float kEndPanelDelay = 5;

/// Below this height over width, the platform and the figure stand lower.
constexpr float kTallerShape = 1.7f;
constexpr float kSquarerDrop = 0.4f;

constexpr float kScaleSeconds = 0.5f;
/// How far above a button's middle the figure stands on it.
constexpr float kLandAbove = 0.1f;
constexpr float kHomeAfter = 0.5f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kStandAfter = 0.1f;

constexpr Vec2 kHandOffset{0.2f, -0.2f};
constexpr float kHandSeconds = 2.75f;

}  // namespace

int MusicGame::starsFor(int misses) {
    // One miss still gives three stars, three misses give two, and four or more give one.
    if (misses <= 1) return 3;
    return misses <= 3 ? 2 : 1;
}

bool MusicGame::listening() const {
    return std::ranges::all_of(buttons, [](const auto& button) { return button->clickEnabled; });
}

void MusicGame::start() {
    currentLevel = 0;
    noteIndex = rng::integer(1, kSoundSets + 1);
    SetButtonNoteIndex();
    run(WaitBeforeStartGame());
    run(WaitBeforeShowHand());
    setUp();
    fitToScreen();
}

void MusicGame::fitToScreen() {
    if (screen::shape() >= kTallerShape) return;
    for (const Ref<Object>& moved : {mainPlatform, Ref<Object>(player->object())}) {
        moved->setPosition(moved->position() - Vec2(0, kSquarerDrop));
    }
}

Sequence MusicGame::WaitBeforeStartGame() {
    co_await seconds(kStartDelay);
    StartGame();
}

void MusicGame::StartGame() {
    player->PlayerStart();
    songLength = levelNotes[currentLevel];
    // Home is read here, after fitToScreen has lowered the figure on squarer screens, so the walk
    // back ends at the lowered place.
    originalX = player->position().x;
    originalY = player->position().y;
    PlaySong();
    // Subscribed here because StartGame runs once; in PlaySong, which runs again for later
    // melodies, the handlers would pile up.
    for (const auto& button : buttons) {
        button->onButtonReleased.subscribe(this, &MusicGame::onPressButton);
        button->onButtonPressed.subscribe(this, &MusicGame::onActivateInput);
    }
}

void MusicGame::PlaySong() {
    if (levelCompleted) {
        completeLevel();
        return;
    }
    currentNote = 0;
    DectivateButtons();
    // This happens after a miss too, so the child gets a fresh order of notes and not a replay.
    ShuffleHelper::shuffle(song);
    after(
        kFirstNoteDelay, [this] { PlayNote(); }, "WaitBeforePlayNote");
}

void MusicGame::completeLevel() {
    player->Correct();
    DectivateButtons();
    ++currentLevel;
    ProgressBar->setProgress(static_cast<float>(currentLevel) / kLevels);
    // Checked before levelNotes is read again, as currentLevel may now be one past the last level.
    if (currentLevel >= kLevels) {
        logging::debug("END PANEL");
        pauseActive = false;
        after(kLastLevelDelay, [this] {
            FXGameEnd->setActive(true);
            run(ShowEndPanel(kEndPanelDelay, starsFor(numMisses)));
        });
        return;
    }
    after(kNextLevelDelay, [this] {
        player->Stand();
        // Cleared before PlaySong, which would otherwise complete the next level at once.
        levelCompleted = inputStarted = false;
        playerInputIndex = 0;
        songLength = levelNotes[currentLevel];
        PlaySong();
    });
}

void MusicGame::PlayNote() {
    // songLength is the index of the last note and not a count: with 3, notes 0 to 3 are played,
    // four in all. onPressButton relies on the same meaning.
    if (currentNote > songLength) {
        run(WaitBeforeActivateButtons());
        // The buttons come on 0.75 s after the melody, which leaves 2.25 s to begin before this
        // nudge sounds.
        after(kNudgeAfter, [this] {
            if (!inputStarted) audioSource->playOneShot(rng::pick(fartSounds));
        });
        return;
    }
    const Ref<MusicButton> button = buttons[song[currentNote]];
    MovePlayer(button->position());
    const float waitTime = levelSpeeds[currentLevel];
    // MovePlayer takes the same time to land, so the button goes down as the figure reaches it. An
    // equal wait follows, so a speed of 0.5 would give one note a second.
    after(waitTime, [this, button, waitTime] {
        button->PressButton();
        after(waitTime, [this] {
            ++currentNote;
            PlayNote();
        });
    });
}

/// A leap to the button, which rises a little above the higher end, and a walk home half a second after landing,
/// unless the next note's leap comes first.
void MusicGame::MovePlayer(Vec2 to) {
    const float moveTime = levelSpeeds[currentLevel];
    platformEffect->setActive(false);
    player->Jump();
    // Three buttons share a row: button 4 is in row 4 / 3 = 1.
    const float scale = kRowScales[song[currentNote] / 3];
    tween(player).scale(scale, kScaleSeconds);
    tween(player).moveX(to.x, moveTime).ease(Ease::OutExpo);
    const float landing = to.y + kLandAbove;
    const float apex = std::max(player->position().y, landing) + jumpUp;
    tween(player).moveY(apex, moveTime / 2).ease(Ease::OutExpo).then([this, landing, moveTime] {
        tween(player).moveY(landing, moveTime / 2).ease(Ease::OutExpo).then([this] {
            player->dino->play(DinoClip::Land, DinoClip::Idle);
            tween(player).wait(kHomeAfter).then([this] {
                tween(player).move({originalX, originalY}, kHomeSeconds).then([this] {
                    tween(player).scale(1, kScaleSeconds);
                    tween(player).wait(kStandAfter).then([this] {
                        player->Stand();
                        player->MoveUpDown();
                        platformEffect->setActive(true);
                    });
                });
            });
        });
    });
}

void MusicGame::onActivateInput(int /*index*/) {
    inputStarted = true;
}

void MusicGame::onPressButton(int index) {
    showHand = false;
    hand->setActive(false);
    // Buttons are numbered from 1 and the song's entries from 0, so index 5 answers an entry of 4.
    if (index - 1 != song[playerInputIndex]) {
        ++numMisses;
        playerInputIndex = 0;
        DectivateButtons();
        after(kMissReactionDelay, [this] {
            audioSource->playOneShot(sadSound);
            player->Wrong();
            run(WaitBeforePlaySongAgain());
        });
        return;
    }
    // Compared before the increment below, so it holds on the release that answers the last note.
    if (playerInputIndex == songLength) {
        levelCompleted = true;
        // Nothing more is judged until the next melody: a press now would be held against notes beyond this one.
        DectivateButtons();
        after(kRightReactionDelay, [this] {
            replayEffect(winEffect);
            audioSource->playOneShot(rng::pick(happySounds));
            run(WaitBeforePlaySongAgain());
        });
    }
    ++playerInputIndex;
}

Sequence MusicGame::WaitBeforePlaySongAgain() {
    co_await seconds(kAgainDelay);
    inputStarted = false;
    ActivateButtons();
    PlaySong();
}

Sequence MusicGame::WaitBeforeActivateButtons() {
    co_await seconds(kListenDelay);
    ActivateButtons();
}

Sequence MusicGame::WaitBeforeShowHand() {
    co_await seconds(kHandDelay);
    if (!showHand) co_return;
    // StartGame has shuffled the song by now, and with no release yet it has not changed since, so
    // this is the button the melody began with.
    hand->setPosition(buttons[song[0]]->position() + kHandOffset);
    hand->setActive(true);
    co_await seconds(kHandSeconds);
    showHand = false;
    hand->setActive(false);
}

Sequence MusicGame::ShowEndPanel(float delay, int stars) {
    if (decide(Outcome::Won)) co_await closeWon({.stars = stars, .beforePanel = delay});
}

void MusicGame::ActivateButtons() {
    for (const auto& button : buttons) button->clickEnabled = true;
}

void MusicGame::DectivateButtons() {
    for (const auto& button : buttons) button->clickEnabled = false;
}

void MusicGame::SetButtonNoteIndex() {
    for (const auto& button : buttons) button->noteIndex = noteIndex;
}

}  // namespace playnest::music
