/*
 * Checks the order in which the catalog leads from game to game, and how the text of a requested
 * level is turned into a number.
 */
#include "shell/catalog/Catalog.h"

#include <gtest/gtest.h>

#include <set>

namespace playnest {
namespace {

TEST(Catalog, NextVisitsAllFortyGamesAndComesRound) {
    const GlobalMenuData catalog;
    std::set<std::string> visited;
    // The walk stops at the first scene seen twice. Ending on the starting scene shows that the
    // games form one closed ring, not a tail that runs into a smaller loop.
    std::string scene = "TapFly";
    while (visited.insert(scene).second) scene = catalog.GetNextScene(scene);
    EXPECT_EQ(visited.size(), 40u);
    EXPECT_EQ(scene, "TapFly");
    EXPECT_EQ(catalog.GetNextScene("Memory"), "FallingNinjaMenu");
}

TEST(Catalog, AnUnknownSceneCountsAsTheFirst) {
    for (const char* scene : {"dentist", "", "MainMenu"}) {
        EXPECT_EQ(GlobalMenuData().GetNextScene(scene), "SortHabitat") << scene;
    }
}

TEST(SceneData, AnythingButALevelOfTheGameGivesTheDefault) {
    constexpr int kDefault = 2;
    // The last case is 2^32 + 3, which would pass as level 3 if it were cut to 32 bits.
    const std::pair<const char*, int> cases[] = {
        {"1", 1},       {"15", 15},          {"16", kDefault}, {"0", kDefault},   {"-3", kDefault},
        {"", kDefault}, {"three", kDefault}, {"3x", kDefault}, {"3.5", kDefault}, {"4294967299", kDefault},
    };
    for (const auto& [text, expected] : cases) {
        SceneData::NextLevel = text;
        EXPECT_EQ(SceneData::level(15, kDefault), expected) << text;
        // Reading the level must leave the stored text as it was.
        EXPECT_EQ(SceneData::NextLevel, text);
    }
}

}  // namespace
}  // namespace playnest
