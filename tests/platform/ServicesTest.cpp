/*
 * Runs the platform services on a temporary folder: the event diary, settings, the claim on the
 * folder, crash reports, links, store configuration and banners. Many tests call `start`, act
 * through the global accessors, and then read the files or the problems that the fixture gathered
 * from the log. A second `start` within a test plays the part of the next run. Limits on the disk
 * last as long as the object that sets them, and `poll` delivers answers that were held back.
 */
#include "platform/AdNetworks.h"
#include "platform/PlatformFixture.h"

namespace playnest::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ServicesTest = PlatformFixture;

// Sends a content type together with an item id, the pair from which the diary makes a note.
void logNote(Analytics::Value item) {
    analytics().logEvent("pick", {{Analytics::kContentType, "Kind"}, {Analytics::kItemId, std::move(item)}});
}

TEST_F(ServicesTest, AnalyticsAppendsAcrossRunsAndListsThisRunsNotes) {
    start({.dataDir = folder});
    logNote(1);
    start({.dataDir = folder});
    // Without that pair of parameters the event reaches the file but not the notes. Its line break
    // is escaped, so it still takes up one line.
    analytics().logEvent("pick", {{"Kind", "a\nb"}});
    logNote("2");

    // The first run's event stays in the file, but its note is gone from the list after the second
    // start.
    EXPECT_THAT(analytics().notes(), ElementsAre(Analytics::Note{"Kind", "2"}));
    EXPECT_EQ(readFile(folder / "analytics.jsonl"),
              R"({"event":"pick","parameters":{"content_type":"Kind","item_id":1}}
{"event":"pick","parameters":{"Kind":"a\nb"}}
{"event":"pick","parameters":{"content_type":"Kind","item_id":"2"}}
)");
}

TEST_F(ServicesTest, AnalyticsStaysBoundedAndKeepsTheNewest) {
    start({.dataDir = folder});
    // Padding to 200 characters makes the 5000 events come to more than 1,000,000 bytes.
    for (int i = 0; i < 5000; ++i) logNote(fmt::format("{:>200}", i));

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    // Twice the limit, because an older file can lie beside the current one.
    EXPECT_LE(bytes, 2 * Analytics::kMaxFileBytes);
    EXPECT_THAT(readFile(folder / "analytics.jsonl"), HasSubstr(" 4999"));
    EXPECT_EQ(analytics().events().size(), Analytics::kMaxRecentEvents);
    EXPECT_THAT(std::get<std::string>(analytics().notes().back().value), HasSubstr(" 4999"));
}

TEST_F(ServicesTest, AnalyticsComplainsOnceAboutAFullDisk) {
    start({.dataDir = folder});
    {
        // A limit of 0 bytes makes each of the three writes fail, yet only the first failure may
        // be logged.
        const FullDisk full(0);
        for (int i = 0; i < 3; ++i) logNote(i);
    }
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(ServicesTest, TheDiaryLeavesRoomForTheSettings) {
    start({.dataDir = folder});
    // The diary has 100,000 bytes to itself above the reserve, while 2000 events of over 200 bytes
    // need more than 400,000. It has to stop short of the reserve.
    const SmallDisk disk(folder, Analytics::kRoomKeptForSettings + 100'000);
    for (int i = 0; i < 2000; ++i) logNote(fmt::format("{:>200}", i));
    EXPECT_GE(freeSpace(folder), Analytics::kRoomKeptForSettings);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Cannot write")));

    // The 100 bytes left over make room for the key and the JSON around the value.
    settings().setString("name", std::string(Settings::kMaxFileBytes - 100, 'x'));
    EXPECT_TRUE(settings().save());
    EXPECT_TRUE(exists(folder / "analytics.jsonl")) << "the save did not need the diary's space";
}

TEST_F(ServicesTest, ASaveThatFindsTheDiskFullDropsTheOldestEventsFirst) {
    start({.dataDir = folder});
    write("analytics.jsonl.old", std::string(30'000, 'o'));
    write("analytics.jsonl", std::string(30'000, 'n'));
    const SmallDisk disk(folder, 70'000);

    const auto saveName = [](std::size_t bytes) {
        settings().setString("name", std::string(bytes, 'x'));
        return settings().save();
    };
    // The two diary files take 60,000 of the 70,000 bytes, so 20,000 more do not fit until the
    // older one is dropped.
    EXPECT_TRUE(saveName(20'000));
    EXPECT_FALSE(exists(folder / "analytics.jsonl.old"));
    EXPECT_TRUE(exists(folder / "analytics.jsonl"));

    // The remaining 30,000 and the new 45,000 exceed 70,000, so the newer diary file goes too. The
    // previous settings of 20,000 and the new ones then fit side by side.
    EXPECT_TRUE(saveName(45'000));
    EXPECT_FALSE(exists(folder / "analytics.jsonl"));

    EXPECT_FALSE(saveName(80'000)) << "nothing is left to drop";
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Cannot save")));
    // Reads the file afresh to show that the failed save left the one before it in place.
    EXPECT_EQ(Settings(folder / "settings.json").getString("name").size(), 45'000u);
}

TEST_F(ServicesTest, TheDataFolderIsHeldFromStartToStop) {
    start({.dataDir = folder});
    start({.dataDir = folder});
    // Neither a second start nor the same folder under another spelling gives up the claim: a
    // separate attempt to take it still gets null.
    claimDataFolder(folder / ".");
    EXPECT_EQ(FolderClaim::take(folder), nullptr);

    // Moving to another folder lets go of the first one, and `stop` lets go of the second.
    start({.dataDir = folder / "other"});
    EXPECT_NE(FolderClaim::take(folder), nullptr);
    stop();
    EXPECT_NE(FolderClaim::take(folder / "other"), nullptr);
}

TEST_F(ServicesTest, AnUncaughtExceptionIsReportedOnlyOnceSwitchedOn) {
    const auto crash = [] {
        try {
            throw std::runtime_error("the egg fell");
        } catch (...) {
            // Called inside the handler, so the exception is still the current one when the
            // terminate handler looks for it, as it would be if nothing had caught it.
            std::terminate();
        }
    };
    start({.dataDir = folder});
    // A death test crashes a child process, so the test itself lives on and can read what the
    // child left in the folder.
    EXPECT_DEATH(crash(), "");
    EXPECT_FALSE(exists(folder / "crash-report.txt"));

    reportUncaughtExceptionsAsFatal();
    // Switching on twice must not make the handler call itself; the process still has to end with
    // SIGABRT.
    reportUncaughtExceptionsAsFatal();
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(readFile(folder / "crash-report.txt"), HasSubstr("the egg fell"));
}

TEST_F(ServicesTest, TheCrashCheckAnswersLaterAndNeedsADataFolder) {
    std::vector<DependencyStatus> answers;
    for (const auto& dataDir : {folder, std::filesystem::path()}) {
        start({.dataDir = dataDir});
        const std::size_t before = answers.size();
        checkCrashReportingDependencies([&](DependencyStatus status) { answers.push_back(status); });
        // The callback may not run inside the call that takes it: the answer comes with the next
        // `poll`.
        EXPECT_EQ(answers.size(), before);
        poll();
    }
    EXPECT_THAT(answers, ElementsAre(DependencyStatus::Available, DependencyStatus::NoDataFolder));
}

TEST_F(ServicesTest, OnlyLinksReachTheOpenerAndFailuresAreLogged) {
    std::vector<std::string> opened;
    start({.linkOpener = [&](const std::string& url) {
        opened.push_back(url);
        return !url.starts_with("market:");
    }});
    // Four problems are expected: the opener refuses the `market:` link, and three of the texts
    // are no links at all. In `bin/a:b` the colon comes after a slash, so it does not end a
    // scheme.
    for (const char* url : {"mailto:a@example.com", "market://details", "", "--help", "bin/a:b"}) openUrl(url);
    EXPECT_THAT(opened, ElementsAre("mailto:a@example.com", "market://details"));
    EXPECT_EQ(problems.size(), 4u);
}

TEST_F(ServicesTest, TheShippedConfigurationServesBothStoresAndNoAds) {
    const Config google = readConfig(SHIPPED_CONFIG, Store::Google);
    const Config amazon = readConfig(SHIPPED_CONFIG, Store::Amazon);
    EXPECT_EQ(google.storeLink(google.package), "market://details?id=com.kelvari.playnest");
    EXPECT_EQ(amazon.storeLink(amazon.package), "amzn://apps/android?p=com.kelvari.playnest");
    EXPECT_EQ(google.moreApps.size(), 8u);
    EXPECT_EQ(amazon.moreApps.size(), 7u);
    for (const Config& both : {google, amazon}) {
        EXPECT_EQ(both.switchScramble.salt, "reed-pond");
        EXPECT_EQ(both.switchScramble.password, "marble-run");
    }
    for (const AdIdentifiers& ads : {google.ads, amazon.ads}) {
        EXPECT_EQ(ads.bannerUnit + ads.interstitialUnit + ads.videoGame, "");
        EXPECT_EQ(ads.childSafeInterstitial | ads.childSafeVideo, 0);
    }
}

TEST_F(ServicesTest, AStoreHasItsOwnAdUnitsAndSharesTheRest) {
    // Google's `bannerUnit` is a number where a text belongs, so the same file reads well for one
    // store and badly for the other.
    const auto file = write("services.json", R"({"common": {"ads": {"videoGame": "shared"}},
        "Google": {"ads": {"bannerUnit": 5}}, "Amazon": {"ads": {"bannerUnit": "own"}}})");
    const Config amazon = readConfig(file, Store::Amazon);
    EXPECT_EQ(amazon.ads.bannerUnit, "own");
    EXPECT_EQ(amazon.ads.videoGame, "shared");

    EXPECT_EQ(readConfig(file, Store::Google).ads.videoGame, "") << "a faulty section configures nothing";
    // Even without a file the configuration knows the store it was asked for. This is the second
    // problem logged, after the faulty section.
    EXPECT_EQ(readConfig(folder / "missing", Store::Amazon).store, Store::Amazon);
    EXPECT_EQ(problems.size(), 2u);
}

// Takes the place of the screen for as long as it lives and remembers the last visibility asked
// for. The test declares it first, so it outlives the network and the banner.
struct BannerWatcher : AdPresenter {
    BannerWatcher() { setAdPresenter(this); }
    ~BannerWatcher() override { setAdPresenter(nullptr); }
    void setBannerVisible(bool visible) override { isVisible = visible; }
    bool openInterstitial(AdSource, std::function<void()>) override { return false; }
    bool isVisible = false;
};

TEST_F(ServicesTest, ABannerHiddenOrDestroyedWhileLoadingStaysOffTheScreen) {
    BannerWatcher screen;
    MainAdNetwork network;
    network.initialize();

    // Nothing holds the returned banner, so it is gone before `poll` finishes the load.
    network.loadBanner("dropped at once");
    auto banner = network.loadBanner("unit");
    // Hidden before `poll`, so the load that completes there must not bring the banner up.
    banner->hide();
    poll();
    EXPECT_FALSE(screen.isVisible);

    banner->show();
    EXPECT_TRUE(screen.isVisible);
    banner.reset();
    EXPECT_FALSE(screen.isVisible);
}

}  // namespace
}  // namespace playnest::platform
