/*
 * Runs one level in which the player moves balls until the tubes stand as in the picture.
 * created() settles the level and tube kinds, and start() deals the picture first, because the
 * play deal is compared with it. After that each ball that lands in another tube calls
 * BallInPlace(), which corrects the counts, locks the balls, and then unlocks the new top ones or
 * ends the level. Each ball's tubeNo and posNo must agree with its tube's currentNumChildren
 * whenever topBall() is asked.
 */
#include "games/colorballs/ColorballsGame.h"

#include "kit/Shuffle.h"

namespace playnest::colorballs {
namespace {

constexpr float kTargetSlideSeconds = 0.5f;
constexpr float kTargetFirstDelay = 1;
constexpr float kTargetDelayStep = 0.25f;
constexpr float kCaptionDelay = 0.5f;
constexpr float kCaptionPopScale = 0.3f;
constexpr float kCaptionPopSeconds = 0.4f;
constexpr float kEnableDelay = 3;
constexpr float kBallGrowSeconds = 0.35f;
constexpr float kBallGrowDelay = 0.5f;
constexpr float kBallGrowStep = 0.25f;
constexpr float kTubeShowSeconds = 0.3f;
constexpr float kFireworksDelay = 1;
constexpr float kNextLevelDelay = 7;
constexpr float kEndPanelDelay = 6;
constexpr float kHesitationSeconds = 7;
constexpr float kHintSeconds = 2.2f;
/// How high the hand lifts a ball over the tubes, in slots above the tallest.
constexpr int kHintLift = 4;

/// A deal equals the picture about once in fifty; this many in a row means that the level allows only one.
constexpr int kMostDeals = 200;

/// The slots of a tube's balls, bottom first, as the puzzle numbers them.
std::vector<int> stackOf(const std::vector<Spot>& spots, int tube) {
    // Sorting pairs of slot and ball gives the order from the bottom: ball 0 in slot 1 and ball 2
    // in slot 0 give {2, 0}.
    std::vector<std::pair<int, int>> found;
    for (int ball = 0; ball < static_cast<int>(spots.size()); ++ball) {
        if (spots[ball].tube == tube) found.emplace_back(spots[ball].pos, ball);
    }
    std::ranges::sort(found);
    std::vector<int> stack;
    for (const auto& [pos, ball] : found) stack.push_back(ball);
    return stack;
}

}  // namespace

void ColorballsResult::build(const std::array<std::string, kTubes>& kinds, const Arrangement& target,
                             const std::array<std::string, kColours>& ballTypes) {
    balls.assign(target.ballCount(), {});
    for (int i = 0; i < kTubes; ++i) {
        const Vec2 anchor = tubePositions[i]->position();
        Object& tube = instantiate(kinds[i] == kBigTube ? longPrefab : shortPrefab, this, Vec2{anchor.x, startY});
        allTubes[i] = tube.get<ColorballsTube>();
        for (const int ball : target.tube(i)) {
            // The ball becomes a child of its slot, so it slides down with the tube. AddBall()
            // finds room each time, because the target was dealt for these same tube kinds.
            Object& copy = instantiate(ballPrefab, allTubes[i]->AddBall());
            copy.get<Sprite>()->setSprite("colorballs/" + ballTypes[ball]);
            balls[ball] = copy;
        }
        tween(tube)
            .moveY(anchor.y, kTargetSlideSeconds)
            .delay(kTargetFirstDelay + kTargetDelayStep * i)
            .ease(Ease::InExpo)
            .then([this] { audioSource->playOneShot("colorballs/slide"); });
    }
}

float ColotballsCamera::captionRaise(float shape) {
    if (shape < 1.5f) return 180;
    if (shape < 1.7f) return 225;
    if (shape < 2) return 150;
    return 0;
}

ColorballsGame::ColorballsGame() : patience_(kHesitationSeconds) {}

void ColorballsGame::created() {
    if (levelNum == 0) levelNum = 1;
    if (!ColorballsConfig::hasLevel(levelNum)) {
        logging::error("Colorballs has no level {}, only 1 to {}: it plays the first", levelNum,
                       ColorballsConfig::kLevels);
        levelNum = 1;
    }
    levelText->text = fmt::format("Level:{}", levelNum);
    levelText->setActive(false);
    levelTubes = ColorballsConfig::GetLevelTubes(levelNum);
    // Picture and play both read levelTubes after this, so one shuffle gives each tube the same
    // size in both.
    ShuffleHelper::ShuffleStrings(levelTubes);
    numBalls = ColorballsConfig::ballsOf(levelNum);
    setUp();
}

void ColorballsGame::start() {
    // Must come before either set is built: picture and play both turn a colour index into a
    // sprite through ballTypes, so a later shuffle would break the match.
    ShuffleHelper::ShuffleStrings(ballTypes);
    target_ = deal(numBalls, capacities(), result->tubesOrder);
    if (!target_) {
        logging::error("Colorballs level {} has {} balls, more than its tubes hold", levelNum, numBalls);
        return;
    }
    result->build(levelTubes, *target_, ballTypes);
    after(kCaptionDelay, [this] {
        levelText->setActive(true).setScale(kCaptionPopScale);
        tween(levelText).scale(1, kCaptionPopSeconds).ease(Ease::OutBack);
    });
    if (!dealPlay()) return;
    // Without a redeal the balls wait 3 seconds. The last picture tube lands at 1 + 2 * 0.25 + 0.5
    // = 2 seconds, so the picture is complete by then.
    run(enableAfter(redealt_ ? 0 : kEnableDelay));
}

std::array<int, kTubes> ColorballsGame::capacities() const {
    std::array<int, kTubes> sizes{};
    std::ranges::transform(levelTubes, sizes.begin(), capacityOf);
    return sizes;
}

bool ColorballsGame::dealPlay() {
    for (int deals = 0; deals < kMostDeals; ++deals) {
        // Has a value whenever the picture has one, since both are dealt from the same count and
        // capacities, and start() stops without a picture.
        const std::optional<Arrangement> dealt = deal(numBalls, capacities(), tubesOrder);
        if (*dealt == *target_) {
            redealt_ = true;
            continue;
        }
        if (!solve(*dealt, *target_)) {
            logging::error("Colorballs level {} dealt balls that cannot be moved to the picture", levelNum);
            return false;
        }
        buildPlay(*dealt);
        return true;
    }
    logging::error("Colorballs level {} deals nothing but the picture", levelNum);
    return false;
}

void ColorballsGame::buildPlay(const Arrangement& dealt) {
    balls.assign(numBalls, {});
    for (int i = 0; i < kTubes; ++i) {
        Object& tube =
            instantiate(levelTubes[i] == kBigTube ? longPrefab : shortPrefab, this, tubePositions[i]->position());
        allTubes[i] = tube.get<ColorballsTube>();
        allTubes[i]->tubeIndex = i;
        for (const int colour : dealt.tube(i)) {
            // AddBall() raises the count before posNo is read, so the first ball gets 1 - 1 = 0.
            // The ball's parent is the game, which keeps it apart from the tube's scaling and
            // hiding.
            auto& ball = instantiate<ColorballsBall>(ballPrefab, this, allTubes[i]->AddBall()->position());
            ball.setColor(ballTypes[colour]);
            ball.tubeNo = i;
            ball.posNo = allTubes[i]->currentNumChildren - 1;
            ball.setScale(0);
            ball.settleHere();
            ball.setPickable(false);
            ball.OnBallInPlace.subscribe(this, &ColorballsGame::BallInPlace);
            balls[colour] = ball;
        }
        tube.setActive(false);
    }
}

Sequence ColorballsGame::enableAfter(float seconds) {
    co_await playnest::seconds(seconds);
    ActivateBalls();
}

// Runs after the opening wait, after a move that does not solve the level, and on resume. Repeated
// calls do no harm: tubes already shown are skipped, and firstTime lets the balls pop in once.
void ColorballsGame::ActivateBalls() {
    if (solved_) return;
    for (const Ref<ColorballsTube>& tube : allTubes) {
        if (tube->activeSelf()) continue;
        tube->setActive(true).setScale({1, 0});
        tween(tube).scale(1, kTubeShowSeconds).ease(Ease::OutBack);
    }
    if (std::exchange(firstTime, false)) popIn();
    for (const Ref<ColorballsBall>& ball : balls) {
        ball->setPickable(topBall(ball->tubeNo) == ball);
    }
    ready_ = true;
}

void ColorballsGame::popIn() {
    for (int i = 0; i < numBalls; ++i) {
        tween(balls[i])
            .scale(1, kBallGrowSeconds)
            .delay(kBallGrowDelay + kBallGrowStep * (i + 1))
            .ease(Ease::OutBack)
            .then([this] { audioSource->playOneShot("sfx/pop"); });
    }
}

void ColorballsGame::DeactivateBalls() {
    for (const Ref<ColorballsBall>& ball : balls) ball->setPickable(false);
}

void ColorballsGame::halt() {
    for (const Ref<ColorballsBall>& ball : balls) ball->cancelDrag();
    DeactivateBalls();
}

void ColorballsGame::resume() {
    // Balls that are still to come, or a solved level, stay as they are.
    if (ready_) ActivateBalls();
}

void ColorballsGame::update() {
    bool held = false;
    for (const Ref<ColorballsBall>& ball : balls) {
        if (!ball->dragging) continue;
        held = true;
        watcher->lookAt(ball->position());
    }
    const bool hesitates = patience_.runsOut(ready_ && !solved_ && !held && timeScale() > 0);
    if (hesitates && !hand->activeSelf()) showNextMove();
    if (!hesitates) hand->setActive(false);
    handBall->setActive(hand->activeSelf() && hand->pressing());
    if (handBall->activeSelf()) handBall->setPosition(hand->fingertip());
}

// An empty tube has a count of 0 and so looks for slot -1, which no ball has. A count that still
// includes a departed ball finds nothing either, so RemoveBall() has to come first.
Ref<ColorballsBall> ColorballsGame::topBall(int tube) const {
    for (const Ref<ColorballsBall>& ball : balls) {
        if (ball->tubeNo == tube && ball->posNo == allTubes[tube]->currentNumChildren - 1) return ball;
    }
    return nullptr;
}

void ColorballsGame::showNextMove() {
    const auto way = solve(arrangement(), *target_);
    if (!way || way->empty()) return;
    const Ref<ColorballsBall> ball = topBall(way->front().from);
    const ColorballsTube& from = *allTubes[way->front().from];
    const ColorballsTube& to = *allTubes[way->front().to];
    // Slot 4 lies 4 * 1.075 = 4.3 units above the bottom slot, two slots over the top one of a big
    // tube, so the hand carries the ball clear of the tubes.
    const float over = from.slotY(kHintLift);
    handBall->setSprite(ball->graphic->spriteName());
    hand->dragAlong({ball->position(), {from.x(), over}, {to.x(), over}, {to.x(), to.slotY(to.currentNumChildren)}},
                    kHintSeconds);
    hand->setActive(true);
}

bool ColorballsGame::IsSolved() const {
    // Ball numbers are colour indexes on both sides, so two balls in each other's slots do not
    // count as solved. Without a picture the answer is false.
    return target_ && arrangement() == *target_;
}

Arrangement ColorballsGame::arrangement() const {
    std::vector<Spot> spots;
    for (const Ref<ColorballsBall>& ball : balls) spots.push_back({ball->tubeNo, ball->posNo});
    Arrangement here(capacities());
    for (int tube = 0; tube < kTubes; ++tube) {
        for (const int ball : stackOf(spots, tube)) here.push(tube, ball);
    }
    return here;
}

void ColorballsGame::BallInPlace(int tubeIndex) {
    // The ball already counts in its new tube, but the old one still includes it. Left so, a tube
    // that held two would seek its top ball in slot 1 and keep the one in slot 0 locked.
    allTubes[tubeIndex]->RemoveBall();
    // Locks every ball before the check, so a solved level stays locked.
    DeactivateBalls();
    if (!IsSolved()) return ActivateBalls();
    solved_ = true;
    // Raised now and not at the reload, so a child who leaves during the cheering comes back to
    // the next level.
    ++levelNum;
    celebrate();
    if (levelNum <= ColorballsConfig::kLevels) {
        after(kNextLevelDelay, [] { scenes::load(scenes::activeName()); });
    } else {
        // After level 8 the number is 9, which has no level; 0 makes created() begin at 1 again.
        levelNum = 0;
        if (decide(Outcome::Won)) run(ShowEndPanel());
    }
}

void ColorballsGame::celebrate() {
    audioSource->playOneShot("sfx/applause");
    watcher->play(DinoClip::Cheer);
    after(kFireworksDelay, [this] { nextLevelEffect->NextLevelEffects(); });
}

Sequence ColorballsGame::ShowEndPanel() {
    co_await closeWon({.beforePanel = kEndPanelDelay});
}

}  // namespace playnest::colorballs
