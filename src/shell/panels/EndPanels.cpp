/*
 * Fills in the panels that close a round: title, stars, score and record. A score takes two steps:
 * keepBest compares it with the stored best and saves a record, then countUp runs the number up
 * and reveals the record. The two share isHightScore, and arrived() reads the final score, so the
 * score has to be set before the panel arrives. Stars and counts run on unscaled time and go on
 * while game time is halted.
 */
#include "shell/panels/EndPanels.h"

#include "kit/Palette.h"
#include "platform/Settings.h"

namespace playnest {
namespace {

constexpr float kFirstStarDelay = 2;
constexpr float kStarSwellSeconds = 0.4f;
constexpr float kStarSettleSeconds = 0.2f;
constexpr float kStarPopScale = 1.5f;

constexpr float kTimeCountSeconds = 1.4f;
constexpr float kMovesCountSeconds = 1;
// The score to beat where lower is better and none is stored.
constexpr float kNoBest = 999;

std::string toWholeCount(float count) {
    return std::to_string(std::lround(count));
}

}  // namespace

void UIEndPanelNoTime::showPanel(const std::string& btitle) {
    BanerTitle->text = btitle == "-1" ? "Completed" : "Level " + btitle;
    appear();
}

void UIEndPanelNoTime::setStars(int count) {
    for (int i = 0; i < std::min(count, static_cast<int>(Stars.size())); ++i) popStar(i);
}

void UIEndPanelNoTime::popStar(int index) {
    const Ref<Sprite> star = Stars[index];
    // Each star starts as the one before it begins to settle: the third, index 2, waits 2 + 2 *
    // 0.4 = 2.8 seconds. Sprite, sound and firework are left to onStart, so that nothing changes
    // before the star's turn.
    tween(star)
        .scale(kStarPopScale, kStarSwellSeconds)
        .delay(kFirstStarDelay + kStarSwellSeconds * static_cast<float>(index))
        .ease(Ease::OutExpo)
        .unscaled()
        .onStart([this, star, index] {
            star->setSprite("ui/star");
            audioSource->playOneShot("sfx/star");
            FXFireworks[index]->setActive(true);
        })
        .then([this, star] { tween(star).scale(1, kStarSettleSeconds).ease(Ease::OutBack).unscaled(); });
}

void UIEndGamePanelMoves::setScoreTime(float time, const std::string& GameName, const std::string& LevelName) {
    FinalStageTime = time;
    keepBest(time, bestScoreKey(GameName, LevelName), Better::Lower, toTimeFormat);
}

void UIEndGamePanelMoves::arrived() {
    countUp(FinalStageTime, kTimeCountSeconds, toTimeFormat);
}

void UIEndGamePanelMoves::keepBest(float score, const std::string& key, Better better, Format format) {
    // A panel without a score text neither stores a best nor counts up.
    if (!TimeValue1) return;
    float best = readBest(key);
    // With no best stored, a first time of 42 is compared with 999 and becomes the record. Where
    // higher is better the 0 can stay, as a score above it wins. An equal score is no record.
    if (best == 0 && better == Better::Lower) best = kNoBest;
    isHightScore = better == Better::Lower ? score < best : score > best;
    TimeValue2->text = format(isHightScore ? score : best);
    if (!isHightScore) return;

    platform::settings().setFloat(key, score);
    platform::settings().save();
    audioSource->playOneShot("sfx/record");
    // Hidden so that the record is not given away before countUp has finished and shows it again.
    TimeValue2->setActive(false);
}

void UIEndGamePanelMoves::countUp(float score, float seconds, Format format) {
    if (!TimeValue1) return;
    audioSource->playOneShot("sfx/count-up");
    tween(TimeValue1)
        .value(0, score, seconds, [this, format](float running) { TimeValue1->text = format(running); })
        .unscaled()
        .then([this] {
            if (!isHightScore) return;
            TimeValue2->setActive(true);
            FXHightScore->setActive(true);
        });
}

void UIEndGamePanel::showPanel2(const std::string& btitle, const std::string& icon) {
    // Has to be set before the panel arrives, because arrived() chooses by it between moves and
    // time.
    countsMoves_ = true;
    ScoreIcon->setSprite(icon);
    if (TimeValue1) TimeValue1->text = "0";
    showPanel(btitle);
}

void UIEndGamePanel::setTotalMoves(int moves, const std::string& GameName, const std::string& LevelName) {
    FinalMoves = moves;
    keepBest(static_cast<float>(moves), bestScoreKey(GameName, LevelName), Better::Lower, toCountFormat);
}

void UIEndGamePanel::setTotalMovesMax(int moves, const std::string& GameName, const std::string& LevelName) {
    FinalMoves = moves;
    keepBest(static_cast<float>(moves), bestScoreKey(GameName, LevelName), Better::Higher, toCountFormat);
}

void UIEndGamePanel::arrived() {
    if (countsMoves_) {
        countUp(static_cast<float>(FinalMoves), kMovesCountSeconds, toWholeCount);
    } else {
        UIEndGamePanelMoves::arrived();
    }
}

void UIEndGameFaildedPanel::showPanel(const std::string& /*btitle*/) {
    BanerTitle->text = "Failed";
    appear();
}

void UIEndGameAI::showPanel(const std::string& state) {
    if (state == "win") announce("YOU WIN!", palette::berry, Mood::Cheering);
    if (state == "lose") announce("YOU LOSE!", palette::violet, Mood::Sad);
    if (state == "tie") announce("IT'S A TIE!", palette::sky, Mood::Friendly);
    appear();
}

void UIEndGameAI::announce(const std::string& title, Color ribbon, Mood mood) {
    BanerTitle->text = title;
    TopBanner->setSkin(ribbon);
    mascot->show(mood);
}

void UIFXFireworksSound::start() {
    particles_ = get<Particles>();
    audioSource_ = add<AudioSource>();
}

// A rise from 0 to 30 gives one bang, whatever its size. A fall only lowers the mark, so that the
// next rise is heard.
void UIFXFireworksSound::update() {
    const int count = particles_->count();
    if (count > lastCount_) audioSource_->playOneShot(rng::pick(FireworksSounds));
    lastCount_ = count;
}

}  // namespace playnest
