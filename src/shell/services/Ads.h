#pragma once

#include <memory>

#include "engine/render/Graphics.h"
#include "platform/AdNetworks.h"

namespace playnest {

class AdScreen;

/// The one component that talks to the ad networks; everything else goes through GenericStats. Its identifiers are
/// those of platform::config(), which are already the store variant's own.
class Ads : public Component {
public:
    static constexpr auto kTag = "GlobalAd";

    /// The frieze that keeps the banner's place.
    Ref<Sprite> placeholder;
    Ref<AdScreen> adScreen;

    /// Sets the three networks up for children and starts them. Once per process.
    void InitAds();
    /// Loads whatever full-screen ads are not loaded yet.
    void RequestIntersitial();
    /// The child-safe interstitial alone does not count.
    bool HasInterstitial() const;
    /// Shows the first that is ready: child-safe video, child-safe interstitial, main network, video network.
    void ShowInterstitial();

    void RequestBanner();
    /// Requests a banner if there is none yet.
    void ShowBanner();
    void HideBanner();

    void destroyed() override;

private:
    void initVideoNetwork();
    void requestChildSafeInterstitial();
    void requestChildSafeVideo();
    void requestMainInterstitial();
    void requestVideo();
    void showVideo();
    bool hasMainInterstitial() const { return interstitial && interstitial->canShow(); }

    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    bool HasVideoAd = false;
};

/// Covers the screen for the moment before an interstitial opens.
class InterstitialLoading : public Component {
public:
    static constexpr auto kTag = "InterstitialLoader";

    Ref<Object> Panel;

    void ShowLoading();
    void HideLoading();

    void focusChanged(bool hasFocus) override;
};

/// Builds the object tagged "GlobalAd": a canvas of its own along the top of the screen, showing the frieze. The main
/// menu keeps the first one (scenes::keep) and calls InitAds() on it.
Ads& addGlobalAd(NodeArg parent);

/// Builds the object tagged "InterstitialLoader", which the main menu keeps likewise.
InterstitialLoading& addInterstitialLoader(NodeArg parent);

}  // namespace playnest
