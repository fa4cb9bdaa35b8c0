/*
 * Imitates three ad networks within the process. Loads are checked for initialisation and an
 * identifier and answered through answerLater(), so a caller's callback does not run inside its
 * own call. Showing goes through present() to the one presenter they all share, which reports back
 * when the ad is closed. A network must be initialised, then loaded, then shown.
 */
#include "platform/AdNetworks.h"

#include <fmt/core.h>

#include "platform/Internal.h"

namespace playnest::platform {
namespace {

const AdError kNotInitialized{"NotInitialized", "the network is not initialised"};
const AdError kNoIdentifier{"InvalidArgument", "no identifier is configured"};
const AdError kNotLoaded{"NotReady", "no ad is loaded"};
const AdError kScreenTaken{"AlreadyShowing", "the screen is not free"};

AdPresenter* presenter = nullptr;

// Returns nothing when the network may serve. A network that is not initialised gives that reason
// even if the identifier is missing too.
std::optional<AdError> reasonNotToServe(bool isInitialized, bool hasIdentifier) {
    if (!isInitialized) return kNotInitialized;
    if (!hasIdentifier) return kNoIdentifier;
    return std::nullopt;
}

// False means either that there is no presenter or that it refused; callers treat both alike.
bool present(AdSource source, std::function<void()> onClosed) {
    return presenter && presenter->openInterstitial(source, std::move(onClosed));
}

}  // namespace

void setAdPresenter(AdPresenter* newPresenter) {
    presenter = newPresenter;
}

AdNetworks& adNetworks() {
    static AdNetworks instance;
    return instance;
}

void resetAdNetworks() {
    // Assigns fresh values to the same static object, so references to it and pending answers that
    // hold its address stay valid.
    adNetworks() = {};
}

void InterstitialAd::show() {
    // Only a successful opening uses up the ad, so it can be tried again after a refusal.
    if (canShow()) wasShown_ = present(AdSource::Main, [] {});
}

void BannerView::setWanted(bool wanted) {
    isWanted_ = wanted;
    // Before loading, the wish is merely recorded. A banner destroyed before it loads therefore
    // does not disturb the presenter.
    if (isLoaded_ && presenter) presenter->setBannerVisible(wanted);
}

void MainAdNetwork::loadInterstitial(const std::string& unit, LoadAnswer answer) const {
    // The error is settled at the time of the call: initialising before the answer arrives does
    // not rescue this load.
    answerLater([unit, answer = std::move(answer), error = reasonNotToServe(isInitialized_, !unit.empty())] {
        answer(error ? nullptr : std::make_shared<InterstitialAd>("local ad for " + unit), error.value_or(AdError{}));
    });
}

std::shared_ptr<BannerView> MainAdNetwork::loadBanner(const std::string& unit) const {
    auto created = std::make_shared<BannerView>();
    // The weak pointer lets the caller drop the banner before the answer, which then does nothing.
    answerLater([view = std::weak_ptr(created), error = reasonNotToServe(isInitialized_, !unit.empty())] {
        if (error) {
            logDebug("The banner did not load: " + error->message);
        } else if (const auto banner = view.lock()) {
            // Must be set before setWanted(), which passes nothing to the presenter until the
            // banner is loaded. Handing back the stored wish respects a hide() made meanwhile.
            banner->isLoaded_ = true;
            banner->setWanted(banner->isWanted_);
        }
    });
    return created;
}

void ChildSafeAdNetwork::initialize(bool logging) {
    isInitialized_ = true;
    isLogging_ = logging;
}

void ChildSafeAdNetwork::Format::load(int placement) {
    // Placement 0 counts as no identifier.
    answerLater([this, placement, error = reasonNotToServe(adNetworks().childSafe.isInitialized_, placement != 0)] {
        if (error) return report(Event::FailedToLoad);
        if (hasAdAvailable(placement)) return report(Event::AlreadyLoaded);
        // There is one slot for each format, so loading another placement replaces the one held.
        loaded_ = placement;
        report(Event::Loaded);
    });
}

void ChildSafeAdNetwork::Format::play(int placement) {
    // A video reports Ended and then Closed; an interstitial reports Closed alone.
    const auto onClosed = [this] {
        if (source_ == AdSource::ChildSafeVideo) report(Event::Ended);
        report(Event::Closed);
    };
    // On a refusal the placement stays loaded and can be played later.
    if (!hasAdAvailable(placement) || !present(source_, onClosed)) return report(Event::FailedToShow);
    loaded_.reset();
    report(Event::Shown);
}

void ChildSafeAdNetwork::Format::report(Event event) const {
    if (adNetworks().childSafe.isLogging_) {
        const auto* format = source_ == AdSource::ChildSafeVideo ? "video" : "interstitial";
        logDebug(fmt::format("Child-safe {}: {}", format, toString(event)));
    }
    if (onEvent) onEvent(event);
}

std::string_view toString(ChildSafeAdNetwork::Event event) {
    using enum ChildSafeAdNetwork::Event;
    switch (event) {
        case Loaded: return "adLoaded";
        case Empty: return "adEmpty";
        case FailedToLoad: return "adFailedToLoad";
        case AlreadyLoaded: return "adAlreadyLoaded";
        case Shown: return "adShown";
        case FailedToShow: return "adFailedToShow";
        case Clicked: return "adClicked";
        case Ended: return "adEnded";
        case Closed: return "adClosed";
    }
    return {};
}

void VideoAdNetwork::initialize(const std::string& gameId, bool inTestMode, Answer answer) {
    // Test mode changes at once, but the network counts as initialised only when the answer runs,
    // and only if the game id is not empty.
    testMode = inTestMode;
    answerLater([this, hasIdentifier = !gameId.empty(), answer = std::move(answer)] {
        isInitialized_ = hasIdentifier;
        answer(reasonNotToServe(true, hasIdentifier));
    });
}

void VideoAdNetwork::load(const std::string& placement, Answer answer) {
    answerLater([this, placement, answer = std::move(answer)] {
        // Checked when the answer runs, not at the call, so a load requested while initialize() is
        // still pending can succeed if that answer comes first.
        const auto error = reasonNotToServe(isInitialized_, !placement.empty());
        if (!error) loaded_ = placement;
        answer(error);
    });
}

void VideoAdNetwork::show(const std::string& placement, Answer answer) {
    // An empty slot differs from any string, so this also covers nothing having been loaded.
    if (loaded_ != placement) return answerLater(std::bind_front(answer, kNotLoaded));
    // Cleared before presenting, so even a refused showing uses up the video and a new load is
    // needed.
    loaded_.reset();
    // The bound copy answers with no error once the video is closed; the original remains for the
    // refusal below.
    if (!present(AdSource::Video, std::bind_front(answer, std::nullopt))) {
        answerLater(std::bind_front(answer, kScreenTaken));
    }
}

}  // namespace playnest::platform
