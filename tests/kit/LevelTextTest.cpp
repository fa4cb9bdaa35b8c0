/*
 * Checks how a level's text is split into lines, and a line into its kind, its `key=value`
 * settings and its bare flags.
 */
#include "kit/play/LevelText.h"

#include <gmock/gmock.h>

namespace playnest {
namespace {

TEST(LevelLine, ReadsAKindItsSettingsAndItsFlags) {
    const LevelLine line("planet x=-1.5 turn=4 star from=left");
    EXPECT_EQ(line.kind, "planet");
    EXPECT_FLOAT_EQ(line.number("x"), -1.5f);
    // The 9 is a fallback for a missing setting, so the line's own 4 wins.
    EXPECT_FLOAT_EQ(line.number("turn", 9), 4);
    EXPECT_TRUE(line.has("star"));
    EXPECT_EQ(line.word("star"), "") << "a flag has no text";
    EXPECT_EQ(line.word("from"), "left");
    EXPECT_FALSE(line.has("size"));
    EXPECT_FLOAT_EQ(line.number("size", 2), 2) << "a missing setting keeps what was there";
    EXPECT_EQ(line.word("size"), "");
    EXPECT_EQ(LevelLine("").kind, "");
}

TEST(LevelLines, LeaveOutEmptyLinesAndComments) {
    EXPECT_THAT(levelLines("; a note\nboard x=1\n\nburr x=0\n"), testing::ElementsAre("board x=1", "burr x=0"));
}

}  // namespace
}  // namespace playnest
