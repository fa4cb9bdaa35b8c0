#include "AppTest.h"
#include "drive/Screen.h"
#include "games/sling_dino/SlingDinoGame.h"

namespace playnest::sling_dino {
namespace {

struct SlingDino : AppTest {
    void open(int level = 1) {
        platform::settings().setInt("SlingTutorial", 2);
        app.open("SlingDino", level);
        game = findFirst<SlingDinoGame>();
        dino = game->Player;
    }

    Ref<SlingDinoGame> game;
    Ref<SlingDinoPlayer> dino;
};

}  // namespace
}  // namespace playnest::sling_dino
