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
        for (const auto* node : findAll<LevelNodeWithStars>())
            letters += node->image->spriteName().at(strlen("levels/"));
        return letters;
    }
};

TEST_F(Levels, PlayedLevelsShowTheirBestAndTheFirstGapIsNext) {
    open({});
    EXPECT_EQ(looks(), "nwwwwwwwww");

    for (const char* played : {"1", "2", "3", "5"}) {
        platform::settings().setFloat(std::string("Pond_BestScore") + played, 12.34f);
    }
    platform::settings().setFloat("Pond_BestScore2", 12);
    open({});
    EXPECT_EQ(looks(), "pppnpwwwww");
    EXPECT_EQ(level(5).StageStats->text, "12:34");
    EXPECT_TRUE(level(5).StageStats->active());
    EXPECT_FALSE(level(4).StageStats->active());

    open({.isInt = true});
    EXPECT_EQ(level(2).StageStats->text, "Best: 12");
}

TEST_F(Levels, ADamagedStarCountFillsAllTheStarsAndNoMore) {
    platform::settings().setInt("Pond_1_Stars", 2);
    platform::settings().setInt("Pond_2_Stars", 900);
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
        const std::vector<Button*> buttons = findFirst<UISubMenu>()->getAll<Button>();
        ASSERT_EQ(buttons.size(), 21u);
        for (const Button* button : buttons) {
            const Rect rect = button->screenRect();
            EXPECT_TRUE(screen::rect().contains(rect.min) && screen::rect().contains(rect.max)) << button->name();
            EXPECT_GE(rect.size().x, 150);
            EXPECT_EQ(std::ranges::count_if(buttons, [&](auto* other) { return other->screenRect().overlaps(rect); }),
                      1);
        }
    }
}

}  // namespace
}  // namespace playnest
