/*
 * Turns what scenes report into analytics events, counts kept in the settings, and actions on the
 * advertising objects. Those objects are looked up by tag at each call and not remembered, so a
 * call made while they do not exist finds null and does nothing. Counts change in memory first and
 * are saved once per call, after which a multiple of five in one game sends a milestone.
 * LastAdShowTime is the state that spaces the interstitials out.
 */
#include "shell/services/GenericStats.h"

#include <limits>

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "shell/services/Ads.h"

namespace playnest {
namespace {

using platform::Analytics;

constexpr auto kEventName = "select_content";
constexpr auto kGlobalCoinsKey = "_GlobalCoinsScore";
constexpr int kWinsPerMilestone = 5;
constexpr double kSecondsBetweenInterstitials = 60;

void sendPaired(const char* kind, const Analytics::Value& value) {
    platform::analytics().logEvent(kEventName, {{kind, value}});
}

void sendMain(const char* kind, const Analytics::Value& value) {
    platform::analytics().logEvent(kEventName, {{Analytics::kContentType, kind}, {Analytics::kItemId, value}});
}

// Logs two events for one action: NoteShowPauseEvent() gives {Paused: 1}, then content type Paused
// with item 1. Both carry the same event name, so a plain count of that name counts the action
// twice.
void sendBoth(const char* kind, const Analytics::Value& value) {
    sendPaired(kind, value);
    sendMain(kind, value);
}

std::string gameCoinsKey(std::string_view game) {
    return fmt::format("_GameCoinsScore_{}", game);
}

/// Does not save.
int addOne(std::string_view key) {
    int count = platform::settings().getInt(key);
    // At the largest int the count stays put, since signed overflow is undefined. That value
    // leaves 2 when divided by 5, so a full counter does not send a milestone at each win.
    if (count < std::numeric_limits<int>::max()) ++count;
    platform::settings().setInt(key, count);
    return count;
}

int countOneMore(std::string_view key) {
    const int count = addOne(key);
    platform::settings().save();
    return count;
}

// Expects the count after adding, since 0 is a multiple of five too: the fifth win in Ball sends
// "Ball - 5", the sixth nothing.
void noteMilestone(std::string_view game, int count) {
    if (count % kWinsPerMilestone == 0) sendMain("PointsReached", fmt::format("{} - {}", game, count));
}

// Null if no object has the tag, so callers test the result. T can be another component of the
// same object: bannerHeight() asks for the Box beside Ads.
template <class T>
T* componentTagged(std::string_view tag) {
    const Object* tagged = findTagged(tag);
    return tagged ? tagged->get<T>() : nullptr;
}

}  // namespace

std::string_view GenericStats::TargetAppStore() {
    return platform::config().store == platform::Store::Amazon ? "Amazon" : "Google";
}

void GenericStats::NoteGameOpenIndex(int index) {
    sendMain("GameOpenIndex", index);
}

void GenericStats::NoteMainMenuEvent(std::string_view GameName) {
    sendMain("MainMenuOpen", std::string(GameName));
}

void GenericStats::NoteLevelOpenedEvent(std::string_view GameAndLevel) {
    sendMain("GameLevelOpened", std::string(GameAndLevel));
}

void GenericStats::NoteButtonEvent(std::string_view ButtonName) {
    sendBoth("ButtonClick", std::string(ButtonName));
}

void GenericStats::NoteSceneVisit(std::string_view GameName) {
    sendBoth("GameOpened", std::string(GameName));
}

void GenericStats::NoteMoreAppsEvent(std::string_view Link) {
    sendBoth("MoreAppsClick", std::string(Link));
}

void GenericStats::NoteShowPauseEvent() {
    sendBoth("Paused", 1);
}

void GenericStats::NotePauseButtonEvent(std::string_view ButtonName) {
    sendBoth("GamePausedEvent", std::string(ButtonName));
}

void GenericStats::NotePauseReplayEvent(std::string_view GameName) {
    sendBoth("ReplayFromPause", std::string(GameName));
}

void GenericStats::NoteGameFinish(std::string_view GameName) {
    sendBoth("GameFinished", std::string(GameName));
}

void GenericStats::NoteGameFinishedButtonEvent(std::string_view ButtonName) {
    sendBoth("GameFinishedEvent", std::string(ButtonName));
}

void GenericStats::NoteGameFinishedReplayEvent(std::string_view GameName) {
    sendBoth("ReplayFromFinished", std::string(GameName));
}

void GenericStats::NoteGameFailed(std::string_view GameName) {
    sendBoth("GameFailed", std::string(GameName));
}

void GenericStats::NoteGameFailedReplayEvent(std::string_view GameName) {
    sendBoth("ReplayFromFailed", std::string(GameName));
}

void GenericStats::NoteGameFailedButtonEvent(std::string_view ButtonName) {
    // The two kinds differ on purpose: whoever reads the events knows them by these names.
    sendPaired("GameFailedEvent", std::string(ButtonName));
    sendMain("GameFailedHome", std::string(ButtonName));
}

int GenericStats::getGlobalCoins() {
    return platform::settings().getInt(kGlobalCoinsKey);
}

int GenericStats::addGlobalCoin() {
    return countOneMore(kGlobalCoinsKey);
}

int GenericStats::getGameCoins(std::string_view GameName) {
    return platform::settings().getInt(gameCoinsKey(GameName));
}

int GenericStats::addGameCoin(std::string_view GameName) {
    const int count = countOneMore(gameCoinsKey(GameName));
    noteMilestone(GameName, count);
    return count;
}

// Both counts change in memory before the one save, which addGameCoin() and addGlobalCoin() in
// turn would split into two. The milestone follows the save, and looks at the game's own count,
// not the global one.
void GenericStats::addRoundWon(std::string_view GameName) {
    const int count = addOne(gameCoinsKey(GameName));
    addOne(kGlobalCoinsKey);
    platform::settings().save();
    noteMilestone(GameName, count);
}

bool GenericStats::HasAds() {
    return GetAds() != nullptr;
}

Ads* GenericStats::GetAds() {
    return componentTagged<Ads>(Ads::kTag);
}

void GenericStats::RequestIntersitial() {
    if (Ads* ads = GetAds()) ads->RequestIntersitial();
}

void GenericStats::ShowInterstitial() {
    // A request at 100 s closes the gate up to and including 160 s. The test for a negative time
    // lets the first request through even while the clock is still below a minute.
    if (LastAdShowTime >= 0 && gameClock() - LastAdShowTime <= kSecondsBetweenInterstitials) return;
    // The quiet minute begins even if there turns out to be nothing to show.
    LastAdShowTime = gameClock();

    Ads* ads = GetAds();
    if (!ads || !ads->HasInterstitial()) return;
    // The cover goes up before the ad is asked to open, and not before one is known to be ready,
    // because nothing in this function takes it down again.
    ShowInterstitialLoader();
    ads->ShowInterstitial();
}

void GenericStats::ShowInterstitialLoader() {
    if (auto* loader = componentTagged<InterstitialLoading>(InterstitialLoading::kTag)) loader->ShowLoading();
}

void GenericStats::HideBlueScreen() {
    if (auto* loader = componentTagged<InterstitialLoading>(InterstitialLoading::kTag)) loader->HideLoading();
}

void GenericStats::HideBanner() {
    if (Ads* ads = GetAds()) {
        ads->HideBanner();
        ads->placeholder->setEnabled(false);
    }
}

void GenericStats::ShowBanner() {
    if (Ads* ads = GetAds()) {
        ads->placeholder->setEnabled(true);
        ads->ShowBanner();
    }
}

bool GenericStats::bannerHidden() {
    const Ads* ads = GetAds();
    return ads && !ads->placeholder->enabled();
}

float GenericStats::bannerHeight() {
    const Box* strip = componentTagged<Box>(Ads::kTag);
    return strip ? strip->size.y : 0;
}

void GenericStats::adjustUIElements(const std::vector<Ref<Object>>& movable, float /*offset*/) {
    // y grows upward, so the height is subtracted: with a strip of 100, an element at y 500 goes
    // to 400 and, on a second call, to 300.
    const Vec2 drop{0, bannerHeight()};
    for (const Ref<Object>& element : movable) element->setLocalPosition(element->localPosition() - drop);
}

}  // namespace playnest
