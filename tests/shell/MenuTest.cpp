/*
 * Plays through the shell as a user would: the intro, the pages of game cards, the parental gate,
 * the rate dialog, the parents' page and the pages of other apps. Tests put a launch count or a
 * page into the settings, open a scene, press objects by name and then check the active scene, the
 * reported events, the opened links and the settings. What leads out to a store or to the parents'
 * page passes the gate first, so those tests read the sum from the gate and press its key with
 * answer(). Landing and Parents are other names for the same fixture and only group the tests.
 */
#include "AppTest.h"
#include "platform/Platform.h"
#include "shell/menu/MainMenu.h"

namespace playnest {
namespace {

using platform::settings;
using testing::ElementsAre;
using testing::IsEmpty;
using Note = Harness::Note;
using Value = platform::Analytics::Value;

// The getters search the scene anew on each call instead of keeping a reference, because the tests
// change scenes and the objects found earlier go with the old one.
class Menu : public AppTest {
protected:
    static UISliderComponent& pager() { return *Ref<UISliderComponent>(findFirst<UISliderComponent>()); }
    static ParentalGate& gate() { return *Ref<ParentalGate>(findFirst<ParentalGate>()); }
    static int page() { return pager().CurrentSlideIndex; }
    static bool shows(std::string_view name) { return findObject(name) != nullptr; }

    // Pages count from 0, but the dots that lead to them are named from 1: index 2 presses "pg-3".
    void openOnPage(int index) {
        app.open(kMainMenuScene);
        press(fmt::format("pg-{}", index + 1));
    }

    // Sets the count of launches directly and goes straight to the menu, so a test can stand at
    // the tenth launch without playing the intro ten times.
    void openAtLaunch(int launch) {
        settings().setInt("GameRunCount", launch);
        app.open(kMainMenuScene);
    }

    /// Taps, and lets what that starts come to rest.
    void press(std::string_view name) {
        app.tap(name);
        app.wait(0.6f);
    }

    // A negative distance drags to the left, which leads to the next page.
    void swipe(Vec2 from, float distance) {
        app.drag(from, from + Vec2(distance, 0), 0.1f);
        app.wait(0.6f);
    }

    void answer(int number) { press(fmt::format("Answer-{}", number)); }

    /// Between the cards, where a press meets no button.
    const Vec2 kGap{540, 1100};
};

using Landing = Menu;
using Parents = Menu;

TEST_F(Landing, CountsLaunchesAndReportsTheFirstTen) {
    // The fixture's own start is the first launch, so the loop below begins with the second.
    app.frames(1);
    EXPECT_EQ(settings().getInt("VersionNumber"), 700);
    for (int launch = 2; launch <= 11; ++launch) {
        scenes::load("Landing");
        app.frames(2);
    }
    // Reads the file through a second Settings object, which shows that the count has reached the
    // disk and not just the memory.
    EXPECT_EQ(platform::Settings(app.dataDir() / "settings.json").getInt("GameRunCount"), 11);
    EXPECT_EQ(app.eventCount("GameOpenIndex"), 10);
    // Eleven launches are counted, but the last event still carries 10: the eleventh is not
    // reported.
    EXPECT_EQ(app.events().back(), (Note{"GameOpenIndex", 10}));
}

TEST_F(Landing, TheIntroEndsInAButtonThatPulsesUntilItIsPressed) {
    app.wait(1);
    EXPECT_TRUE(shows("Dino1"));
    EXPECT_FALSE(shows("Dino3"));
    // The button exists from the start and is merely invisible, so its opacity is checked and not
    // its presence.
    EXPECT_EQ(findObject("Play")->opacity(), 0);
    app.wait(8);
    EXPECT_TRUE(shows("Dino2") && shows("Dino3"));
    EXPECT_EQ(findObject("Play")->opacity(), 1);
    EXPECT_EQ(std::ranges::count(app.sounds(), "landing/pulse"), 3);
    press("Play");
    EXPECT_EQ(scenes::activeName(), "MainMenu");
}

TEST_F(Menu, EveryCardOpensItsSceneOnEveryShapeAndThePageIsKept) {
    const auto items = GlobalMenuData().GetMenuItems();
    for (const int height : {720, 864, 1170}) {
        restart({.height = height});
        for (const auto& item : items) scenes::add(item.getSceneName(), [](Object&) {});
        for (int position = 0; position < 40; ++position) {
            // Only the first card of each page is reached by its dot. For the other three the menu
            // has to come back on the page it was left on, or the tap on the card would not find
            // it: card 6 needs page 1, chosen at card 4.
            if (position % 4 == 0) openOnPage(position / 4);
            EXPECT_EQ(findAll<MenuCard>().size(), 4u);
            app.tap(fmt::format("GameButton-{}", position));
            ASSERT_EQ(scenes::activeName(), items[position].getSceneName());
            EXPECT_EQ(app.events().back(), (Note{"MainMenuOpen", items[position].getSceneName()}));
            scenes::load(kMainMenuScene);
            app.frames(2);
        }
    }
}

TEST_F(Menu, TheFirstVisitOpensOnARandomPageOfGames) {
    std::set<int> pages;
    for (int visit = 0; visit < 80; ++visit) {
        // The random page is chosen once in a run, and this flag remembers it. Without the reset
        // each later visit would show a page that is already settled.
        MainMenuPageHandler::hasRandomSlided = false;
        app.open(kMainMenuScene);
        pages.insert(page());
    }
    // Page 10 is missing on purpose: it is the last page, with the "coming soon" card and no
    // games. If the ten pages are equally likely, 80 visits miss a given one about twice in ten
    // thousand runs.
    EXPECT_THAT(pages, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Menu, AStoredPageThatDoesNotExistOpensTheFirst) {
    // Page 10 is the last that exists, so it is kept and has no way onward. One beyond it and one
    // below zero both lead to page 0, which has no way back.
    for (const auto& [stored, opened] : {std::pair{10, 10}, {11, 0}, {-1, 0}}) {
        app.open("ParentsPage");
        settings().setInt("SliderSlideIndex", stored);
        app.open(kMainMenuScene);
        EXPECT_EQ(page(), opened);
        EXPECT_EQ(shows("ComingSoonCard"), opened == 10);
        EXPECT_EQ(shows("NextButton"), opened == 0);
        EXPECT_EQ(shows("PrevButton"), opened == 10);
    }
}

TEST_F(Menu, DragsTurnPagesByTheirLength) {
    openOnPage(0);
    // The pager rests at 540 - 1080 * page, so page 0 is at 540 and page 1 at -540. There is
    // nothing before page 0, and a long drag to the right must end where it began.
    swipe(kGap, 300);
    EXPECT_NEAR(pager().x(), 540, 0.1f) << "springs back at the end";
    swipe(kGap, -15);
    EXPECT_NEAR(pager().x(), 525, 0.1f) << "a short drag leaves the pages where they are";
    swipe(kGap, -30);
    EXPECT_NEAR(pager().x(), -540, 0.1f);
    // This drag begins on a card. It has to turn the page without opening the game, which the
    // missing event below confirms.
    swipe(findObject("GameButton-5")->position(), -61);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(app.eventCount("MainMenuOpen"), 0);
    press("PrevButton");
    EXPECT_EQ(page(), 1);
}

TEST_F(Menu, ARestingFingerNeitherBlocksNorMakesASwipe) {
    openOnPage(3);
    // The resting finger is number 1, and the swipe is made by another one beside it.
    app.down({20, 900}, 1);
    swipe(kGap, -200);
    app.up(1);
    EXPECT_EQ(page(), 4);
}

TEST_F(Menu, NothingBehindTheGateOrTheDialogAnswers) {
    for (const auto& [opener, closer] : {std::pair{"InfoButton", "CloseGate"}, {"RateButton", "BtnCanBeBetter"}}) {
        // The rate button is there from the fifth launch on, and the second round needs it.
        settings().setInt("GameRunCount", 5);
        openOnPage(2);
        press(opener);
        // A tap and a long swipe, both made while the gate or the dialog is open. Neither may open
        // a card or move the pager from page 2, at 540 - 2 * 1080 = -1620.
        app.tap(Vec2{80, 1450});
        swipe({1000, 1500}, -600);
        press(closer);
        EXPECT_NEAR(pager().x(), 540 - 2 * 1080, 0.1f) << opener;
        EXPECT_EQ(app.eventCount("MainMenuOpen"), 0);
        // The same pager must answer again once the cover is closed, or it would have passed the
        // checks above by being stuck.
        swipe(kGap, -200);
        EXPECT_EQ(page(), 3);
    }
}

TEST_F(Menu, AsksForAReviewAtTheTenthAndTwentiethLaunchIfThereIsAStore) {
    // The events add up over the calls, so the result is the total so far: it stays at 1 for
    // launch 11 and grows to 2 at launch 20.
    const auto reviewsAfter = [this](int launch) {
        openAtLaunch(launch);
        app.wait(1.2f);
        return std::ranges::count(app.events(), Value("Rate - InApp"), &Note::value);
    };
    EXPECT_EQ(reviewsAfter(10), 0);
    platform::inAppReview().hasStore = true;
    EXPECT_EQ(reviewsAfter(10), 1);
    EXPECT_EQ(reviewsAfter(11), 1);
    EXPECT_EQ(reviewsAfter(20), 2);
}

TEST_F(Parents, TheGateRunsOnlyItsLatestActionAndOnlyForTheRightAnswer) {
    app.open(kMainMenuScene);
    press("InfoButton");
    std::set<int> sums;
    for (int attempt = 0; attempt < 600; ++attempt) {
        const std::string question = gate().equation->text;
        const int sum = (question[0] - '0') + (question[2] - '0');
        sums.insert(sum);
        // A key that is sure to be wrong: a sum of 2 presses 3, and a sum of 9 wraps round to 1.
        // The wait after it is needed because a wrong answer puts the keys to rest.
        app.tap(fmt::format("Answer-{}", sum % 9 + 1));
        app.wait(ParentalGate::kRestSeconds);
    }
    EXPECT_THAT(sums, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));

    const int sum = gate().result;
    press("CloseGate");
    press("MoreAppsButton");
    // The sum was read before the gate was closed and still holds after it is opened again. The
    // gate was first opened for the parents' page, so ending in the other apps shows that the
    // earlier action was dropped.
    answer(sum);
    EXPECT_THAT(scenes::activeName(), testing::StartsWith("MoreApps"));
    EXPECT_EQ(app.events().back().value, Value("More Apps Button"));
    EXPECT_EQ(app.eventCount(app.events().back().kind), 1);
}

TEST_F(Parents, AnAnswerCountsOnlyFromAFingerAloneAndNotWhileTheKeysRest) {
    app.open(kMainMenuScene);
    press("InfoButton");
    const auto keyAt = [](int number) {
        return findObject(fmt::format("Answer-{}", number))->get<Button>()->screenRect().centre();
    };
    const auto sprites = [] { return gate().keypad->getAll<Sprite>(); };

    // A palm: the right key among its fingers, lifted at once or one by one.
    for (const bool together : {true, false}) {
        const int sum = gate().result;
        // Finger 0 takes the right key and the others every second key after it, going round from
        // 9 to 1: for a sum of 5 the keys are 5, 7, 9 and 2.
        for (int finger = 0; finger < 4; ++finger) app.down(keyAt((sum + 2 * finger - 1) % 9 + 1), finger);
        if (together) {
            // The harness lifts one finger a frame; these go up in the frame of the last.
            for (int finger = 0; finger < 3; ++finger) input::fingerUp(finger);
            app.up(3);
        } else {
            // The right key is let go last, when its finger is the only one left. It still must
            // not count, because it was not alone for the whole press.
            for (int finger = 3; finger >= 0; --finger) app.up(finger);
        }
        EXPECT_EQ(scenes::activeName(), "MainMenu");
        EXPECT_TRUE(gate().resting());
        EXPECT_THAT(sprites(), testing::Each(testing::Field(&Sprite::color, testing::Ne(kWhite))));

        // Closing and opening again does not end the rest, and the right key does nothing meanwhile.
        press("CloseGate");
        press("InfoButton");
        const std::string question = gate().equation->text;
        app.tap(fmt::format("Answer-{}", gate().result));
        // An accepted or a wrong answer would have done something; the unchanged question shows
        // that the press was ignored.
        EXPECT_EQ(gate().equation->text, question);
        app.wait(ParentalGate::kRestSeconds);
        EXPECT_FALSE(gate().resting());
        EXPECT_THAT(sprites(), testing::Each(testing::Field(&Sprite::color, kWhite)));
    }

    // A finger resting beside the keys spoils the answer too.
    app.down({100, 300}, 5);
    answer(gate().result);
    app.up(5);
    EXPECT_TRUE(gate().resting());
    app.wait(ParentalGate::kRestSeconds);
    // The sum is read again here, since the spoiled answer may have brought a new question.
    answer(gate().result);
    EXPECT_EQ(scenes::activeName(), "ParentsPage");
}

TEST_F(Parents, TheStoreOpensFromTheRateDialogOnlyThroughTheGate) {
    openAtLaunch(5);
    for (const char* button : {"RateButton", "BtnLikeIt", "BtnWriteAReview"}) press(button);
    EXPECT_TRUE(shows("ParentalGate"));
    press("CloseGate");
    EXPECT_THAT(app.links(), IsEmpty());
    // Asking for the gate is not enough to count as a review: until the right answer not even the
    // key is stored.
    EXPECT_FALSE(settings().hasKey("WriteAt"));
    // The pager stays still behind the dialog once the gate has gone.
    const float pagerX = pager().x();
    swipe(kGap, -600);
    EXPECT_EQ(pager().x(), pagerX);

    press("BtnWriteAReview");
    answer(gate().result);
    EXPECT_THAT(app.links(), ElementsAre(testing::EndsWith("=com.kelvari.playnest")));
    EXPECT_EQ(settings().getInt("WriteAt"), 1);
    EXPECT_FALSE(shows("ParentalGate"));
    EXPECT_TRUE(shows("Step2"));
}

TEST_F(Parents, TheRateButtonComesAtTheFifthLaunchAndGoesAfterTwoReviews) {
    openAtLaunch(4);
    EXPECT_FALSE(shows("RateButton"));
    for (int review = 0; review < 2; ++review) {
        openAtLaunch(5);
        for (const char* button : {"RateButton", "BtnLikeIt", "BtnWriteAReview"}) press(button);
        // Checked before the answer: in round 0 no link has been opened yet, and in round 1 only
        // the one from the round before.
        EXPECT_THAT(app.links(), testing::SizeIs(review));
        answer(gate().result);
        EXPECT_TRUE(shows("Step2"));
        press("BtnNoThankYou");
        EXPECT_FALSE(shows("RateDialog"));
    }
    EXPECT_THAT(app.links(),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::EndsWith("=com.kelvari.playnest"))));
    openAtLaunch(5);
    EXPECT_FALSE(shows("RateButton"));
}

TEST_F(Parents, ThePageOpensItsLinksAndBackClosesThePolicyFirst) {
    app.open(kMainMenuScene);
    press("InfoButton");
    answer(gate().result);
    for (const char* button : {"SocialButton", "MailButton", "OtherAppsButton"}) press(button);
    EXPECT_THAT(app.links(),
                ElementsAre(platform::config().socialWebLink,
                            "mailto:support@example.com?subject=Hi!&body=", platform::config().publisherLink));

    // The key has to go first. Only the button on the screen stores "BackToMenu", and the entry
    // stays, so in the other order the round with the key would find it already there.
    for (const bool byKey : {true, false}) {
        const auto goBack = [&] { byKey ? app.back() : app.tap("Back"); };
        app.open("ParentsPage");
        press("PrivacyButton");
        EXPECT_TRUE(shows("Paragraph"));
        goBack();
        EXPECT_FALSE(shows("Paragraph"));
        EXPECT_EQ(scenes::activeName(), "ParentsPage");
        goBack();
        EXPECT_EQ(scenes::activeName(), "MainMenu");
        EXPECT_EQ(settings().hasKey("BackToMenu"), !byKey);
    }
}

TEST_F(Parents, EachStoreVariantLeadsToItsOwnPageOfApps) {
    const struct {
        platform::Store store;
        float pagerScale;
        const char* scene;
        std::size_t pages;
        const char* linkStart;
    } variants[] = {{platform::Store::Google, 1, "MoreApps", 8, "market://details?id="},
                    {platform::Store::Amazon, 0.9f, "MoreAppsAmazon", 7, "amzn://apps/android?p="}};
    for (const auto& [store, pagerScale, scene, pages, linkStart] : variants) {
        // The store's configuration has to be in place before the menu opens, since the scale of
        // the pager and the scene behind the button depend on it.
        platform::config() = platform::readConfig(assets::root() + "/data/shell/services.json", store);
        app.open(kMainMenuScene);
        EXPECT_FLOAT_EQ(pager().scale().x, pagerScale);
        press("MoreAppsButton");
        answer(gate().result);
        ASSERT_EQ(scenes::activeName(), scene);
        EXPECT_EQ(pager().Panels.size(), pages);
        app.tap(kGap);
        ASSERT_FALSE(app.links().empty());
        EXPECT_THAT(app.links().back(), testing::StartsWith(linkStart));
    }
}

TEST_F(Parents, AnotherAppOpensOnATapButNotOnASwipeOrALostFocus) {
    app.open("MoreApps");
    const auto& apps = platform::config().moreApps;
    EXPECT_EQ(pager().Panels.size(), apps.size());
    for (const auto& other : apps) EXPECT_TRUE(assets::hasSprite("apps/" + other.key)) << other.key;

    // Short as it is, this swipe turns to the second app, which is why the tap below opens
    // apps[1]. The swipe itself must open nothing.
    swipe(kGap, -25);
    app.down(kGap);
    // Losing the focus in the middle of a press cancels it, and getting the focus back does not
    // complete it.
    app.setFocus(false);
    app.setFocus(true);
    EXPECT_THAT(app.links(), IsEmpty());
    app.tap(kGap);
    const std::string link = platform::config().storeLink(apps[1].package);
    EXPECT_THAT(app.links(), ElementsAre(link));
    EXPECT_EQ(app.events().back().value, Value(link));
    app.back();
    EXPECT_EQ(scenes::activeName(), "MainMenu");
}

}  // namespace
}  // namespace playnest
