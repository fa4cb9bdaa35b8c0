/*
 * Runs the sliding puzzle: tiles are dragged into free cells until a pipe joins the start to the
 * goal, and then a ball rolls through it. A drag ends in Tile::slideOn, which commits the move to
 * the board before the picture has arrived. The board keeps the tiles by cell, the history for
 * undo and redo, and the counters. When the last slide is over, OnMoveTileComplete either starts
 * the ball or takes the steps that were waiting. LoadLevel has to come before all of this, and it
 * relies on TileTables::instance for its pictures and prefabs.
 */
#include "games/pipeway/Board.h"

#include <cmath>

#include "games/pipeway/PipewayPrefs.h"
#include "games/pipeway/PipewaySound.h"
#include "shell/panels/Scores.h"

namespace playnest::pipeway {
namespace {

constexpr int kMostStars = 3;
/// A tile's picture leaves a hairline between neighbours; a hint's overlaps them a little.
constexpr float kTileInset = 2.5f;
constexpr float kHintOutset = 1;
/// Towards the inner corner of a bend, as a share of the cell.
constexpr float kStarInBend = 0.13f;

/// The ball rolls straight at board units a second, and round a bend at world units a second.
constexpr float kBallSpeed = 500;
constexpr float kBallBendSpeed = 5;
constexpr float kBendEntry = 1.0f / 3;
constexpr float kBendCorner = 0.14f;
constexpr float kStarDelay = 0.1f;
constexpr float kStarFlightSeconds = 0.7f;
constexpr float kStarArc = -0.5f;
constexpr float kHeaderPopSeconds = 0.2f;
/// A button with nothing to do rests in solid stone grey, so it reads as asleep and not as broken glass.
constexpr Color kRestingTint = Color::hex(0xb9b4c4);
constexpr float kRestingOpacity = 0.75f;
constexpr Vec2 kCounterPunch{0.3f, 0.3f};
constexpr float kCounterPunchSeconds = 0.3f;

// The key holds the column first and the row second, and arrangement() depends on that order.
std::pair<int, int> keyOf(Cell cell) {
    return {cell.x, cell.y};
}

// The order of the sides does not matter, so {a, b} equals {b, a}. The test counts on no list
// naming a side twice.
bool sameSides(const std::vector<Path>& a, const std::vector<Path>& b) {
    return a.size() == b.size() && std::ranges::all_of(a, [&](Path side) { return std::ranges::count(b, side) > 0; });
}

// `none` is the count that stands for no figure at all: a target of 0 is shown as a dash.
std::string countText(int count, int none) {
    return count == none ? "-" : std::to_string(count);
}

// Adds up straight legs, starting at `from`: from (0, 0) over (3, 0) to (3, 4) gives 3 + 4 = 7.
float lengthOf(Vec2 from, const std::vector<Vec2>& points) {
    float length = 0;
    for (const Vec2 point : points) {
        length += glm::length(point - from);
        from = point;
    }
    return length;
}

void setUsable(Button& button, bool usable) {
    button.interactable = usable;
    for (Sprite* sprite : button.object().getAll<Sprite>()) {
        sprite->setColor(usable ? kWhite : kRestingTint).setOpacity(usable ? 1 : kRestingOpacity);
    }
}

}  // namespace

// The two tables run in parallel, and the search stops at the end of the shorter. Without a match
// it returns an empty name, and UpdateUI then keeps the picture it has.
std::string TileTables::spriteFor(const TileP& tile) const {
    for (std::size_t index = 0; index < tilePs.size() && index < tileSprites.size(); ++index) {
        if (tilePs[index].type == tile.type && sameSides(tilePs[index].paths, tile.paths)) return tileSprites[index];
    }
    logging::error("no picture shows a tile of {} openings", tile.paths.size());
    return {};
}

std::string TileTables::hintSpriteFor(const std::vector<Cell>& directions) const {
    for (std::size_t index = 0; index < hintPaths.size() && index < hintSprites.size(); ++index) {
        const std::vector<Cell>& drawn = hintPaths[index];
        const bool same = drawn.size() == directions.size() &&
                          std::ranges::all_of(directions, [&](Cell way) { return std::ranges::count(drawn, way) > 0; });
        if (same) return hintSprites[index];
    }
    logging::error("no hint picture shows {} directions", directions.size());
    return {};
}

// --- Tile ---

bool Tile::CanMove(Cell direction) const {
    // Only Normal tiles slide, so the start and the goal keep their cells for the whole round.
    return p.type == TileType::Normal && board && board->CanMove(*this, direction);
}

void Tile::UpdateUI() {
    if (!image || !TileTables::instance) return;
    const std::string sprite = TileTables::instance->spriteFor(p);
    if (!sprite.empty()) image->setSprite(sprite);
    image->setSize(Vec2(width - kTileInset));
}

void Tile::pressed() {
    if (!board || board->complete || sliding_ || timeScale() == 0) return;
    board->HideHint();
    // A tile can be caught on its way back. Its return has to stop, or the tween would pull
    // against the finger.
    sendBack_.kill();
    dragging = true;
    beginDragTime = gameClock();
    beginMousePosition = input::pointerInWorld();
}

void Tile::update() {
    if (dragging && timeScale() != 0) OnDrag();
}

Vec2 Tile::shownOffset() const {
    // `position` is the cell that the board counts with, and the picture may be elsewhere during a
    // drag or a slide. This is the distance between the two.
    return localPosition() - GetLocalPosition(position);
}

void Tile::OnDrag() {
    const Vec2 d = input::pointerInWorld() - beginMousePosition;
    // The longer part of the drag decides the axis, and a tie counts as up or down. The direction
    // is chosen anew on each frame, so a held tile can change its mind.
    const bool across = std::abs(d.x) > std::abs(d.y);
    if (across) {
        moveDirect = {d.x > 0 ? 1 : -1, 0};
    } else {
        moveDirect = {0, d.y > 0 ? 1 : -1};
    }
    // Towards an occupied cell or the rim the picture stays where it was last drawn.
    if (!CanMove(moveDirect)) return;
    const float reach = std::abs(across ? d.x : d.y) * kBoardUnitsPerWorldUnit;
    setLocalPosition(GetLocalPosition(position) + Vec2(moveDirect) * reach);
    // Past this share of the cell the tile goes on by itself, without waiting for the release.
    if (glm::length(shownOffset()) > width * kSlideShare) slideOn();
}

void Tile::released() {
    if (!dragging) return;
    dragging = false;
    // A short but quick drag counts as well. The direction is tested again, because the last one
    // tried may have been blocked.
    if (isFlick(glm::length(shownOffset()), gameClock() - beginDragTime) && CanMove(moveDirect) && timeScale() != 0) {
        slideOn();
    } else {
        sendBack();
    }
}

void Tile::cancelDrag() {
    if (!dragging) return;
    dragging = false;
    sendBack();
}

void Tile::slideOn() {
    // Cleared first, because CommitMove may end the round and cancel the drags that are still on,
    // and this tile must not be among them.
    dragging = false;
    const Cell target = position + moveDirect;
    // The board gives the cell to this tile before the slide begins, so no other tile can enter it
    // in the meantime.
    board->CommitMove(*this, target);
    moveTo(target, kSlideSeconds);
    playEffect(Sound::Others::Slide, 1);
}

// The way back does not count as a slide: it blocks neither a new press nor undo. The tween is
// kept so that pressed and moveTo can stop it.
void Tile::sendBack() {
    sendBack_ = tween().moveLocal(GetLocalPosition(position), kReturnSeconds);
}

void Tile::moveTo(Cell cell, float seconds) {
    sendBack_.kill();
    sliding_ = true;
    tween().moveLocal(GetLocalPosition(cell), seconds).then([this, cell] {
        // This has to come before the event, since the board asks in its handler whether a tile is
        // still sliding.
        sliding_ = false;
        onTileMoveComplete(*this, cell);
    });
}

// --- TileHint ---

void TileHint::UpdateUI() {
    if (!image || !TileTables::instance) return;
    const std::string sprite = TileTables::instance->hintSpriteFor(paths);
    if (!sprite.empty()) image->setSprite(sprite);
    image->setSize(Vec2(width + kHintOutset));
}

// --- Board ---

void Board::created() {
    instance = this;
    audioSource = get<AudioSource>();
}

void Board::setCurrentMove(int count) {
    const bool changed = count != currentMove_;
    currentMove_ = count;
    if (!currentMoveText) return;
    currentMoveText->text = std::to_string(count);
    // The number is written each time but jumps only when it has changed, so setting 0 at the
    // start of a level makes no fuss.
    if (changed) tween(currentMoveText).punchScale(kCounterPunch, kCounterPunchSeconds, 3);
}

void Board::setTargetMove(int count) {
    targetMove_ = count;
    if (targetMoveText) targetMoveText->text = countText(count, 0);
}

void Board::setBestMove(int count) {
    bestMove_ = count;
    if (bestMoveText) bestMoveText->text = countText(count, -1);
}

void Board::LoadLevel(const Level& loaded) {
    level = loaded;
    size = level.size;
    const float cellWidth = width / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const TileP& entry = level.at({x, y});
            if (entry.type == TileType::None) continue;
            Object& object = instantiate(TileTables::instance->tilePrefab, tileRegion);
            auto& tile = *object.get<Tile>();
            // The tile's data, cell and width must be in place before UpdateUI, which chooses and
            // sizes the picture by them.
            tile.p = entry;
            tile.position = {x, y};
            tile.width = cellWidth;
            tile.board = this;
            tile.UpdateUI();
            // The touch area fills the whole cell, although the picture is a little smaller, so
            // there is no dead strip between neighbours.
            if (auto* box = object.get<BoxCollider>()) box->size = Vec2(cellWidth);
            tile.onTileMoveComplete.subscribe(this, &Board::OnMoveTileComplete);
            object.setLocalPosition(tile.GetLocalPosition(tile.position));
            tiles[keyOf(tile.position)] = tile;
            if (entry.type == TileType::Start) startTile = tile;
            if (entry.type == TileType::Goal) goalTile = tile;

            if (!entry.hasStar) continue;
            if (numStarLoaded >= kMostStars) {
                // A fourth star never exists, not even for the ball.
                tile.p.hasStar = false;
                continue;
            }
            Object& star = instantiate(TileTables::instance->starPrefab, object);
            star.setLocalPosition({0, 0});
            tile.star = star;
            SetStarPosition(tile, star);
            ++numStarLoaded;
        }
    }
    buildHint();
    if (startTile) {
        ball = instantiate(TileTables::instance->ballPrefab, ballRegion);
        ball->setLocalPosition(startTile->GetLocalPosition(startTile->position));
    }
}

void Board::ShowCounters() {
    setCurrentMove(0);
    const float stored = readBest(bestScoreKey(kGameScene, std::to_string(levelNumber)));
    setBestMove(static_cast<int>(std::lround(stored)));
    setTargetMove(level.targetMove);
    if (bestMove_ == -1) setBestMove(0);
    UpdateUndoRedoButton();
}

// Null means a free cell, but also one outside the board. CanMove therefore tests the bounds on
// its own.
Ref<Tile> Board::GetTile(Cell cell) const {
    const auto found = tiles.find(keyOf(cell));
    return found == tiles.end() ? nullptr : found->second;
}

Level Board::arrangement() const {
    Level now = level;
    now.maps.assign(static_cast<std::size_t>(size * size), TileP{});
    for (const auto& [cell, tile] : tiles) {
        // Cells are stored row by row. On a board of size 4, cell (1, 2) goes to index 2 * 4 + 1 =
        // 9, and free cells keep a default TileP.
        if (tile) now.maps[static_cast<std::size_t>(cell.second * size + cell.first)] = tile->p;
    }
    return now;
}

bool Board::CanMove(const Tile& tile, Cell direction) const {
    const Cell target = tile.position + direction;
    return target.x >= 0 && target.y >= 0 && target.x < size && target.y < size && !GetTile(target) && !tile.sliding();
}

bool Board::slidesUnderWay() const {
    return std::ranges::any_of(tiles, [](const auto& entry) { return entry.second && entry.second->sliding(); });
}

void Board::ChangeTilePosition(Tile& tile, Cell cell) {
    // The old key is taken from tile.position, so the erase must come before the position changes.
    tiles.erase(keyOf(tile.position));
    tile.position = cell;
    tiles[keyOf(cell)] = tile;
}

void Board::SetStarPosition(const Tile& tile, Object& star) const {
    Vec2 offset{0};
    if (tile.p.paths.size() >= 2) {
        // On a straight pipe the two vectors cancel out and the star stays in the middle. On a
        // bend with (1, 0) and (0, 1) they add up to (1, 1), which for a width of 100 moves the
        // star by (13, 13) towards the inner corner.
        const Cell bend = GetPathVector(tile.p.paths[0]) + GetPathVector(tile.p.paths[1]);
        offset = Vec2(bend) * kStarInBend * tile.width;
    }
    star.setLocalPosition(offset);
}

void Board::CommitMove(Tile& tile, Cell newPosition) {
    // A new move drops whatever was undone. With five moves and the cursor at 2, the entries 3 and
    // 4 go and the new one becomes entry 3. At -1 the whole history goes.
    moves.erase(moves.begin() + (moveCursor + 1), moves.end());
    moves.push_back({tile, tile.position, newPosition});
    moveCursor = static_cast<int>(moves.size()) - 1;
    ChangeTilePosition(tile, newPosition);
    setCurrentMove(currentMove_ + 1);
    UpdateUndoRedoButton();
    if (!CheckComplete()) return;
    complete = true;
    if (currentMove_ < bestMove_ || bestMove_ == -1) {
        setBestMove(currentMove_);
        Prefs::setBestMove(currentMove_);
    }
    // Another finger may still hold a tile, and nothing may be left out of place once the round is
    // over.
    for (const auto& [cell, each] : tiles) {
        if (each) each->cancelDrag();
    }
    UpdateUndoRedoButton();
    onComplete(currentMove_);
}

void Board::OnMoveTileComplete(Tile& /*tile*/, Cell /*cell*/) {
    if (slidesUnderWay()) return;
    // The last slide is over here, so the pipe is also whole to the eye. The exchange makes sure
    // that the ball starts only once.
    if (complete && !std::exchange(ballStarted_, true)) {
        MoveBall();
        return;
    }
    // A step that moves a tile starts a slide, which ends the loop until that slide has arrived.
    // It goes on at once only when a step had nothing to do.
    while (!waitingSteps_.empty() && !slidesUnderWay()) {
        const Step step = waitingSteps_.front();
        waitingSteps_.pop_front();
        takeStep(step);
    }
}

void Board::UndoMove() {
    if (complete || moveCursor < 0) return;
    if (slidesUnderWay()) {
        // A press during a slide is kept and not lost. takeStep checks the cursor again, since the
        // steps ahead of it in the queue may have used up the history.
        waitingSteps_.push_back(Step::Undo);
        return;
    }
    takeStep(Step::Undo);
}

void Board::RedoMove() {
    if (complete || moveCursor >= static_cast<int>(moves.size()) - 1) return;
    if (slidesUnderWay()) {
        waitingSteps_.push_back(Step::Redo);
        return;
    }
    takeStep(Step::Redo);
}

void Board::takeStep(Step step) {
    const bool undo = step == Step::Undo;
    if (complete || (undo && moveCursor < 0) || (!undo && moveCursor >= static_cast<int>(moves.size()) - 1)) return;
    // moveCursor is the index of the last move in force, or -1. With three moves it is 2: undo
    // plays entry 2 backwards and then goes to 1, while redo first returns to 2 and plays it
    // forwards.
    if (!undo) ++moveCursor;
    const AMove& move = moves[moveCursor];
    if (!move.tile) return;
    Tile& tile = *move.tile;
    const Cell to = undo ? move.fromPosition : move.toPosition;
    // The tile may be in the player's hand. Cancelling starts a way back, which moveTo then stops,
    // so the two must stay in this order.
    tile.cancelDrag();
    tile.moveTo(to, kHistorySlideSeconds);
    ChangeTilePosition(tile, to);
    setCurrentMove(currentMove_ + (undo ? -1 : 1));
    if (undo) --moveCursor;
    UpdateUndoRedoButton();
    playEffect(Sound::Others::Slide, 1);
}

void Board::UpdateUndoRedoButton() {
    if (undoButton) setUsable(*undoButton, !complete && moveCursor >= 0);
    if (redoButton) setUsable(*redoButton, !complete && moveCursor < static_cast<int>(moves.size()) - 1);
    if (hintButton) setUsable(*hintButton, !complete && !hintTiles_.empty());
}

// Besides the answer this leaves the tiles of the pipe and the sides by which it goes on in
// pathTiles and pathExits, which MoveBall follows later. Both are built anew after each move.
bool Board::CheckComplete() {
    pathTiles.clear();
    pathExits.clear();
    if (!startTile) return false;
    const PipeWalk walk = walkPipe(startTile->position, size, [this](Cell cell) -> const TileP* {
        const Ref<Tile> tile = GetTile(cell);
        return tile ? &tile->p : nullptr;
    });
    for (const Cell cell : walk.cells) pathTiles.push_back(GetTile(cell));
    pathExits = walk.exits;
    // A pipe that ends somewhere else than on the goal tile does not count.
    return walk.complete && pathTiles.back() == goalTile;
}

// Each call rolls the ball over one tile and is called again when that roll ends. On the first
// tile it goes from its place to the exit, on the last to the middle, and on the others from edge
// to edge. After the last tile finishRun takes over.
void Board::MoveBall() {
    const int count = static_cast<int>(pathTiles.size());
    if (moveBallIndex >= count) return finishRun();
    const Tile& tile = *pathTiles[moveBallIndex];
    if (tile.p.hasStar && tile.star) {
        after(kStarDelay, [this, star = tile.star] {
            if (star) CollectStar(*star);
            playEffect(Sound::Others::GetStar, 1);
        });
    }
    const Vec2 middle = tile.GetLocalPosition(tile.position);
    const float w = tile.width;
    const auto edge = [&](Path side) { return middle + Vec2(GetPathVector(side)) * w / 2.0f; };

    Tween roll;
    if (moveBallIndex == 0) {
        outPath = pathExits.front();
        const Vec2 to = edge(outPath);
        roll = tween(ball).moveLocal(to, glm::length(to - ball->localPosition()) / kBallSpeed);
    } else if (moveBallIndex == count - 1) {
        roll = tween(ball).moveLocal(middle, glm::length(middle - ball->localPosition()) / kBallSpeed);
    } else {
        // The ball leaves by the side that the walk went on through, whatever other openings the tile has.
        const Path entry = opposite(outPath);
        outPath = pathExits[moveBallIndex];
        // The ball comes in by the side that faces the last exit. If it also goes out opposite to
        // that side, the tile is straight and one line will do.
        if (opposite(entry) == outPath) {
            const Vec2 to = edge(outPath);
            roll = tween(ball).moveLocal(to, glm::length(to - ball->localPosition()) / kBallSpeed);
        } else {
            const Vec2 in = GetPathVector(entry), out = GetPathVector(outPath);
            const Object& region = *ballRegion;
            // For a width of 90, coming from (-1, 0) and leaving by (0, 1), the points lie at
            // (-30, 0), (-12.6, 12.6), (0, 30) and (0, 45) from the middle. They are turned into
            // world positions, which is why the bend has a speed of its own.
            std::vector<Vec2> points{region.toWorld(middle + in * w * kBendEntry),
                                     region.toWorld(middle + (in + out) * kBendCorner * w),
                                     region.toWorld(middle + out * w * kBendEntry), region.toWorld(edge(outPath))};
            const float seconds = lengthOf(ball->position(), points) / kBallBendSpeed;
            roll = tween(ball).path(std::move(points), seconds);
        }
    }
    if (audioSource) audioSource->playOneShot(loopSound);
    roll.ease(Ease::Linear).then([this] { MoveBall(); });
    ++moveBallIndex;
}

void Board::finishRun() {
    // In Star mode the stars picked up on the way count. Otherwise they are worked out from the
    // moves made against the target.
    const int stars = level.mode == LevelMode::Star ? starCollected : starsForMoves(level.targetMove, currentMove_);
    Prefs::SetNumStar(Prefs::currentWorld(), Prefs::currentLevel(), stars);
    onBallToGoal();
}

void Board::CollectStar(Object& star) {
    // starCollected is also the index of the header slot to fly to, so it has to stay below the
    // number of slots.
    if (starCollected >= std::ssize(headerStarTransforms)) return;
    const Vec2 from = star.position();
    const Vec2 to = headerStarTransforms[starCollected]->position();
    // The star leaves its tile for the flying region. The path is in world positions, so the new
    // parent does not change where it goes.
    star.setParent(starFlyingRegion);
    flyingStars.push_back(star);
    tween(star).path({from, GetMiddlePoint(from, to, kStarArc), to}, kStarFlightSeconds).then([this] {
        OnStarMoveComplete();
    });
    tween(star).rotateBy(-720, kStarFlightSeconds);
    ++starCollected;
}

void Board::OnStarMoveComplete() {
    // The first slot still dark lights up, so the header fills in order.
    for (const Ref<Object>& slot : headerStarTransforms) {
        if (slot->active()) continue;
        slot->setActive(true).setScale(0);
        tween(slot).scale(1, kHeaderPopSeconds);
        break;
    }
    if (flyingStars.empty()) return;
    // All flights take equally long, so the star that left first lands first, and the front of the
    // queue is the one that has just arrived.
    if (const Ref<Object> star = flyingStars.front()) star->destroy();
    flyingStars.pop_front();
}

void Board::buildHint() {
    const std::vector<Cell>& path = level.hintPath;
    const int count = static_cast<int>(path.size());
    // One cell alone has no direction to show.
    if (count < 2) return;
    for (int k = 0; k < count; ++k) {
        // Each cell points to the one before and the one after it, and the two ends have one
        // direction only. On the path (0, 0), (1, 0), (1, 1) the middle cell gets (-1, 0) and (0,
        // 1).
        std::vector<Cell> directions;
        if (k > 0) directions.push_back(path[k - 1] - path[k]);
        if (k + 1 < count) directions.push_back(path[k + 1] - path[k]);
        Object& object = instantiate(TileTables::instance->tileHintPrefab, hintRegion);
        auto& hint = *object.get<TileHint>();
        hint.position = path[k];
        hint.width = width / static_cast<float>(size);
        hint.paths = std::move(directions);
        hint.UpdateUI();
        // Half a cell is added to reach the middle: at a width of 100, cell (2, 0) lies at (250,
        // 50).
        object.setLocalPosition((Vec2(hint.position) + 0.5f) * hint.width);
        hintTiles_.emplace_back(hint);
    }
    HideHint();
}

void Board::ShowHint() {
    // A press is ignored while the hint is still being laid out. Once it is complete, the next
    // press hides it.
    if (hintBeginShowing || complete) return;
    if (hintShowing) return HideHint();
    run("Hint", IESHowHint());
}

Sequence Board::IESHowHint() {
    hintBeginShowing = true;
    for (const Ref<TileHint>& hint : hintTiles_) {
        if (hint) hint->setActive(true);
        // The wait comes after each tile, so the hint grows along the path from its first cell.
        co_await seconds(kHintStepSeconds);
    }
    hintBeginShowing = false;
    hintShowing = true;
}

void Board::HideHint() {
    for (const Ref<TileHint>& hint : hintTiles_) {
        if (hint) hint->setActive(false);
    }
    hintShowing = false;
}

bool isFlick(float distance, double heldSeconds) {
    // With no time held there is no speed to measure, so the answer is no and nothing is divided
    // by zero. 50 units in 0.1 s make a speed of 500.
    return heldSeconds > 0 && distance / heldSeconds > Tile::kFlickSpeed;
}

Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float delta) {
    const Vec2 d = end - begin;
    const float length = glm::length(d);
    // The normal is the line turned a quarter to the left. From (0, 0) to (4, 0) with a delta of
    // -0.5 the result is (2, -0.5). Where both ends meet there is no direction, and the point
    // itself is returned.
    const Vec2 normal = length > 0.00001f ? Vec2{-d.y, d.x} / length : Vec2{0};
    return (begin + end) / 2.0f + delta * normal;
}

}  // namespace playnest::pipeway
