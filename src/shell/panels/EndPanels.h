#pragma once

#include "shell/panels/Mascot.h"
#include "shell/panels/Panel.h"
#include "shell/panels/Scores.h"

namespace playnest {

/// The win panel with a title and stars.
class UIEndPanelNoTime : public UIPanel {
public:
    std::vector<Ref<Sprite>> Stars;
    /// One for each star.
    std::vector<Ref<Object>> FXFireworks;
    Ref<AudioSource> audioSource;

    /// The title is "Level " and `btitle`, or "Completed" for "-1".
    virtual void showPanel(const std::string& btitle);
    /// Pops that many stars, or all there are, beginning two seconds from now.
    void setStars(int count);

private:
    void popStar(int index);
};

/// The win panel that also counts up the round's time, and keeps the best one.
class UIEndGamePanelMoves : public UIEndPanelNoTime {
public:
    /// This round's score, and the best.
    Ref<Object> TimeSlot1, TimeSlot2;
    Ref<Text> TimeValue1, TimeValue2;
    Ref<Object> FXHightScore;

    float FinalStageTime = 0;
    /// This showing has stored a new record.
    bool isHightScore = false;

    /// Stores the time if it is the level's shortest. A game without levels passes an empty `LevelName`.
    void setScoreTime(float time, const std::string& GameName, const std::string& LevelName);

protected:
    enum class Better { Lower, Higher };
    using Format = std::string (*)(float);

    void arrived() override;
    void keepBest(float score, const std::string& key, Better better, Format format);
    void countUp(float score, float seconds, Format format);
};

/// The win panel for a time, or for a count of moves or points.
class UIEndGamePanel : public UIEndGamePanelMoves {
public:
    Ref<Sprite> ScoreIcon;
    int FinalMoves = 0;

    /// Like showPanel, but counts up the moves instead of the time. `icon` is the sprite beside the count.
    void showPanel2(const std::string& btitle, const std::string& icon = "panels/moves");
    /// Fewer are better.
    void setTotalMoves(int moves, const std::string& GameName, const std::string& LevelName);
    /// More are better.
    void setTotalMovesMax(int moves, const std::string& GameName, const std::string& LevelName);

private:
    void arrived() override;

    bool countsMoves_ = false;
};

/// The panel of a lost round, with "Home" and "Replay".
class UIEndGameFaildedPanel : public UIPanel {
public:
    /// The title is "Failed", whatever the argument.
    void showPanel(const std::string& btitle = {});
};

/// The end of a match against the computer. Its third button, "Play", reports "Next".
class UIEndGameAI : public UIPanel {
public:
    /// "win", "lose" or "tie". Any other state leaves the banner as it is.
    void showPanel(const std::string& state);

    Ref<Sprite> TopBanner;
    Ref<Mascot> mascot;

private:
    void announce(const std::string& title, Color ribbon, Mood mood);
};

/// Plays a bang whenever the particles of its object grow in number.
class UIFXFireworksSound : public Component {
public:
    std::vector<std::string> FireworksSounds{"sfx/firework-1", "sfx/firework-2", "sfx/firework-3"};

    void start() override;
    void update() override;

private:
    Ref<AudioSource> audioSource_;
    Ref<Particles> particles_;
    int lastCount_ = 0;
};

/// @name Builders
/// Each adds an inactive panel that fills the canvas: "EndGame", "EndGameFailed" or, for a match, "EndPanel".
UIEndGamePanel& addEndGamePanel(Object& canvas);
UIEndPanelNoTime& addEndPanelNoTime(Object& canvas);
UIEndGameFaildedPanel& addFailedPanel(Object& canvas);
UIEndGameAI& addVersusPanel(Object& canvas);

}  // namespace playnest
