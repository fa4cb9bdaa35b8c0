#pragma once

#include "games/music/MusicStage.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"

namespace playnest::music {

/// Repeat the melody: the dinosaur hops from button to button, each sounds as it lands, and the child presses the
/// same buttons in the same order. Six levels of two to five notes in the one scene; a wrong press shows a new melody
/// of the same length. Stars by the misses of the whole game; it cannot be lost.
class MusicGame : public GameFrame {
public:
    static constexpr int kLevels = 6;

    Ref<MusicPlayer> player;
    /// Entry i is the button of song value i.
    std::vector<Ref<MusicButton>> buttons;
    Ref<HintHand> hand;
    /// Where the figure stands between melodies, and what shines on it while it is there.
    Ref<Object> mainPlatform;
    Ref<Object> platformEffect;
    /// Bursts over the stage when a melody has been repeated right.
    Ref<Object> winEffect;

    /// Reshuffled before every melody, which is its first `songLength` + 1 entries: no button twice in a melody.
    std::array<int, kButtons> song{0, 1, 2, 3, 4, 5, 6, 7, 8};
    /// By level: the index of the melody's last note, and the seconds of a hop and of the wait after it.
    std::array<int, kLevels> levelNotes{1, 2, 2, 3, 3, 4};
    std::array<float, kLevels> levelSpeeds{0.75f, 0.75f, 0.5f, 0.75f, 0.5f, 0.75f};

    /// The place in the melody of the next press that is expected.
    int playerInputIndex = 0;
    /// 0 to 5 while playing, kLevels once finished.
    int currentLevel = 0;
    /// The place in the melody of the note being shown.
    int currentNote = 0;
    int songLength = 0;
    /// How far the hop rises above the higher of its two ends.
    float jumpUp = 0.5f;
    /// The sound set of this visit, 1 to kSoundSets.
    int noteIndex = 1;
    int numMisses = 0;
    /// Where the figure stands between melodies.
    float originalX = 0, originalY = 0;
    /// The melody on show has been repeated right.
    bool levelCompleted = false;
    /// A button has been pressed since the melody was last shown.
    bool inputStarted = false;
    bool showHand = true;

    std::vector<std::string> happySounds;
    std::vector<std::string> fartSounds;
    std::string sadSound;

    /// The melody being shown or asked for, as song values.
    std::span<const int> melody() const { return std::span(song).first(songLength + 1); }
    /// Every button takes presses: the melody has been shown, and the child may repeat it.
    bool listening() const;
    /// 3 for no miss or one, 2 for two or three, 1 for more.
    static int starsFor(int misses);

    void start() override;

private:
    void StartGame();
    void PlaySong();
    void completeLevel();
    void PlayNote();
    void MovePlayer(Vec2 to);
    void onActivateInput(int index);
    void onPressButton(int index);
    void ActivateButtons();
    void DectivateButtons();
    void SetButtonNoteIndex();
    /// Moves the platform and the figure lower on a squarer screen.
    void fitToScreen();

    Sequence WaitBeforeStartGame();
    Sequence WaitBeforeShowHand();
    Sequence WaitBeforePlaySongAgain();
    Sequence WaitBeforeActivateButtons();
    Sequence ShowEndPanel(float delay, int stars);
};

}  // namespace playnest::music
