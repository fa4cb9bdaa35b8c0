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
namespace playnest::sling_dino {
namespace {
TEST_F(SlingDino, Robustness) {
    for (int level = (std::getenv("SLING_FROM") ? std::atoi(std::getenv("SLING_FROM")) : 1); level <= (std::getenv("SLING_TO") ? std::atoi(std::getenv("SLING_TO")) : 10); ++level) {
        int fails = 0, lost = 0;
        for (int seed = 1; seed <= 4; ++seed) {
            for (int h : {720, 960, 1170}) {
                restart({.width = 540, .height = h, .seed = static_cast<std::uint64_t>(seed * 1000 + h)});
                open(level);
                Ref<SlingDinoPlayer> d = dino;
                dino->onLifeLost.subscribe(game.get(), [d, h](int) {
                    std::fprintf(stderr, "  h %d lost at (%.2f %.2f) hanging on (%.2f %.2f)\n", h, d->x(), d->y(), d->ConectedBody ? d->ConectedBody->x() : -99.f, d->ConectedBody ? d->ConectedBody->y() : -99.f);
                });
                const auto outcome = app.autoplay(600);
                std::fprintf(stderr, "  took %.0f s\n", static_cast<float>(gameClock()));
                if (outcome != Outcome::Won) ++fails;
                lost += dino ? 2 - dino->Lives : 2;
            }
        }
        std::fprintf(stderr, "LEVEL %d: %d of 12 not won, %d lives lost\n", level, fails, lost);
    }
}
}  // namespace
}  // namespace playnest::sling_dino
