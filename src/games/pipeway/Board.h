#pragma once

#include <deque>
#include <map>

#include "engine/Engine.h"
#include "games/pipeway/PipewayLevel.h"

namespace playnest::pipeway {

class Board;

/// Board units: the board's own, a hundred to a world unit at its natural size.
inline constexpr float kBoardUnitsPerWorldUnit = 100;

/// The pictures and recipes that the board builds from.
class TileTables : public Component {
public:
    static inline Ref<TileTables> instance;

    Template tilePrefab;
    Template tileHintPrefab;
    /// One picture for each shape of `tilePs`.
    std::vector<std::string> tileSprites;
    std::vector<TileP> tilePs;
    /// One picture for each set of directions of `hintPaths`.
    std::vector<std::string> hintSprites;
    std::vector<std::vector<Cell>> hintPaths;
    Template ballPrefab;
    Template starPrefab;

    void created() override { instance = this; }
    /// The picture of a tile's shape: the first entry of its type whose openings are the tile's, in any order.
    std::string spriteFor(const TileP& tile) const;
    /// The picture of a hint tile's directions, in any order.
    std::string hintSpriteFor(const std::vector<Cell>& directions) const;
};

/// A tile of pipe on the board. A `Normal` one slides by a drag or a flick into an empty neighbouring cell.
class Tile : public Component {
public:
    /// The slide to a neighbouring cell, and the way back of a release that does not slide.
    static constexpr float kSlideSeconds = 0.03f;
    static constexpr float kReturnSeconds = 0.02f;
    /// Of a release that has not slid yet, in board units a second; at this speed or below it slides back.
    static constexpr float kFlickSpeed = 100;
    /// Of the cell's width, the drag that slides the tile.
    static constexpr float kSlideShare = 0.2f;

    TileP p;
    float width = 0;
    Cell position{0};
    Ref<Sprite> image;
    Ref<Object> star;
    Ref<Board> board;
    /// When a slide, or the move of an undo or redo, has ended.
    Event<Tile&, Cell> onTileMoveComplete;

    Cell moveDirect{0, -1};
    /// A drag is under way, and the tile has not slid yet.
    bool dragging = false;
    Vec2 beginMousePosition{0};
    double beginDragTime = 0;

    /// The middle of a cell, in the board's units.
    Vec2 GetLocalPosition(Cell cell) const { return (Vec2(cell) + 0.5f) * width; }
    /// A sliding tile takes no finger, and nothing else enters its cell.
    bool sliding() const { return sliding_; }
    bool CanMove(Cell direction) const;
    /// Moves to a cell in so many seconds, and then raises onTileMoveComplete.
    void moveTo(Cell cell, float seconds);
    /// Lets go of a drag that has not slid, and sends the tile back to its cell.
    void cancelDrag();
    void UpdateUI();

    void pressed() override;
    void update() override;
    void released() override;

private:
    void OnDrag();
    void slideOn();
    void sendBack();
    Vec2 shownOffset() const;

    bool sliding_ = false;
    Tween sendBack_;
};

/// A cell on the path of the solution, shown by the hint.
class TileHint : public Component {
public:
    float width = 0;
    Cell position{0};
    std::vector<Cell> paths;
    Ref<Sprite> image;

    void UpdateUI();
};

/// A move in the history.
struct AMove {
    Ref<Tile> tile;
    Cell fromPosition;
    Cell toPosition;
};

/// The board of one level: its tiles, their moves with undo and redo, the counters, the ball's run and the hint.
class Board : public Component {
public:
    static inline Ref<Board> instance;
    /// The hint shows one cell after another, this far apart.
    static constexpr float kHintStepSeconds = 0.1f;
    static constexpr float kHistorySlideSeconds = 0.08f;

    std::map<std::pair<int, int>, Ref<Tile>> tiles;
    /// Names the stored best.
    int levelNumber = 1;
    int size = 4;
    /// The board's width, in its own units.
    float width = 500;
    Ref<Text> currentMoveText, targetMoveText, bestMoveText;
    Ref<Object> tileRegion;
    Ref<Object> hintRegion;
    Ref<Object> starFlyingRegion;
    Ref<Object> ballRegion;
    /// Filled in order by the stars that the ball picks up.
    std::vector<Ref<Object>> headerStarTransforms;
    Ref<Button> undoButton, redoButton, hintButton;
    std::vector<AMove> moves;
    Ref<Tile> startTile, goalTile;
    Ref<Object> ball;
    std::vector<Ref<Tile>> pathTiles;
    /// The sides through which the ball leaves each of `pathTiles` but the goal.
    std::vector<Path> pathExits;
    int moveBallIndex = 0;
    int starCollected = 0;
    int numStarLoaded = 0;
    int moveCursor = -1;
    Level level;
    Ref<AudioSource> audioSource;
    std::string loopSound;
    std::deque<Ref<Object>> flyingStars;
    Path outPath = Path::Right;
    bool hintBeginShowing = false;
    bool hintShowing = false;
    /// The pipe is whole: nothing moves any more, and the ball rolls once the last slide has ended.
    bool complete = false;
    /// Raised when the pipe is whole, with the moves that it took.
    Event<int> onComplete;
    /// Raised when the ball has reached the goal.
    Event<> onBallToGoal;

    int currentMove() const { return currentMove_; }
    int targetMove() const { return targetMove_; }
    int bestMove() const { return bestMove_; }
    void setCurrentMove(int moves);
    void setTargetMove(int moves);
    void setBestMove(int moves);

    /// Builds the tiles, the stars, the hint and the ball of a level.
    void LoadLevel(const Level& level);
    /// The counters, from the level and the stored best; after LoadLevel().
    void ShowCounters();

    Ref<Tile> GetTile(Cell cell) const;
    /// The level with every tile where it stands now.
    Level arrangement() const;
    bool CanMove(const Tile& tile, Cell direction) const;
    bool slidesUnderWay() const;
    void ChangeTilePosition(Tile& tile, Cell cell);
    /// The star's place on its tile: in a bend it sits towards the inner corner.
    void SetStarPosition(const Tile& tile, Object& star) const;

    /// A slide begins: the move is made now, so that the cell it enters is taken at once.
    void CommitMove(Tile& tile, Cell newPosition);
    /// A slide, an undo or a redo has ended.
    void OnMoveTileComplete(Tile& tile, Cell cell);
    void UndoMove();
    void RedoMove();
    void UpdateUndoRedoButton();

    /// Walks the pipe into `pathTiles`; true if it runs from the start to the goal.
    bool CheckComplete();
    /// Rolls the ball through the next tile of `pathTiles`.
    void MoveBall();
    void CollectStar(Object& star);
    void OnStarMoveComplete();

    void ShowHint();
    void HideHint();

    void created() override;

private:
    enum class Step { Undo, Redo };
    void buildHint();
    void takeStep(Step step);
    void finishRun();
    Sequence IESHowHint();
    std::vector<Ref<TileHint>> hintTiles_;
    /// Undos and redos that wait for the slides to end.
    std::deque<Step> waitingSteps_;
    bool ballStarted_ = false;
    int currentMove_ = 0, targetMove_ = 0, bestMove_ = 0;
};

/// Whether a release after a drag of `distance` board units, held so long, is quick enough to slide the tile. One in
/// the frame that the drag began has no speed.
bool isFlick(float distance, double heldSeconds);

/// The midpoint of two points, moved by `delta` along the left normal of the line between them.
Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta);

}  // namespace playnest::pipeway
