/*
 * Runs a round from the dinosaur's entrance to the end panel. Once the leaves open, and the help
 * panel closes if it was shown, enter() brings in the parts and AddBubble() supplies a bubble;
 * pressed() grows it and released() takes it away to be judged. A failed bubble goes to burst(),
 * which offers the next at once, while the others go through score() and flyAway(). The shared
 * guards are canClick, newBubble and gameCompleted: input counts only while a bubble waits, and no
 * bubble is added after the win.
 */
#include "games/bubble_gum/BubblegumGame.h"

#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"

namespace playnest::bubble_gum {
namespace {

constexpr float kSadShake = 12;
constexpr float kSadShakeSeconds = 0.6f;

constexpr float kBingoTolerance = 0.025f;
constexpr int kMostCombo = 5;
constexpr float kPressableShare = 0.7f;

constexpr float kEnterSeconds = 1;
constexpr float kStickSeconds = 0.7f;
constexpr float kBorderFadeSeconds = 0.5f;
constexpr float kBorderFadeStagger = 0.25f;

constexpr float kScoringWait = 0.8f;
constexpr float kHoldSeconds = 0.25f;
constexpr float kFlySeconds = 2;
constexpr float kFlyToY = 10;
constexpr float kNextBubbleDelay = 0.1f;
constexpr float kBingoEffectScale = 2;
constexpr float kResumeDelay = 0.5f;

constexpr float kPictureSeconds = 0.4f;
constexpr int kPictureTurn = 30;

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeAmount = 0.05f;
constexpr float kShakeDecrease = 10;
constexpr float kLeavesShakeDelay = 0.2f;
constexpr float kBurstEffectScale = 1.2f;

constexpr float kCheerDelay = 1.5f;
constexpr float kEndPanelDelay = 5.5f;

}  // namespace

// The firm band is tested first because it lies between the dashed borders and would otherwise
// count as a plain fly. With borders at 0.72, 0.595 and 0.67, about 0.645 to 0.695 is a bingo, the
// rest of 0.595 to 0.72 flies, and anything smaller or larger fails.
Verdict judge(float bubble, float outerDash, float innerDash, float firm) {
    if (firm - kBingoTolerance <= bubble && bubble <= firm + kBingoTolerance) return Verdict::Bingo;
    if (innerDash <= bubble && bubble <= outerDash) return Verdict::Fly;
    return Verdict::Fail;
}

// Up to two bursts give three stars, three to five give two, and more give one; a win never earns
// zero.
int starsFor(int bursts) {
    return bursts <= 2 ? 3 : bursts <= 5 ? 2 : 1;
}

void BubbleGumPlayer::faceReady() {
    pout->setActive(false);
    dino->setFace(DinoFace::Calm);
}

void BubbleGumPlayer::faceBlow() {
    pout->setActive(true);
    dino->setFace(DinoFace::Yum);
}

void BubbleGumPlayer::faceSmile() {
    pout->setActive(false);
    dino->setFace(DinoFace::Joy);
    dino->play(DinoClip::Cheer);
}

void BubbleGumPlayer::faceSad() {
    pout->setActive(false);
    dino->setFace(DinoFace::Sad);
    tween(dino->joint(DinoJoint::Head)).punchAngle(kSadShake, kSadShakeSeconds);
}

void BubblegumGame::created() {
    setUp();
}

void BubblegumGame::start() {
    for (Object* part : {dashBorder1.get(), dashBorder2.get(), firmBorder.get()}) part->setActive(false);
    ProgressBar->setActive(false);
    // The resting place must be saved before the dinosaur is moved out to x = 15, since enter()
    // brings it back there.
    dinoInitPos = player->position();
    player->setPosition({15, dinoInitPos.y});
    // Shrinks the largest ring as the screen shape rises above 1.33. A shape of 1.77 gives 0.44 /
    // -2.2 = -0.2, so maxSize becomes 0.8. It stays above minSize only for shapes below 2.65.
    maxSize += (screen::shape() - maxAspectRatio) / -2.2f;
    startTimer();
    addTutorial = claimTutorial("BubbleGumTutorial", 3);
    if (addTutorial) TopBar->find("PauseButton")->setActive(false);
}

void BubblegumGame::ActivateBubbleGame() {
    if (!addTutorial) return GameStart();
    Help->onClosed.subscribe(this, &BubblegumGame::GameStart);
    Help->show({.unscaled = false});
}

void BubblegumGame::GameStart() {
    TopBar->find("PauseButton")->setActive(true);
    run(enter());
}

// The walk and the stick are awaited, but the border fades are only started, 0.25 s apart, so the
// first bubble can be blown before the ring has fully appeared.
Sequence BubblegumGame::enter() {
    co_await tween(player).move(dinoInitPos, kEnterSeconds).ease(Ease::OutExpo);
    const Vec2 stickScale = stick->scale();
    stick->setScale(0).setActive(true);
    co_await tween(stick).scale(stickScale, kStickSeconds).ease(Ease::OutBack);
    float delay = 0;
    for (Object* border : {dashBorder2.get(), dashBorder1.get(), firmBorder.get()}) {
        border->setOpacity(0).setActive(true);
        tween(border).opacity(1, kBorderFadeSeconds).delay(delay);
        delay += kBorderFadeStagger;
    }
    ProgressBar->setActive(true);
    AddBubble();
}

void BubblegumGame::AddBubble() {
    if (gameCompleted) return;
    newBubble = instantiate(bubble, scenes::root(), firmBorder->position());
    newBubble->setScale(0);
    canClick = true;
}

void BubblegumGame::update() {
    hand->setActive(canClick && !hasBlown && timeScale() > 0);
}

bool BubblegumGame::inPlayArea() const {
    return input::pointer().y <= kPressableShare * screen::height() && timeScale() > 0;
}

// mouseDown remembers whether this press found a bubble to blow. Without it, a finger put down
// before the bubble appeared would have it judged on release.
void BubblegumGame::pressed() {
    if (!inPlayArea()) return;
    mouseDown = canClick && newBubble;
    if (!mouseDown) return;
    if (!std::exchange(isBlowing, true)) audioSource->playOneShot("bubble_gum/blow", 1);
    hasBlown = true;
    player->faceBlow();
    tween(newBubble).scale(maxScale, timeToScale);
}

void BubblegumGame::released() {
    if (!inPlayArea() || !canClick || !mouseDown || !newBubble) return;
    isBlowing = false;
    audioSource->stopPlaying();
    canClick = false;
    // From here the bubble is judged: nothing may blow or judge it again.
    Ref<Object> judged = std::exchange(newBubble, {});
    // The growth must stop before the size is read, so that the bubble is judged as it was when
    // let go.
    killTweens(judged);
    const Verdict verdict = CheckBubble(*judged);
    if (verdict == Verdict::Fail) {
        burst(judged);
    } else {
        score(judged, verdict);
    }
}

// Compares with the borders' scales at this moment, which may be halfway through a resize, not
// with the target in newSize.
Verdict BubblegumGame::CheckBubble(const Object& judged) const {
    return judge(judged.scale().x, dashBorder1->scale().x, dashBorder2->scale().x, firmBorder->scale().x);
}

// The effects take their place from the bubble, so it is destroyed only after they are spawned.
// The next bubble comes at once, without the wait that follows a success.
void BubblegumGame::burst(Ref<Object> judged) {
    ++numBursts;
    audioSource->playOneShot("bubble_gum/ouch", 1);
    audioSource->playOneShot("bubble_gum/leaves-shake", 1);
    comboIndex = 0;
    player->faceSad();
    spawnEffect(object(), Effect::Poof, {.at = toLocal(judged->position()), .scale = kBurstEffectScale});
    spawnEffect(object(), Effect::Confetti,
                {.at = toLocal(judged->position()), .scale = kBurstEffectScale, .color = palette::blush});
    after(kLeavesShakeDelay, [this] { LeavesAnimator->setTrigger("onBubble"); });
    shakeCamera(kShakeSeconds, kShakeAmount, kShakeDecrease);
    judged->destroy();
    if (!gameCompleted) AddBubble();
}

void BubblegumGame::score(Ref<Object> judged, Verdict verdict) {
    // The ring keeps still until the first success; the exchange makes sure the endless resizing
    // loop is started only once.
    if (!std::exchange(canScale, true)) run("ring", AdjustSizes());
    player->faceSmile();
    if (verdict == Verdict::Bingo) {
        comboIndex = std::min(comboIndex + 1, kMostCombo);
        // Bingos in a row earn 2, 3, 4, 5, 6 and then 6 each, so seven in a row reach 32 and win.
        points += bingoPoints(comboIndex);
        onProgress();
        if (comboIndex > 1) showPicture(*comboExpression, *comboExpressionSprite, comboExpressions[comboIndex - 2]);
        firmBorder->get<Animator>()->setTrigger("DoPoint");
        const int pick = rng::integer(0, static_cast<int>(perfectExpressions.size()));
        showPicture(*expression, *expressionSprite, perfectExpressions[pick]);
        audioSource->playOneShot(rng::integer(1, 3) == 1 ? perfectExpressionsSounds[pick] : "bubble_gum/ok", 1);
    } else {
        showPicture(*expression, *expressionSprite, rng::pick(expressions));
        audioSource->playOneShot(rng::pick(perfect), 1);
    }
    run(flyAway(judged, verdict));
}

Sequence BubblegumGame::flyAway(Ref<Object> judged, Verdict verdict) {
    co_await seconds(kScoringWait);
    audioSource->playOneShot("bubble_gum/fly-up");
    co_await tween(judged).move(judged->position(), kHoldSeconds).ease(Ease::OutExpo);
    expression->setActive(false);
    if (verdict == Verdict::Bingo) {
        comboExpression->setActive(false);
        instantiate(effectBingo, object(), toLocal(judged->position())).setScale(kBingoEffectScale);
    } else {
        // A plain fly gets its point only here, about a second after release, whereas a bingo was
        // paid in score(). The point must come before the gameCompleted check below, so that a
        // winning fly adds no further bubble.
        ++points;
        onProgress();
        comboIndex = 0;
    }
    tween(judged).move({bubbleHome.x, kFlyToY}, kFlySeconds);
    if (gameCompleted) co_return;
    co_await seconds(kNextBubbleDelay);
    player->faceReady();
    AddBubble();
}

void BubblegumGame::showPicture(Object& holder, Sprite& picture, const std::string& sprite) {
    picture.setSprite(sprite);
    killTweens(holder);
    // Read before the scale is set to zero, as it is the size to return to. The previous pop-in
    // must be over by then: it takes 0.4 s, and the next bubble comes more than a second after a
    // success.
    const Vec2 scale = holder.scale();
    holder.setActive(true);
    holder.setScale(0).setLocalAngle(static_cast<float>(rng::integer(-kPictureTurn, kPictureTurn)));
    tween(holder).scale(scale, kPictureSeconds).ease(Ease::OutExpo);
    tween(holder).rotateLocal(0, kPictureSeconds).ease(Ease::OutExpo);
}

Sequence BubblegumGame::AdjustSizes() {
    while (true) {
        const float duration = rng::real(2, 3);
        co_await seconds(rng::real(0.8f, 1.5f));
        newSize = rng::real(minSize, maxSize);
        newRotation = rng::real(minRotation, maxRotation);
        const auto change = [&](Object& border, float size) {
            tween(border).scale(Vec2(size), duration).ease(Ease::OutExpo);
            return tween(border).rotateLocal(newRotation, duration).ease(Ease::OutExpo);
        };
        // The offsets are fixed amounts, not shares, so the scoring bands stay equally wide at any
        // ring size. The tweens share one duration, so awaiting the firm border's turn covers them
        // all.
        change(*dashBorder1, newSize);
        change(*dashBorder2, newSize - 0.125f);
        co_await change(*firmBorder, newSize - 0.05f);
    }
}

void BubblegumGame::onProgress() {
    const float progress = 1.0f * points / maxPoints;
    logging::debug("progressValue {}", progress);
    ProgressBar->setProgress(progress);
    // decide() is reached only at full progress, and a refusal leaves the round as it is. Points
    // may overshoot: 32 of 30 also wins.
    if (progress < 1 || !decide(Outcome::Won)) return;
    pauseActive = false;
    canClick = false;
    gameCompleted = true;
    run(ShowEndPanel());
    after(kCheerDelay, [this] { audioSource->playOneShot("bubble_gum/hurray", 1); });
    after(2 * kCheerDelay, [this] {
        FXGameEnd->setActive(true);
        player->dino->play(DinoClip::Dance);
    });
}

Sequence BubblegumGame::ShowEndPanel() {
    co_await closeWon({.stars = starsFor(numBursts), .beforePanel = kEndPanelDelay});
}

void BubblegumGame::halt() {
    canClick = false;
    // Cancels a pending resume, which would otherwise switch input back on during a new halt.
    stop("resume");
}

void BubblegumGame::resume() {
    // Only a bubble that is still to be judged may be blown again; during the opening, the help panel and the scoring
    // step there is none.
    after(
        kResumeDelay, [this] { canClick = newBubble && !gameCompleted; }, "resume");
}

}  // namespace playnest::bubble_gum
