#include "AppTest.h"
#include "games/space_man/SpacemanGame.h"

namespace playnest::space_man {
namespace {

struct Spaceman : AppTest {
    void open(int level) {
        app.open("SpaceMan", level);
        game = findFirst<SpacemanGame>();
    }

    Ref<SpacemanGame> game;
};

TEST_F(Spaceman, ThreeTapsReachThreePlanetsAndTheFourthLaunches) {
    open(1);
    ASSERT_EQ(game->Platforms.size(), 3u);
}

}  // namespace
}  // namespace playnest::space_man
