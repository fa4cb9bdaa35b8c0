/*
 * Loads and shows advertisements from three networks: child-safe, main and video. InitAds() comes
 * first, RequestIntersitial() then loads what is not ready, and ShowInterstitial() plays one ad by
 * a fixed preference. The child-safe network is asked directly whether it has an ad, while the
 * load callbacks of the other two record theirs in interstitial and HasVideoAd.
 * InterstitialLoading, separate from this, covers the screen for a moment.
 */
#include "shell/services/Ads.h"

#include "engine/Engine.h"
#include "platform/Config.h"
#include "shell/services/AdScreen.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

using platform::AdError;
using platform::adNetworks;
using ChildSafeEvent = platform::ChildSafeAdNetwork::Event;

constexpr auto kVideoPlacement = "video";
constexpr float kLoadingSeconds = 0.75f;

const platform::AdIdentifiers& identifiers() {
    return platform::config().ads;
}

bool hasChildSafeVideo() {
    return adNetworks().childSafe.video.hasAdAvailable(identifiers().childSafeVideo);
}

bool hasChildSafeInterstitial() {
    return adNetworks().childSafe.interstitial.hasAdAvailable(identifiers().childSafeInterstitial);
}

}  // namespace

void Ads::InitAds() {
    logging::debug("heree");
    // Registered before the networks start, so that they have a screen to draw through.
    adScreen->becomePresenter();
    adNetworks().childSafe.initialize(/*logging=*/true);
    // Set before initialize(), so that the limits for children are in place when the network
    // starts.
    adNetworks().main.requestConfiguration = {
        .childDirected = true, .underAgeOfConsent = true, .maxContentRating = "G"};
    adNetworks().main.initialize();
    initVideoNetwork();
    logging::debug("heree2");
}

void Ads::initVideoNetwork() {
    platform::VideoAdNetwork& network = adNetworks().video;
    // Written ahead of the early return, so the entries are set even when the network is already
    // running.
    network.metaData["gdpr"]["consent"] = "false";
    network.metaData["privacy"]["consent"] = "false";
    if (network.isInitialized() || !network.isSupported) return;

    network.initialize(identifiers().videoGame, /*inTestMode=*/false, [](const std::optional<AdError>& error) {
        if (error) {
            logging::debug("Video network initialisation failed: {} - {}", error->name, error->message);
        } else {
            logging::debug("Video network initialisation complete");
        }
    });
}

void Ads::RequestIntersitial() {
    if (!hasChildSafeInterstitial()) requestChildSafeInterstitial();
    if (!hasChildSafeVideo()) requestChildSafeVideo();
    if (!hasMainInterstitial()) requestMainInterstitial();
    if (!HasVideoAd) requestVideo();
}

void Ads::requestChildSafeInterstitial() {
    auto& format = adNetworks().childSafe.interstitial;
    // The options belong to the network's shared format object and load() takes just the
    // identifier, so they have to be set first.
    format.options = {.parentalGate = false, .portrait = true, .backButton = true};
    format.load(identifiers().childSafeInterstitial);
}

void Ads::requestChildSafeVideo() {
    auto& format = adNetworks().childSafe.video;
    format.options = {
        .portrait = true, .backButton = true, .closeButton = true, .smallClickButton = false, .closeAtEnd = false};
    format.onEvent = [](ChildSafeEvent event) {
        if (event != ChildSafeEvent::AlreadyLoaded) logging::debug("{}", toString(event));
    };
    format.load(identifiers().childSafeVideo);
}

void Ads::requestMainInterstitial() {
    // The old ad is let go before the new one is asked for, so after a failed load the pointer
    // stays null.
    interstitial.reset();
    // The answer may come after this object is gone. The callback therefore holds a Ref, which it
    // tests before storing the ad, and not a bare this.
    const auto onLoaded = [self = Ref<Ads>(this)](std::shared_ptr<platform::InterstitialAd> ad, const AdError& error) {
        if (!ad) return logging::debug("interstitial ad failed to load an ad with error : {}", error.message);
        logging::debug("Interstitial ad loaded with response : {}", ad->response());
        if (self) self->interstitial = std::move(ad);
    };
    adNetworks().main.loadInterstitial(identifiers().interstitialUnit, onLoaded);
}

void Ads::requestVideo() {
    // Failure leaves HasVideoAd false, so the next RequestIntersitial() tries again.
    adNetworks().video.load(kVideoPlacement, [self = Ref<Ads>(this)](const std::optional<AdError>& error) {
        if (error) {
            logging::debug("Error loading Ad Unit: {} - {} - {}", kVideoPlacement, error->name, error->message);
        } else if (self) {
            self->HasVideoAd = true;
        }
    });
}

bool Ads::HasInterstitial() const {
    return hasChildSafeVideo() || hasMainInterstitial() || HasVideoAd;
}

void Ads::ShowInterstitial() {
    // The first network that is ready wins and the others keep their ads: with a main and a video
    // ad loaded, the main one shows and HasVideoAd stays true for a later call. With none ready,
    // nothing happens.
    if (hasChildSafeVideo()) {
        adNetworks().childSafe.video.play(identifiers().childSafeVideo);
    } else if (hasChildSafeInterstitial()) {
        adNetworks().childSafe.interstitial.play(identifiers().childSafeInterstitial);
    } else if (hasMainInterstitial()) {
        interstitial->show();
    } else if (HasVideoAd) {
        showVideo();
    }
}

void Ads::showVideo() {
    adNetworks().video.show(kVideoPlacement, [](const std::optional<AdError>& error) {
        if (error) logging::debug("Error showing Ad Unit {}: {} - {}", kVideoPlacement, error->name, error->message);
    });
    // Cleared without waiting for the outcome, so each load is good for one showing and the next
    // RequestIntersitial() loads another.
    HasVideoAd = false;
}

void Ads::RequestBanner() {
    bannerView = adNetworks().main.loadBanner(identifiers().bannerUnit);
}

void Ads::ShowBanner() {
    if (bannerView) {
        bannerView->show();
    } else {
        RequestBanner();
    }
}

void Ads::HideBanner() {
    // There is no banner until RequestBanner() has run, and hiding is then a no-op.
    if (bannerView) bannerView->hide();
}

void Ads::destroyed() {
    bannerView.reset();
    interstitial.reset();
}

void InterstitialLoading::ShowLoading() {
    Panel->setActive(true);
    // The panel goes by the clock, after 0.75 seconds, and does not wait for an ad to load or
    // open.
    after(kLoadingSeconds, [this] { HideLoading(); });
}

void InterstitialLoading::HideLoading() {
    Panel->setActive(false);
}

// Runs the same on losing and on regaining the focus.
void InterstitialLoading::focusChanged(bool /*hasFocus*/) {
    GenericStats::HideBlueScreen();
}

}  // namespace playnest
