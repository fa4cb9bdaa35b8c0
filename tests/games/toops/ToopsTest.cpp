#include "AppTest.h"
#include "games/toops/ToopsGame.h"

namespace playnest::toops {
namespace {

struct Toops : AppTest {
    void SetUp() override {
        app.open("Toops");
        game = findFirst<ToopsGameController>();
    }

    Ref<ToopsGameController> game;
};

TEST_F(Toops, ThePlayerReachesTenBlocks) {
    EXPECT_EQ(app.autoplay(), Outcome::Won) << scenes::activeName() << " " << gameClock();
    EXPECT_GE(game->stage->currentScore, 10);
}

}  // namespace
}  // namespace playnest::toops
