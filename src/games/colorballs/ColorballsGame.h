#pragma once

#include "games/colorballs/ColorballsPieces.h"
#include "games/colorballs/ColorballsPuzzle.h"
#include "kit/cast/Dino.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"
#include "shell/frame/GameFrame.h"
#include "shell/panels/ColorballsNextlevel.h"

namespace playnest::colorballs {

inline constexpr int kColours = 5;

/// The small picture of how the balls must stand. Its tubes slide down into it, with their balls.
class ColorballsResult : public Component {
public:
    /// Where the bottom slot of each tube comes to rest.
    std::array<Ref<Object>, kTubes> tubePositions;
    Template longPrefab, shortPrefab, ballPrefab;
    std::array<int, kTubes> tubesOrder{0, 1, 2};
    /// By colour index.
    std::vector<Ref<Object>> balls;
    std::array<Ref<ColorballsTube>, kTubes> allTubes;
    /// The height that the tubes slide down from, above the view.
    float startY = 0;
    Ref<AudioSource> audioSource;

    void build(const std::array<std::string, kTubes>& kinds, const Arrangement& target,
               const std::array<std::string, kColours>& ballTypes);
};

/// Places the level's caption for the screen's shape.
struct ColotballsCamera {
    /// Pixels that the caption moves up by, for a height divided by width.
    static float captionRaise(float shape);
};

/// Eight levels of moving balls between three tubes until they stand as in the picture. Each solved level reloads the
/// scene for the next one; the eighth ends on the stars. Nothing loses.
class ColorballsGame : public GameFrame {
public:
    /// 1 to 8; 0 starts at the first. It outlives the scene, so that a child who leaves comes back to the same level.
    static inline int levelNum = 0;

    Ref<ColorballsNextlevel> nextLevelEffect;
    Template longPrefab, shortPrefab, ballPrefab;
    Ref<ColorballsResult> result;
    Ref<Text> levelText;
    /// Where the bottom slot of each play tube stands.
    std::array<Ref<Object>, kTubes> tubePositions;
    std::array<std::string, kColours> ballTypes{"ball-1", "ball-2", "ball-3", "ball-4", "ball-5"};
    std::array<std::string, kTubes> levelTubes;
    int numBalls = 0;
    std::array<int, kTubes> tubesOrder{0, 1, 2};
    std::array<Ref<ColorballsTube>, kTubes> allTubes;
    bool firstTime = true;
    /// By colour index.
    std::vector<Ref<ColorballsBall>> balls;
    /// Peeks out beside the picture, watches the balls and cheers.
    Ref<Dino> watcher;
    /// Shows a child who hesitates the next move, with a faint ball that it carries.
    Ref<HintHand> hand;
    Ref<Sprite> handBall;

    ColorballsGame();
    void created() override;
    void start() override;
    void update() override;

    /// Every ball stands in the tube and the slot of its twin in the picture.
    bool IsSolved() const;
    /// Once solved, a level stays so: nothing can be moved until the next one.
    bool levelSolved() const { return solved_; }
    /// The balls in play, and the picture, as the puzzle sees them.
    Arrangement arrangement() const;
    const Arrangement& target() const { return *target_; }
    /// Null for an empty tube.
    Ref<ColorballsBall> topBall(int tube) const;

private:
    void halt() override;
    void resume() override;

    std::array<int, kTubes> capacities() const;
    /// Deals until the balls stand otherwise than in the picture. False, with an error, for content that cannot work.
    bool dealPlay();
    void buildPlay(const Arrangement& dealt);
    Sequence enableAfter(float seconds);
    void ActivateBalls();
    void DeactivateBalls();
    void popIn();
    void BallInPlace(int tubeIndex);
    void celebrate();
    Sequence ShowEndPanel();
    void showNextMove();

    std::optional<Arrangement> target_;
    Patience patience_;
    bool redealt_ = false;
    bool ready_ = false;
    bool solved_ = false;
};

}  // namespace playnest::colorballs
