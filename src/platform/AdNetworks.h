#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Local stand-ins for three advertising networks. They record how they were set up, answer in the next poll(), and
// serve only once they are initialised and given an identifier.
namespace playnest::platform {

enum class AdSource { ChildSafeVideo, ChildSafeInterstitial, Main, Video };

/// Draws what the networks serve.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void setBannerVisible(bool visible) = 0;
    /// Covers the screen until the user closes it, then calls `onClosed`. Returns false if it cannot open now.
    virtual bool openInterstitial(AdSource source, std::function<void()> onClosed) = 0;
};

/// The presenter is not owned: set null before it goes. Without one, every showing fails.
void setAdPresenter(AdPresenter* presenter);

/// A failure, as a short name and a sentence.
struct AdError {
    std::string name;
    std::string message;
};

/// A loaded full-screen ad of the main network. It can be shown once.
class InterstitialAd {
public:
    explicit InterstitialAd(std::string response) : response_(std::move(response)) {}
    const std::string& response() const { return response_; }
    bool canShow() const { return !wasShown_; }
    void show();

private:
    std::string response_;
    bool wasShown_ = false;
};

/// The main network's banner: at the top of the screen and as wide as it. It leaves the screen when destroyed.
class BannerView {
public:
    BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView() { hide(); }

    void show() { setWanted(true); }
    void hide() { setWanted(false); }

private:
    friend class MainAdNetwork;
    void setWanted(bool wanted);

    bool isLoaded_ = false;
    bool isWanted_ = true;
};

/// Banners and interstitials.
class MainAdNetwork {
public:
    struct RequestConfiguration {
        bool childDirected = false;
        bool underAgeOfConsent = false;
        std::string maxContentRating;
    };
    /// Given the ad, or null and the error.
    using LoadAnswer = std::function<void(std::shared_ptr<InterstitialAd>, const AdError&)>;

    void initialize() { isInitialized_ = true; }
    void loadInterstitial(const std::string& unit, LoadAnswer answer) const;
    /// The banner shows once it has loaded, unless it was hidden meanwhile.
    std::shared_ptr<BannerView> loadBanner(const std::string& unit) const;

    RequestConfiguration requestConfiguration;

private:
    bool isInitialized_ = false;
};

/// Interstitials and videos made for children.
class ChildSafeAdNetwork {
public:
    enum class Event { Loaded, Empty, FailedToLoad, AlreadyLoaded, Shown, FailedToShow, Clicked, Ended, Closed };

    struct Options {
        bool parentalGate = true;
        bool portrait = false;
        bool backButton = false;
        bool closeButton = false;
        bool smallClickButton = true;
        bool closeAtEnd = true;
    };

    /// One kind of ad, with its loaded placement.
    class Format {
    public:
        explicit Format(AdSource source) : source_(source) {}
        bool hasAdAvailable(int placement) const { return loaded_ == placement; }
        void load(int placement);
        void play(int placement);

        Options options;
        std::function<void(Event)> onEvent;

    private:
        void report(Event event) const;

        AdSource source_;
        std::optional<int> loaded_;
    };

    void initialize(bool logging);

    Format interstitial{AdSource::ChildSafeInterstitial};
    Format video{AdSource::ChildSafeVideo};

private:
    bool isInitialized_ = false;
    bool isLogging_ = false;
};

/// Videos by named placement.
class VideoAdNetwork {
public:
    /// Given nothing on success.
    using Answer = std::function<void(const std::optional<AdError>&)>;

    void initialize(const std::string& gameId, bool inTestMode, Answer answer);
    bool isInitialized() const { return isInitialized_; }
    void load(const std::string& placement, Answer answer);
    /// Answers when the video has been closed, or could not be shown.
    void show(const std::string& placement, Answer answer);

    bool isSupported = true;
    bool testMode = false;
    std::map<std::string, std::map<std::string, std::string>> metaData;  ///< Group, key, value.

private:
    bool isInitialized_ = false;
    std::optional<std::string> loaded_;
};

struct AdNetworks {
    MainAdNetwork main;
    ChildSafeAdNetwork childSafe;
    VideoAdNetwork video;
};

AdNetworks& adNetworks();

/// The name by which the child-safe network knows an event, such as "adLoaded".
std::string_view toString(ChildSafeAdNetwork::Event event);

}  // namespace playnest::platform
