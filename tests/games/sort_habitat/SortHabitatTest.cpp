#include "AppTest.h"
#include "games/InView.h"
#include "games/sort_habitat/SortGameController.h"

namespace playnest::sort_habitat {
namespace {

struct SortHabitat : AppTest {
    void SetUp() override {
        app.open("SortHabitat");
        game = findFirst<SortGameController>();
    }

    Ref<SortDino> readyAnimal() const {
        for (const auto& animal : game->gameCentralElements) {
            if (animal && animal->canDrag) return animal;
        }
        return {};
    }
    void waitForAnimal() {
        ASSERT_TRUE(app.waitUntil([&] { return readyAnimal(); }, 3));
    }
    Ref<Object> homeOf(const SortDino& animal) const {
        return game->scene1->tag() == animal.tag() ? game->scene1 : game->scene2;
    }
    Ref<Object> otherThan(const SortDino& animal) const {
        return game->scene1->tag() == animal.tag() ? game->scene2 : game->scene1;
    }
    void drag(Vec2 from, Vec2 to) { app.drag(mainCamera().worldToScreen(from), mainCamera().worldToScreen(to)); }

    Ref<SortGameController> game;
};

TEST_F(SortHabitat, TwoHabitatsAndTheirAnimalsOnlyAndWrongDropsWobbleBack) {
    ASSERT_NE(game->scene1->tag(), game->scene2->tag());
    EXPECT_EQ(game->scene1->name(), game->scene1->tag() + "(Clone)");
    waitForAnimal();
    for (const auto& animal : game->gameCentralElements) {
        ASSERT_TRUE(animal);
        EXPECT_TRUE(animal->tag() == game->scene1->tag() || animal->tag() == game->scene2->tag());
    }
    const Ref<SortDino> animal = readyAnimal();
    const Vec2 home = animal->position();
    const Ref<Object> wrong = otherThan(*animal);
    const Vec2 wrongAt = wrong->position();
    app.sounds();
    drag(home, wrongAt);
    EXPECT_THAT(app.sounds(), testing::Contains("sort_habitat/wrong"));
    // The wrong home shakes its head with its picture; where drops land stays put.
    app.wait(0.1f);
    EXPECT_GT(glm::distance(wrong->get<SortingScene>()->picture->localPosition(), Vec2(0)), 0.01f);
    EXPECT_EQ(wrong->position(), wrongAt);
    app.wait(1.1f);
    EXPECT_NEAR(glm::distance(animal->position(), home), 0, 1e-3f);
    EXPECT_EQ(game->currentDinos, 16);

    // Over its own habitat and back out to the side: no other contact began, so it still counts.
    const Vec2 own = homeOf(*animal)->position();
    app.down(mainCamera().worldToScreen(home));
    for (int i = 1; i <= 20; ++i) app.move(mainCamera().worldToScreen(glm::mix(home, own, i / 20.0f)));
    for (int i = 1; i <= 10; ++i) app.move(mainCamera().worldToScreen(own + Vec2(0, (own.y > 0 ? 1 : -1) * 0.2f * i)));
    app.up();
    app.wait(3);
    EXPECT_EQ(game->currentDinos, 15);
    EXPECT_THAT(app.sounds(), testing::Contains("sort_habitat/welcome"));
}

TEST_F(SortHabitat, SixteenRightDropsWinOnceAndTheAnimalsLeftAreRefused) {
    int drops = 0;
    while (!game->isOver()) {
        waitForAnimal();
        const Ref<SortDino> animal = readyAnimal();
        const int before = game->currentDinos;
        drag(animal->position(), homeOf(*animal)->position());
        ASSERT_TRUE(app.waitUntil([&] { return game->currentDinos == before - 1; }, 3)) << "drop " << drops;
        ++drops;
    }
    EXPECT_EQ(drops, 16);
    // The two left in the centre take no more drops: a seventeenth would end the round again.
    int left = 0;
    for (const auto& animal : game->gameCentralElements) {
        if (!animal || !animal->active() || std::abs(animal->y() - game->gameCenter->y()) > 0.5f) continue;
        ++left;
        EXPECT_FALSE(animal->canDrag);
        drag(animal->position(), homeOf(*animal)->position());
    }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(game->currentDinos, 0);
    app.wait(3.1f);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
}

TEST_F(SortHabitat, AnAnimalWithNoFreeSpotStaysWhereItWasDropped) {
    waitForAnimal();
    const Ref<SortDino> animal = readyAnimal();
    const Ref<Object> home = homeOf(*animal);
    for (const auto& spot : home->get<SortingScene>()->positions) spot->isFree = false;
    const Vec2 dropAt = home->position() + Vec2(0.3f, 0.2f);
    drag(animal->position(), dropAt);
    ASSERT_TRUE(app.waitUntil([&] { return game->currentDinos == 15; }, 3));
    EXPECT_LT(glm::distance(animal->position(), dropAt), 0.1f);
}

TEST_F(SortHabitat, NothingComesWhenBothListsAreEmpty) {
    game->scene1Dinos->clear();
    game->scene2Dinos->clear();
    app.wait(2);
    for (const auto& animal : game->gameCentralElements) EXPECT_FALSE(animal);
}

/// Where a home takes drops, in screen pixels.
Rect dropZoneOf(const Object& home) {
    const Vec2 half = home.get<BoxCollider>()->size / 2.0f;
    return {mainCamera().worldToScreen(home.position() - half), mainCamera().worldToScreen(home.position() + half)};
}

/// The waiting animals lie whole in sight and clear of the top bar, and so does where both homes take drops, from top
/// to bottom (on the narrowest phone a home is wider than the screen); and a tablet, short for its width, draws them no
/// smaller than a phone does: its homes are drawn wider, and its animals larger.
TEST_F(SortHabitat, TheBoardIsInClearViewAndNoSmallerOnATabletThanOnAPhone) {
    struct Seen {
        float animal = 0;
        float home = 0;
    };
    std::map<std::string, Seen> seen;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        SetUp();
        ASSERT_TRUE(app.waitUntil(
            [&] {
                return std::ranges::all_of(game->gameCentralElements,
                                           [](const auto& animal) { return animal && animal->canDrag; });
            },
            3));
        for (const Ref<Object>& home : {game->scene1, game->scene2}) {
            const Rect zone = dropZoneOf(*home);
            EXPECT_GE(zone.min.y, 0) << home->name() << " reaches below the screen";
            EXPECT_LE(zone.max.y, in_view::topBarEdge()) << home->name() << " reaches into the top bar";
            seen[shape.name].home = zone.size().x;
        }
        for (const auto& animal : game->gameCentralElements) {
            EXPECT_TRUE(in_view::isInClearView(*animal));
            seen[shape.name].animal = std::max(seen[shape.name].animal, in_view::rectOf(*animal).size().x);
        }
    }
    constexpr float kSlack = 0.95f;
    EXPECT_GE(seen["4x3"].animal, kSlack * seen["16x9"].animal);
    EXPECT_GE(seen["4x3"].home, kSlack * seen["16x9"].home);
}

}  // namespace
}  // namespace playnest::sort_habitat
