/*
 * Shuffles short strings many times and compares the orders that came up with the full set of
 * those allowed.
 */
#include "kit/Shuffle.h"

#include <gmock/gmock.h>

#include <set>

namespace playnest {
namespace {

using testing::ElementsAre;

// Every round starts from the same letters. With 6 equally likely orders, 200 rounds miss one with
// a chance of about 6 * (5/6)^200, so exact comparison is stable.
std::set<std::string> ordersOf(const std::string& letters, void (*shuffle)(std::string&)) {
    std::set<std::string> orders;
    for (int round = 0; round < 200; ++round) {
        std::string order = letters;
        shuffle(order);
        orders.insert(order);
    }
    return orders;
}

TEST(Shuffle, TheCyclicOneLeavesNothingInPlace) {
    const auto shuffle = [](std::string& letters) { Utils::ShuffleArray(letters); };
    EXPECT_THAT(ordersOf("", shuffle), ElementsAre(""));
    EXPECT_THAT(ordersOf("ab", shuffle), ElementsAre("ba"));
    // Of the six orders of three letters just these two move every letter; the set lists them
    // alphabetically.
    EXPECT_THAT(ordersOf("abc", shuffle), ElementsAre("bca", "cab"));
}

TEST(Shuffle, TheForwardOneReachesEveryOrder) {
    const auto shuffle = [](std::string& letters) { ShuffleHelper::ShuffleGM(letters); };
    EXPECT_THAT(ordersOf("", shuffle), ElementsAre(""));
    EXPECT_THAT(ordersOf("abc", shuffle), ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

}  // namespace
}  // namespace playnest
