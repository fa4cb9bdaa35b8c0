#include "AppTest.h"
#include "games/memory/MemoryGame.h"

namespace playnest::memory {
namespace {

using Memory = AppTest;

TEST_F(Memory, Opens) {
    app.open("Memory");
    app.wait(3);
    EXPECT_EQ(findFirst<MemoryGame>()->allEggs.size(), 16u);
}

}  // namespace
}  // namespace playnest::memory
