/*
 * Tests the ads, coin counts and analytics that games reach through GenericStats, by looking at
 * what arrives in the platform layer: its recorded events, its settings on disk and its ad
 * networks. The fixture starts a fresh platform before the engine for each test. Tests that need
 * ads call startAds, which sets the identifiers, adds the ad objects and requests a first
 * interstitial; the others run without those objects. Time matters throughout, since interstitials
 * are spaced by the game clock and helpers such as tap and closeAd run frames themselves.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/EngineTest.h"
#include "platform/Platform.h"
#include "shell/catalog/BackToMenu.h"
#include "shell/catalog/Catalog.h"
#include "shell/services/Ads.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

using platform::adNetworks;
using platform::Analytics;
using testing::ElementsAre;

// Filled by position, so it depends on the order of the members of AdIdentifiers. Tests that want
// only some of the networks name the members instead.
const platform::AdIdentifiers kEveryNetwork{"full-screen", "strip", 1, 2, "game"};

class Services : public EngineTest {
protected:
    void SetUp() override {
        findAssets();
        platform::start({});
        EngineTest::SetUp();
    }

    /// Does what the main menu does on its first visit, and then what a game does.
    static void startAds(const platform::AdIdentifiers& identifiers) {
        // The ad objects are added to the present scene and kept, because open() below replaces
        // that scene and the ads must still work in the next one.
        platform::config().ads = identifiers;
        scenes::keep(addInterstitialLoader(root()));
        scenes::keep(addGlobalAd(root()));
        GenericStats::GetAds()->InitAds();
        GenericStats::ShowBanner();
        open([](Object&) {});
        preload();
    }

    // Requests an interstitial, then gives the platform one poll and the engine one frame to deal
    // with it. startAds gets its first ads this way; a test that has used one up calls this again
    // to replace it.
    static void preload() {
        GenericStats::RequestIntersitial();
        platform::poll();
        frames(1);
    }

    /// The caption of the interstitial that is open; empty if none is.
    static std::string shownAd() {
        const Object* caption = findObject("AdCaption");
        return caption ? caption->get<Text>()->text : "";
    }

    // Presses and releases before any frame runs, then lets three frames pass. A test that
    // compares clocks around a tap has to reckon with those frames.
    static void tap(Vec2 pixel) {
        input::fingerDown(0, pixel);
        input::fingerUp(0);
        frames(3);
    }

    // Does nothing when no ad is open, which the last turn of the loop in
    // EachLoadedAdShowsOnceInTheOrderOfPreference relies on.
    static void closeAd() {
        frames(1);
        if (const Object* button = findObject("CloseAd")) tap(button->position());
    }

    // Goes through GenericStats, which keeps interstitials a minute apart, while
    // Ads::ShowInterstitial does not. Asking has an effect even when the answer is false: the
    // first request starts the minute.
    static bool asksAndGetsAnAd() {
        GenericStats::ShowInterstitial();
        return !shownAd().empty();
    }
};

// Here the kind is itself the parameter's name: paired("Paused", 1) has the single parameter
// Paused = 1.
Analytics::Event paired(const char* kind, Analytics::Value value) {
    return {"select_content", {{kind, value}}};
}

// Here the kind is a value: standard("Paused", 1) has the content type "Paused" and the item id 1.
Analytics::Event standard(const char* kind, Analytics::Value value) {
    return {"select_content", {{Analytics::kContentType, kind}, {Analytics::kItemId, value}}};
}

// Six notes make nine events. The first three send the standard form alone, the last three the
// paired form and then the standard one, and ElementsAre checks that order too. A failed game uses
// a different kind in each form.
TEST_F(Services, NotesSendTheirOneOrTwoEvents) {
    GenericStats::NoteGameOpenIndex(3);
    GenericStats::NoteMainMenuEvent("Dive");
    GenericStats::NoteLevelOpenedEvent("Iso - 2");
    GenericStats::NoteSceneVisit("Dentist");
    GenericStats::NoteShowPauseEvent();
    GenericStats::NoteGameFailedButtonEvent("Replay");
    EXPECT_THAT(platform::analytics().events(),
                ElementsAre(standard("GameOpenIndex", 3), standard("MainMenuOpen", "Dive"),
                            standard("GameLevelOpened", "Iso - 2"), paired("GameOpened", "Dentist"),
                            standard("GameOpened", "Dentist"), paired("Paused", 1), standard("Paused", 1),
                            paired("GameFailedEvent", "Replay"), standard("GameFailedHome", "Replay")));
}

TEST_F(Services, WonRoundsAreSavedAtOnceAndEveryFifthIsNoted) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder = fmt::format("{}playnest-coins-{}", testing::TempDir(), getpid());
    platform::start({.dataDir = folder});
    for (int round = 1; round <= 11; ++round) EXPECT_EQ(GenericStats::addGameCoin("Dentist"), round);
    for (int round = 1; round <= 5; ++round) EXPECT_EQ(GenericStats::addGlobalCoin(), round);
    // Eleven wins are noted at 5 and 10 but not at 11, and the fifth global coin sends nothing.
    EXPECT_THAT(platform::analytics().events(),
                ElementsAre(standard("PointsReached", "Dentist - 5"), standard("PointsReached", "Dentist - 10")));

    // Starting again on the same folder without an explicit save shows that each count had already
    // reached the disk.
    platform::start({.dataDir = folder});
    EXPECT_EQ(platform::settings().all(),
              (platform::Settings::Values{{"_GameCoinsScore_Dentist", 11}, {"_GlobalCoinsScore", 5}}));
    EXPECT_EQ(GenericStats::getGameCoins("Dentist"), 11);
    EXPECT_EQ(GenericStats::getGlobalCoins(), 5);
    std::filesystem::remove_all(folder);
}

TEST_F(Services, AWonRoundSavesBothCountsInOneWrite) {
    const std::filesystem::path folder = fmt::format("{}playnest-round-{}", testing::TempDir(), getpid());
    platform::start({.dataDir = folder});
    // Saved before the watch begins, so this write is not among those counted, and inotify has an
    // existing folder to watch.
    platform::settings().save();
    // Every save makes a draft and renames it over the file, so the renames count the saves. The drafts come between
    // them, or the watch would merge two renames into one.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    GenericStats::addRoundWon("Dentist");
    std::array<char, 4096> buffer{};
    int saves = 0;
    // The watch does not block, so read returns -1 once the queue is empty and the loop ends.
    for (ssize_t size; (size = read(watch, buffer.data(), buffer.size())) > 0;) {
        // One read may return several events of different lengths, each a header followed by len
        // bytes of name, so the offset advances by both.
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            saves += (event->mask & IN_MOVED_TO) && std::string_view(event->name) == "settings.json";
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_EQ(saves, 1);

    platform::start({.dataDir = folder});
    EXPECT_EQ(GenericStats::getGameCoins("Dentist"), 1);
    EXPECT_EQ(GenericStats::getGlobalCoins(), 1);
    std::filesystem::remove_all(folder);
}

// No startAds here: the calls must do no harm without the ad objects, and the label must not make
// room for a banner.
TEST_F(Services, WithoutTheAdvertisingObjectsNothingHappens) {
    Object& label = root().addChild("Label", {5, 100});
    GenericStats::adjustUIElements({label});
    GenericStats::RequestIntersitial();
    GenericStats::ShowBanner();
    GenericStats::HideBanner();
    GenericStats::ShowInterstitialLoader();
    EXPECT_FALSE(asksAndGetsAnAd());
    EXPECT_THAT(label.localPosition(), IsAt(5, 100));
}

TEST_F(Services, WithoutIdentifiersAChildSeesOnlyTheFrieze) {
    startAds({});
    EXPECT_FALSE(asksAndGetsAnAd());
    EXPECT_FALSE(findObject("LoadingPanel"));
    EXPECT_FALSE(findObject("AdBanner"));
    EXPECT_TRUE(GenericStats::GetAds()->placeholder->live());
}

TEST_F(Services, EveryNetworkIsToldThatItServesChildren) {
    startAds(kEveryNetwork);
    const auto& [main, childSafe, video] = adNetworks();
    EXPECT_TRUE(main.requestConfiguration.childDirected && main.requestConfiguration.underAgeOfConsent);
    EXPECT_EQ(main.requestConfiguration.maxContentRating, "G");
    EXPECT_TRUE(childSafe.video.options.closeButton && !childSafe.video.options.smallClickButton);
    for (const char* group : {"gdpr", "privacy"}) EXPECT_EQ(video.metaData.at(group).at("consent"), "false");
}

// Asks Ads directly, as the minute between interstitials would refuse all but the first. Four
// networks' ads are loaded and none is requested again, so the fifth turn shows nothing.
TEST_F(Services, EachLoadedAdShowsOnceInTheOrderOfPreference) {
    startAds(kEveryNetwork);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        GenericStats::GetAds()->ShowInterstitial();
        shown.push_back(shownAd());
        closeAd();
    }
    EXPECT_THAT(shown, ElementsAre("Video for children", "Picture for children", "Picture", "Video", ""));
    EXPECT_FALSE(GenericStats::GetAds()->HasInterstitial());
}

TEST_F(Services, NeitherTheChildSafeInterstitialAloneNorAnUnsupportedNetworkCounts) {
    // Set before startAds, so that the network is already unsupported when the ads are
    // initialised.
    adNetworks().video.isSupported = false;
    startAds({.childSafeInterstitial = 1, .videoGame = "game"});
    EXPECT_TRUE(adNetworks().childSafe.interstitial.hasAdAvailable(1));
    EXPECT_FALSE(asksAndGetsAnAd());
}

TEST_F(Services, InterstitialsAreMoreThanAMinuteOfGameTimeApart) {
    EXPECT_FALSE(asksAndGetsAnAd()) << "there is none yet, but the minute begins";
    startAds({.interstitialUnit = "full-screen"});
    // With the time scale at 0 the game clock stands still, so these 61 seconds do not count
    // towards the minute.
    setTimeScale(0);
    wait(61);
    EXPECT_FALSE(asksAndGetsAnAd());

    setTimeScale(1);
    // Stops the clock at exactly 60, which is still too early; one frame more is enough. The
    // refusals on the way do not start the minute again.
    frames(60 * kFramesPerSecond - 1);
    ASSERT_EQ(gameClock(), 60);
    EXPECT_FALSE(asksAndGetsAnAd());
    frames(1);
    EXPECT_TRUE(asksAndGetsAnAd());

    closeAd();
    // A new ad is loaded, so the refusal that follows comes from the minute, which began again
    // with the ad just shown.
    preload();
    EXPECT_FALSE(asksAndGetsAnAd());
    wait(61);
    EXPECT_TRUE(asksAndGetsAnAd()) << "the used ad was replaced";
}

TEST_F(Services, TheNextSceneWaitsUnderAnInterstitialUntilItIsClosed) {
    startAds(kEveryNetwork);
    ASSERT_TRUE(asksAndGetsAnAd());
    EXPECT_TRUE(findObject("LoadingPanel"));

    int clicks = 0;
    scenes::add(kMainMenuScene, [](Object&) {});
    open([&](Object& scene) {
        // The new scene sets the time scale to 1, yet the clock must stand still while the ad is
        // open, so a scene cannot undo the pause by accident.
        setTimeScale(1);
        scene.add<OctopusMenuController>();
        addCanvas(scene).add<Button>().onClick.subscribe(scene, [&] { ++clicks; });
    });
    const double clockWhenOpened = gameClock();
    tap(screen::size() * anchors::Centre);
    EXPECT_FALSE(findObject("LoadingPanel")) << "it goes with the focus";
    EXPECT_EQ(gameClock(), clockWhenOpened);
    EXPECT_EQ(clicks, 0);

    // The first press of back closes the ad and must not reach the scene's own controller; the
    // second one leads to the main menu.
    input::pressBack();
    frames(2);
    EXPECT_EQ(shownAd(), "");
    EXPECT_EQ(scenes::activeName(), "Test");
    EXPECT_GT(gameClock(), clockWhenOpened);
    tap(screen::size() * anchors::Centre);
    EXPECT_EQ(clicks, 1);

    input::pressBack();
    frames(1);
    EXPECT_EQ(scenes::activeName(), kMainMenuScene);
}

TEST_F(Services, TheLoaderLeavesByItselfIfNoAdOpens) {
    startAds({});
    GenericStats::ShowInterstitialLoader();
    // Brackets the loader's stay: still there after 0.7 seconds, gone by 0.8.
    wait(0.7f);
    EXPECT_TRUE(findObject("LoadingPanel"));
    wait(0.1f);
    EXPECT_FALSE(findObject("LoadingPanel"));
}

TEST_F(Services, TheBannerOutlivesTheMenusSpareCopyAndKeepsItsRoomWhileHidden) {
    startAds(kEveryNetwork);
    // This menu adds a second global ad, as a return to the main menu would. The banner must
    // survive both that and the next change of scene.
    open([](Object& menu) { addGlobalAd(menu); });
    open([](Object&) {});
    EXPECT_TRUE(findObject("AdBanner"));

    GenericStats::HideBanner();
    EXPECT_FALSE(findObject("AdBanner") || GenericStats::GetAds()->placeholder->live());
    Object& label = root().addChild("Label", {5, 100});
    // The label goes from 100 to 30 although the banner is hidden, so the layout does not jump
    // when the banner returns.
    GenericStats::adjustUIElements({label}, 999);
    EXPECT_THAT(label.localPosition(), IsAt(5, 30));

    GenericStats::ShowBanner();
    EXPECT_TRUE(findObject("AdBanner") && GenericStats::GetAds()->placeholder->live());
}

}  // namespace
}  // namespace playnest
