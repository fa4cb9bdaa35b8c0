/*
 * Draws advertisements for the platform's ad networks and builds the objects that carry them. Once
 * becomePresenter() has registered the screen, the networks switch the banner and open
 * interstitials through it. An open interstitial has its own canvas, holds the time, and takes the
 * focus and the back key; closing it gives the focus back and then runs the callback it was opened
 * with. The two builders at the end make the banner strip and the loading screen.
 */
#include "shell/services/AdScreen.h"

#include "engine/Engine.h"
#include "kit/ui/Widgets.h"
#include "shell/services/Ads.h"

namespace playnest {
namespace {

// Over every canvas of a scene.
constexpr int kBannerOrder = 1000;
constexpr int kLoaderOrder = 1001;
// Above the loader, so that a loading panel still showing cannot cover the ad.
constexpr int kInterstitialOrder = 1002;

constexpr float kBannerHeight = 70;
constexpr auto kLabel = "Advertisement";
constexpr Vec2 kCloseInset{-130, -130};
constexpr float kCaptionY = -560;
constexpr float kEggRockDegrees = 12;
constexpr float kEggRockSeconds = 0.25f;

std::string_view caption(platform::AdSource source) {
    switch (source) {
        case platform::AdSource::ChildSafeVideo: return "Video for children";
        case platform::AdSource::ChildSafeInterstitial: return "Picture for children";
        case platform::AdSource::Main: return "Picture";
        case platform::AdSource::Video: return "Video";
    }
    return {};
}

void addLabel(Object& parent, std::string name, std::string_view text, Vec2 at, float size) {
    parent.addChild(std::move(name), at).add<Text>(std::string(text), TextStyle{.size = size, .color = palette::ink});
}

/// Hides the scene and swallows every press.
void addBackdrop(Object& parent) {
    parent.addSprite("ads/backdrop").setSize(screen::size()).add<TouchArea>();
}

Object& addBanner(Object& strip) {
    Object& banner = strip.addSprite("ads/banner").setName("AdBanner");
    addLabel(banner, "Label", kLabel, {0, -kBannerHeight / 2}, 38);
    return banner.setActive(false);
}

/// Returns the close button.
Button& dressInterstitial(Object& canvas, platform::AdSource source) {
    addBackdrop(canvas);
    canvas.addSprite("ads/poster");
    addLabel(canvas, "Label", kLabel, {0, -kCaptionY}, 64);
    addLabel(canvas, "AdCaption", caption(source), {0, kCaptionY}, 48);
    return addIconButton(canvas, "CloseAd", Icon::Close, {.at = kCloseInset, .anchor = anchors::TopRight});
}

/// Rocks its object from side to side.
class Rocking : public Component {
public:
    void created() override {
        // Starts at one end of the swing, since the yoyo runs between the starting angle and the
        // target; from 0 the egg would lean to one side only. The tween is unscaled so that it
        // goes on while game time is held.
        setLocalAngle(-kEggRockDegrees);
        tween()
            .rotateLocal(kEggRockDegrees, kEggRockSeconds)
            .ease(Ease::InOutSine)
            .loops(kForever, Loop::Yoyo)
            .unscaled();
    }
};

}  // namespace

void AdScreen::becomePresenter() {
    isPresenter_ = true;
    platform::setAdPresenter(this);
}

void AdScreen::destroyed() {
    // A screen that never registered must not remove another one's registration.
    if (isPresenter_) platform::setAdPresenter(nullptr);
    // The interstitial hangs under the scene root, not under this object, and its handlers call
    // this object, so it has to go too. onClosed_ is not run in this case.
    if (interstitial_) interstitial_->destroy();
}

void AdScreen::setBannerVisible(bool visible) {
    banner->setActive(visible);
}

bool AdScreen::openInterstitial(platform::AdSource source, std::function<void()> onClosed) {
    // One at a time: a second request is refused before the first one's callback could be
    // overwritten.
    if (interstitial_) return false;
    onClosed_ = std::move(onClosed);
    interstitial_ = addCanvas(scenes::root(), "Interstitial", kInterstitialOrder);
    // Lets the interstitial outlast the scene it was opened in.
    scenes::keep(interstitial_);
    dressInterstitial(*interstitial_, source).onClick.subscribe(this, &AdScreen::closeInterstitial);
    // The next scene loads underneath. It must not play on unseen, nor take the back key for its own.
    holdTime(interstitial_);
    input::divertBack(interstitial_, std::bind_front(&AdScreen::closeInterstitial, this));
    input::setFocus(false);
    return true;
}

void AdScreen::closeInterstitial() {
    // The close button and the back key both lead here. Once the canvas is doomed a further call
    // does nothing, so onClosed_ runs once.
    if (!interstitial_ || interstitial_->doomed()) return;
    interstitial_->destroy();
    input::setFocus(true);
    onClosed_();
}

Ads& addGlobalAd(NodeArg parent) {
    Object& strip = parent->addChild("BannerProxy").setTag(Ads::kTag).setPosition(screen::size() * anchors::Top);
    strip.add<Canvas>(kBannerOrder);
    strip.add<Box>(Vec2{screen::kWidth, kBannerHeight}, anchors::Top);

    Ads& ads = strip.add<Ads>();
    ads.placeholder = strip.addSprite("ads/frieze");
    // Ads::InitAds() uses adScreen without a check, so it is set here along with its banner.
    ads.adScreen = strip.add<AdScreen>();
    ads.adScreen->banner = addBanner(strip);
    return ads;
}

InterstitialLoading& addInterstitialLoader(NodeArg parent) {
    Object& canvas = addCanvas(parent, "InterstitialLoader", kLoaderOrder).setTag(InterstitialLoading::kTag);
    Object& panel = canvas.addChild("LoadingPanel").setActive(false);
    addBackdrop(panel);
    panel.addSprite("ads/egg", {0, -110}).add<Rocking>();

    // Sits on the canvas, which stays active, so hiding the panel does not switch the component
    // off.
    InterstitialLoading& loading = canvas.add<InterstitialLoading>();
    loading.Panel = panel;
    return loading;
}

}  // namespace playnest
