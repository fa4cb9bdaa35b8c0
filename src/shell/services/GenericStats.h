#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace playnest {

class Ads;

/// How every scene reaches the services around the games: analytics, the won-round counters and advertising.
/// The advertising operations do nothing until the main menu has set up the objects of Ads.h.
class GenericStats {
public:
    /// Set by the main menu once it has kept the advertising objects and started the networks.
    static inline bool hasStripe = false;
    /// The game clock when a request for an interstitial was last let through; -1 for never.
    static inline double LastAdShowTime = -1;

    /// "Google" or "Amazon".
    static std::string_view TargetAppStore();

    /// @name Analytics
    static void NoteGameOpenIndex(int index);
    static void NoteButtonEvent(std::string_view ButtonName);
    static void NoteMainMenuEvent(std::string_view GameName);
    static void NoteLevelOpenedEvent(std::string_view GameAndLevel);
    static void NoteSceneVisit(std::string_view GameName);
    static void NoteMoreAppsEvent(std::string_view Link);
    static void NoteShowPauseEvent();
    static void NotePauseButtonEvent(std::string_view ButtonName);
    static void NotePauseReplayEvent(std::string_view GameName);
    static void NoteGameFinish(std::string_view GameName);
    static void NoteGameFinishedButtonEvent(std::string_view ButtonName);
    static void NoteGameFinishedReplayEvent(std::string_view GameName);
    static void NoteGameFailed(std::string_view GameName);
    static void NoteGameFailedButtonEvent(std::string_view ButtonName);
    static void NoteGameFailedReplayEvent(std::string_view GameName);

    /// @name Rounds won, in all games and in one. Adding saves the settings and returns the new count.
    static int getGlobalCoins();
    static int addGlobalCoin();
    static int getGameCoins(std::string_view GameName);
    static int addGameCoin(std::string_view GameName);
    /// Adds a won round to both counts in one save, so that a kill cannot leave one behind the other.
    static void addRoundWon(std::string_view GameName);

    /// @name Advertising
    static bool HasAds();
    /// Null unless HasAds().
    static Ads* GetAds();
    /// Preloads interstitials.
    static void RequestIntersitial();
    /// Shows an interstitial if one is ready, but tries at most once in a minute of game time.
    static void ShowInterstitial();
    static void ShowInterstitialLoader();
    static void HideBlueScreen();
    /// The banner together with its placeholder.
    static void HideBanner();
    static void ShowBanner();
    /// Whether a scene has hidden the banner.
    static bool bannerHidden();
    /// What the banner takes of the top of the screen, also while it is hidden; 0 unless HasAds().
    static float bannerHeight();
    /// Moves interface elements down by the banner's height, on every call. `offset` has no effect.
    static void adjustUIElements(const std::vector<Ref<Object>>& movable, float offset = 0);
};

}  // namespace playnest
