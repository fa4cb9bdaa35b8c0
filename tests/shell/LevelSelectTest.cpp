/*
 * Builds level menus from stored results and checks what a player sees and can press: the look of
 * each level, its best or its stars, the scene a tap leads to, and the layout at several window
 * heights. A test writes its settings first and calls open() after that, and opens the menu again
 * whenever the settings have changed. The checks then read the level nodes, the active scene and
 * SceneData::NextLevel, which carries the chosen number to the game as text.
 */
#include "AppTest.h"
#include "platform/Settings.h"
#include "shell/catalog/Catalog.h"
#include "shell/levels/SubMenu.h"

namespace playnest {
namespace {

class Levels : public AppTest {
protected:
    void open(LevelSelect screen) {
        screen.scene = "PondMenu";
        screen.TargetScene = "Pond";
        scenes::add("Pond", [](Object&) {});
        addLevelSelect(screen);
        app.open("PondMenu");
    }

    static LevelNodeWithStars& level(int number) {
        return *Ref<Object>(findObject(fmt::format("Level-{}", number)))->get<LevelNodeWithStars>();
    }

    /// A letter for each level: passed, next or waiting.
    static std::string looks() {
        std::string letters;
        // The letter is the one that follows "levels/" in the sprite's name, so this works only
        // while the names of the three looks begin with different letters.
        for (const auto* node : findAll<LevelNodeWithStars>())
            letters += node->image->spriteName().at(strlen("levels/"));
        return letters;
    }
};

TEST_F(Levels, PlayedLevelsShowTheirBestAndTheFirstGapIsNext) {
    open({});
    EXPECT_EQ(looks(), "nwwwwwwwww");

    // Level 4 is left out, so it is the next one although level 5 has a best: "pppnpwwwww".
    for (const char* played : {"1", "2", "3", "5"}) {
        platform::settings().setFloat(std::string("Pond_BestScore") + played, 12.34f);
    }
    // A whole number, for the menu opened with isInt, which shows it as "Best: 12".
    platform::settings().setFloat("Pond_BestScore2", 12);
    open({});
    EXPECT_EQ(looks(), "pppnpwwwww");
    EXPECT_EQ(level(5).StageStats->text, "12:34");
    EXPECT_TRUE(level(5).StageStats->active());
    EXPECT_FALSE(level(4).StageStats->active());

    open({.isInt = true});
    EXPECT_EQ(level(2).StageStats->text, "Best: 12");

    // A damaged best is none: the level is the next to play, and shows no "0:00".
    platform::settings().setFloat("Pond_BestScore4", -2);
    // Level 4 is already the next, so level 6 has to stay waiting; its infinite best must not make
    // it passed.
    platform::settings().setFloat("Pond_BestScore6", INFINITY);
    open({});
    EXPECT_EQ(looks(), "pppnpwwwww");
    EXPECT_FALSE(level(6).StageStats->active());
}

TEST_F(Levels, ADamagedStarCountFillsAllTheStarsAndNoMore) {
    platform::settings().setInt("Pond_1_Stars", 2);
    platform::settings().setInt("Pond_2_Stars", 900);
    // A count below zero leaves level 3 unplayed and so the next one, while 900 is cut to three
    // stars and still passes level 2.
    platform::settings().setInt("Pond_3_Stars", -4);
    open({.LevelsCount = 4, .HasStars = true});
    EXPECT_EQ(looks(), "ppnw");
    for (const auto& [number, stars] : {std::pair{1, 2}, {2, 3}, {3, 0}}) {
        const auto picture = [](const auto& star) { return star->spriteName(); };
        EXPECT_EQ(std::ranges::count(level(number).Stars, "ui/star", picture), stars);
    }
}

TEST_F(Levels, AnyLevelOpensAndBothWaysBackLeadToTheMainMenu) {
    scenes::add("MainMenu", [](Object&) {});
    open({});
    // Level 7 is still waiting here, and it opens all the same: the look of a level locks nothing.
    app.tap("Level-7");
    EXPECT_EQ(scenes::activeName(), "Pond");
    EXPECT_EQ(SceneData::NextLevel, "7");
    EXPECT_THAT(app.events(), testing::Contains(testing::FieldsAre("GameLevelOpened", "Pond - 7")));

    open({});
    app.tap("Back");
    EXPECT_EQ(scenes::activeName(), "MainMenu");
    open({});
    app.back();
    EXPECT_EQ(scenes::activeName(), "MainMenu");
}

TEST_F(Levels, TwentyButtonsFitEveryShapeAndAreBigEnough) {
    for (const int height : {720, 810, 891, 960, 1170}) {
        SCOPED_TRACE(height);
        restart({.height = height});
        open({.LevelsCount = 20});
        EXPECT_FALSE(findFirst<UISubMenu>()->scrolls());
        const std::vector<Button*> buttons = findFirst<UISubMenu>()->getAll<Button>();
        // Twenty levels and one button more. An exact count keeps the loop below from passing
        // because buttons were not found.
        ASSERT_EQ(buttons.size(), 21u);
        for (const Button* button : buttons) {
            const Rect rect = button->screenRect();
            EXPECT_TRUE(screen::rect().contains(rect.min) && screen::rect().contains(rect.max)) << button->name();
            EXPECT_GE(rect.size().x, 150);
            // A button overlaps itself, so a count of one means that it overlaps no other.
            EXPECT_EQ(std::ranges::count_if(buttons, [&](auto* other) { return other->screenRect().overlaps(rect); }),
                      1);
        }
    }
}

TEST_F(Levels, MoreLevelsScrollUnderTheTopBarFromTheFirstNotYetPlayedToTheLast) {
    constexpr int kPlayed = 30;
    for (const int height : {720, 960, 1170, 1260}) {
        SCOPED_TRACE(height);
        restart({.height = height});
        for (int number = 1; number <= kPlayed; ++number) {
            // Gives one to three stars in turn. Level 30 gets 1 + 30 % 3 = 1, the count expected
            // of it below.
            platform::settings().setInt(starsKey("Pond", number), 1 + number % 3);
        }
        open({.LevelsCount = 39, .HasStars = true});
        const UISubMenu& menu = *findFirst<UISubMenu>();
        ASSERT_TRUE(menu.scrolls());
        EXPECT_EQ(looks(), std::string(kPlayed, 'p') + "n" + std::string(8, 'w'));
        EXPECT_EQ(
            std::ranges::count(level(kPlayed).Stars, "ui/star", [](const auto& star) { return star->spriteName(); }),
            1);

        const Rect view = menu.LevelsView->screenRect();
        // Heights grow upwards, so the top of the list has to meet the lower edge of the bar.
        EXPECT_NEAR(view.max.y, menu.TopBar->y() - menu.TopBar->size.y, 1);
        // A button is in view only if the whole of it is. The width is checked on the way, for
        // whichever level is asked about.
        const auto inView = [&](int number) {
            const Rect rect = level(number).get<Button>()->screenRect();
            EXPECT_GE(rect.size().x, 150) << number;
            return view.contains(rect.min) && view.contains(rect.max);
        };
        EXPECT_TRUE(inView(kPlayed));
        EXPECT_TRUE(inView(kPlayed + 1));
        EXPECT_FALSE(inView(1));
        // What has scrolled under the top bar takes no press there.
        const Vec2 aboveView{level(1).get<Button>()->screenRect().centre().x, view.max.y + 20};
        EXPECT_EQ(dynamic_cast<Button*>(touchAreaAt(aboveView)), nullptr);

        // The strokes push the list up to its end, and the wait lets it come to rest, so that the
        // tap finds level 39 where it was seen.
        for (int stroke = 0; stroke < 4; ++stroke) app.drag({540, 200}, {540, view.max.y - 100}, 0.3f);
        app.wait(2);
        EXPECT_TRUE(inView(39));
        app.tap("Level-39");
        EXPECT_EQ(scenes::activeName(), "Pond");
        EXPECT_EQ(SceneData::NextLevel, "39");
    }
}

TEST_F(Levels, AScrollingScreenWithNothingPlayedOpensAtTheTop) {
    open({.LevelsCount = 39});
    EXPECT_EQ(findFirst<UISubMenu>()->LevelsView->scrolled(), 0);
    app.tap("Level-1");
    EXPECT_EQ(SceneData::NextLevel, "1");
}

}  // namespace
}  // namespace playnest
