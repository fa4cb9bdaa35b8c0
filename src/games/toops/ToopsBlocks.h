#pragma once

#include <array>

#include "engine/Engine.h"
#include "kit/Shuffle.h"

namespace playnest::toops {

/// The tags of the balls and of the blocks' bodies.
inline constexpr std::string_view kBallTag = "Toops/Ball";
inline constexpr std::string_view kBlockTag = "Toops/Block";

/// Rows of blocks, indexed by the number of rows made so far; later rows use the last entry.
inline constexpr std::array numObjs{1, 1, 2, 2, 1, 2, 3, 3, 3, 2, 2, 2, 3, 3, 2,
                                    3, 3, 2, 3, 2, 3, 1, 3, 3, 1, 3, 3, 2, 3};
inline constexpr std::array minScore{1, 1, 1, 2, 4, 2, 2, 2, 2, 3, 3, 2, 4, 4, 3,
                                     3, 3, 5, 4, 6, 4, 6, 5, 6, 7, 3, 2, 8, 3};
/// The bound itself is never drawn, unless it equals the lower one.
inline constexpr std::array maxScore{1,  2,  3, 3,  4,  4, 5,  6,  5,  7,  7,  5,  8,  9, 10,
                                     11, 12, 9, 12, 13, 9, 15, 14, 15, 16, 17, 18, 19, 20};

/// A block's number for a row: from `minScore` up to, but not including, `maxScore`.
int drawBlockNumber(int index);

/// Tells its block of every ball that bumps into the block's body.
class ToopsObjectCollider : public Component {
public:
    bool canTouch = true;
    Event<> OnObjectHit;

    void collisionBegan(const Collision& collision) override;
    void PreventTouch() { canTouch = false; }
};

/// A numbered block. Each ball that bumps it takes one off, and at 0 it bursts. A winged one flaps and pulls faces;
/// the others spin slowly.
class ToopsObject : public Component {
public:
    /// The body: the picture, the collider and its sensor. It turns; the number does not.
    Ref<Object> objImg;
    /// On a child of the body, which squashes on a bump.
    Ref<Sprite> objSprite;
    /// Stays upright above the number, and goes with the body.
    Ref<Object> face;
    Ref<Text> objText;
    Ref<Object> destroyEff;
    /// A puff in the block's own colour, with the burst.
    Ref<Object> burstPuff;
    /// The "+1" that rises from a burst.
    Ref<Object> scoreText;
    Ref<Object> explodeEff;
    Ref<Object> leftWing, rightWing;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Event<> OnObjectCompleted;

    bool hasWings = false;
    int currentScore = 0;
    /// Degrees: where the present turn ends.
    float rotateNum = 0;
    bool isRotating = false;
    /// False once it bursts or explodes.
    bool isActive = true;
    bool clockWise = false;

    std::string stateHappy = "Happy", stateHit = "Hit", stateWait = "Wait";
    std::string bounceSound = "toops/bump", destroySound = "toops/burst";

    void created() override;

    void SetScore(int score);
    void ObjectHit();
    void ActivateWings();
    void ActivateRotate();
    /// The end of the game: it goes up in a puff, whatever its number.
    void ExplodeElement();

    /// @name The winged ones' moods
    void Hit() { playState(stateHit); }
    void Happy() { playState(stateHappy); }
    void Wait() { playState(stateWait); }

private:
    void RotateObject();
    void RemoveElement();
    Sequence WaitBeforeExplode();
    void playState(const std::string& state);
    void flash();
    void punch();
    void stillAll();
};

/// Makes the rows, raises them after every volley, keeps the score, and says when a row has reached the bar.
class ToopsStage : public Component {
public:
    static constexpr float kBaseScale = 0.85f;
    /// How far the rows rise after each volley.
    static constexpr float kRise = 1.5f;
    /// The blocks' scale on a screen of this shape: the squarer the screen, the larger.
    static float scaleFor(float shape);

    /// The slots of a row, at least three; shuffled for every row.
    std::vector<Ref<Object>> rowPositions;
    std::vector<Template> objPrefabs;
    /// The count beside the word "Score:".
    Ref<Text> currentScoreText;
    /// A row whose blocks reach its height ends the game.
    Ref<Object> finalBar;
    Ref<Object> objCont;
    std::vector<Ref<ToopsObject>> allObjects;
    Ref<AudioSource> audioSource;
    std::string newRowSound = "toops/new-row", endSound = "toops/end";
    /// Makes the help hand below the stage.
    std::function<Object&(Object& stage, Vec2 at)> HelpHandPref;
    Event<> OnStageFailed;

    float prefScale = kBaseScale;
    float moveUpY = kRise;
    int currentStep = -1;
    int currentIndex = 0;
    int currentScore = 0;
    bool stageActive = true;
    bool IsFirstTime = true;
    Vec2 FirstRowPos{0};
    /// The hand shows once in a run of the app.
    static inline bool ShouldShowHelp = true;

    void start() override;

    void StartStage() { MoveStageUp(); }
    void MoveStageUp();
    void SetScore();

private:
    void AddRow();
    void addBlock(Ref<Object> slot, int number, bool winged);
    void EndAllElements();
    void ShowHelpHand();
    Sequence WaitBeforeWave();
    Sequence WaitBeforeStop();
    std::vector<ToopsObject*> activeBlocks() const;

    SequenceHandle WaitActivity;
    bool failed_ = false;
};

}  // namespace playnest::toops
