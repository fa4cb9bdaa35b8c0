#include "AppTest.h"
#include "games/tap_fly/TapFlyGame.h"

namespace playnest::tap_fly {
namespace {

struct TapFly : AppTest {
    void SetUp() override {
        app.open("TapFly");
        game = findFirst<TapFlyGame>();
    }

    /// Waits until a creature is in the middle of the view, and taps it with no fly in the way.
    void tapWhenInView(const std::function<Node*()>& creature) {
        ASSERT_TRUE(app.waitUntil([&] { return creature() && glm::length(creature()->position()) < 3.3f; }, 120));
        for (TapDinoFly* fly : findAll<TapDinoFly>()) fly->get<Collider>()->setEnabled(false);
        app.tapWorld(creature()->position());
    }

    Ref<TapFlyGame> game;
};

TEST_F(TapFly, LeftAloneItFillsToSevenFliesWithOneVisitorAtATime) {
    const bool crowded = app.waitUntil([&] { return game->fliesOnStage > 7 || (game->Bat && game->Spider); }, 120);
    EXPECT_FALSE(crowded);
    EXPECT_EQ(findAll<TapDinoFly>().size(), 7u);
    EXPECT_EQ(game->TotalKilled, 0);
}

TEST_F(TapFly, AHeldFingerCatchesAFlyButNotThroughThePausePanel) {
    app.wait(1);
    app.back();
    app.tapWorld(findObject("Fly")->position());
    EXPECT_EQ(game->TotalKilled, 0);

    app.wait(2);
    app.tap("Play");
    app.down({5, 5});
    app.move(mainCamera().worldToScreen(findObject("Fly")->position()));
    EXPECT_EQ(game->TotalKilled, 1);
}

TEST_F(TapFly, ATappedBatLeavesOnceAndATappedSpiderFalls) {
    ASSERT_TRUE(app.waitUntil([&] { return game->Bat; }, 120));
    const Ref<TapFlyBat> bat = game->Bat;
    app.wait(3.6f);  // Its own timer now ends within 2.4 s, while the tap's is running or just after it.
    tapWhenInView([&] { return bat.get(); });
    ASSERT_EQ(game->TotalKilled, 1);
    ASSERT_TRUE(app.waitUntil([&] { return bat->animator->current() == "BatFly"; }, 2.1f));
    EXPECT_TRUE(app.waitUntil([&] { return !bat; }, 1.05f)) << "a second timer began its flight again";

    tapWhenInView([&] { return game->Spider ? game->Spider->Spider.get() : nullptr; });
    EXPECT_EQ(game->TotalKilled, 2);
    const Ref<TapFlySpider> spider = game->Spider;
    EXPECT_TRUE(app.waitUntil([&] { return !spider || spider->Spider->y() < -1; }, 4) && spider);
    EXPECT_TRUE(app.waitUntil([&] { return !spider; }, 2));
}

TEST_F(TapFly, TheThirtiethTapWinsOnceAndNextOpensTheFollowingGameIfItIsBuilt) {
    ASSERT_EQ(app.autoplay(), Outcome::Won);
    EXPECT_GE(game->TotalKilled, 30);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    app.wait(3);
    app.tap("Next");
    app.frames(1);
    EXPECT_EQ(scenes::activeName(), scenes::exists("SortHabitat") ? "SortHabitat" : "MainMenu");
    EXPECT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace playnest::tap_fly
