#include "AppTest.h"
#include "games/monster_dive/MonsterDiveGame.h"

namespace playnest::monster_dive {
namespace {

struct MonsterDive : AppTest {
    void open() {
        app.open("MonsterDive");
        game = findFirst<MonsterDiveGame>();
        dino = game->Player;
        monster = game->Enemy;
    }

    Ref<MonsterDiveGame> game;
    Ref<MonsterDivePlayer> dino;
    Ref<MonsterDiveEnemy> monster;
};

TEST_F(MonsterDive, Opens) {
    open();
    app.wait(1);
    EXPECT_TRUE(game->CurrentBubbleGroup);
}

}  // namespace
}  // namespace playnest::monster_dive
