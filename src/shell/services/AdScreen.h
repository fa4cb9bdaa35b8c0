#pragma once

#include "engine/scene/Component.h"
#include "platform/AdNetworks.h"

namespace playnest {

/// Shows what the stand-in ad networks serve: the banner, and an interstitial that has the focus until it is closed.
class AdScreen : public Component, public platform::AdPresenter {
public:
    Ref<Object> banner;

    /// From now until it is destroyed, the networks draw through this screen.
    void becomePresenter();

    void setBannerVisible(bool visible) override;
    bool openInterstitial(platform::AdSource source, std::function<void()> onClosed) override;

    void destroyed() override;

private:
    void closeInterstitial();

    bool isPresenter_ = false;
    Ref<Object> interstitial_;
    std::function<void()> onClosed_;
};

}  // namespace playnest
