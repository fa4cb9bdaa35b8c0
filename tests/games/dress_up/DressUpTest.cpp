#include <set>

#include "AppTest.h"
#include "games/dress_up/DressUpGame.h"

namespace playnest::dress_up {
namespace {

struct DressUp : AppTest {
    void SetUp() override { open(); }

    void open() {
        app.open("DressUp");
        game = findFirst<DressUpGame>();
        ASSERT_TRUE(app.waitUntil([&] { return game->big.clothes->active(); }, 3));
    }

    static Vec2 pixel(Vec2 point) { return mainCamera().worldToScreen(point); }
    static Object& placeOf(const Fitting& fitting) { return fitting.dino->silhouette(fitting.clothes->clothesName); }

    void carry(const Fitting& fitting, Vec2 to) {
        app.down(pixel(fitting.clothes->position()));
        app.move(pixel(to));
        app.frames(2);
    }

    void drop(const Fitting& fitting, Vec2 at) {
        carry(fitting, at);
        app.up();
    }

    void dress(const Fitting& fitting) { drop(fitting, placeOf(fitting).position()); }

    void expectHome(const Fitting& fitting) {
        app.wait(0.5f);
        EXPECT_FALSE(fitting.completed);
        EXPECT_LT(glm::distance(fitting.clothes->position(), fitting.clothesSpot->position()), 0.01f);
    }

    Ref<DressUpGame> game;
};

TEST_F(DressUp, EveryGarmentOfBothKindsComesOnceAndCanBeReachedFromAnyCorner) {
    std::set<std::string> worn;
    for (const int kind : {0, 1}) {
        while (game->dinoType != kind) open();
        for (int turn = 0; turn < (kind == 0 ? 8 : 6); ++turn) {
            ASSERT_FALSE(game->isOver());
            for (const Fitting* fitting : {&game->big, &game->small}) {
                const DressUpClothes& clothes = *fitting->clothes;
                const Vec2 reach =
                    (clothes.get<Collider>()->bounds().size() + placeOf(*fitting).get<Collider>()->bounds().size());
                EXPECT_LT(glm::length(reach / 2.0f) * 1.1f, clothes.hitDistance) << clothes.name();
                EXPECT_TRUE(worn.insert(clothes.name()).second) << clothes.name();
                dress(*fitting);
                EXPECT_EQ(placeOf(*fitting).get<Sprite>()->color, kWhite);
            }
            app.wait(0.8f);
        }
        app.back();
        EXPECT_TRUE(game->isOver());
        EXPECT_FALSE(game->isPaused());
    }
}

TEST_F(DressUp, TheNextPairWaitsForBothGarments) {
    dress(game->small);
    app.wait(3);
    dress(game->big);
    app.wait(0.7f);
    EXPECT_EQ(game->dinoIndex, 0);
    app.wait(0.1f);
    EXPECT_EQ(game->dinoIndex, 1);
}

TEST_F(DressUp, AGarmentFliesHomeFromTheOtherDinosaurOrAfterLeavingItsPlace) {
    drop(game->small, placeOf(game->big).position());
    expectHome(game->small);

    carry(game->big, placeOf(game->big).position());
    app.move(pixel({-2, -4}));
    app.frames(2);
    app.up();
    expectHome(game->big);
    EXPECT_EQ(std::ranges::count(app.sounds(), "sfx/wrong"), 2);
}

TEST_F(DressUp, AGarmentThatArrivesOnlyAfterTheReleaseLiesThereAndCanBeTakenAgain) {
    const Fitting& big = game->big;
    app.down(pixel(big.clothes->position()));
    app.move(pixel(placeOf(big).position()));
    app.up();
    app.wait(1);
    EXPECT_FALSE(big.completed);
    EXPECT_GT(big.clothes->y(), big.clothesSpot->y() + 1);

    dress(big);
    expectHome(big);
    dress(big);
    EXPECT_TRUE(big.completed);
}

}  // namespace
}  // namespace playnest::dress_up
