/*
 * Puts the settings store through restarts, damaged files, full disks and kills, and checks that
 * good values survive each of them. Some tests go through `start` and `settings()`, others open a
 * `Settings` on the path directly; opening the path once more shows what is really on the disk. A
 * save writes a draft beside the file first, so that a failure leaves the old file whole. Contents
 * that cannot be read in full are copied to numbered `.damaged-` files before a save can replace
 * them.
 */
#include <unistd.h>

#include "platform/PlatformFixture.h"

namespace playnest::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public PlatformFixture {
protected:
    // The base class creates `folder` in its constructor, so it is ready when this member is
    // initialised.
    const std::filesystem::path file = folder / "settings.json";
};

TEST_F(SettingsTest, StoppingKeepsEveryValueAndItsTypeForTheNextRun) {
    start({.dataDir = folder / "made/on/demand"});
    settings().setInt("lowest", std::numeric_limits<int>::min());
    // A whole number stored as a float must come back as a float, so the file has to keep it apart
    // from an int 3.
    settings().setFloat("whole", 3);
    settings().setFloat("time", 12.34f);
    settings().setString("odd \"key\"\n", "zwölf\n\\");
    settings().setInt("gone", 1);
    settings().save();
    // Deleted after the save, so only `stop` can carry the removal to the disk.
    settings().deleteKey("gone");
    const Settings::Values expected = settings().all();
    stop();

    start({.dataDir = folder / "made/on/demand"});
    EXPECT_EQ(settings().all(), expected);
    EXPECT_EQ(settings().getFloat("time"), 12.34f);
    EXPECT_FALSE(settings().hasKey("gone"));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(SettingsTest, AnOddEntryReadsAsMissingForItsOwnKeyAndTheFileIsCopiedOnce) {
    // Eight entries are odd. 1e400 is too large and -1e-400 too small for a double, 1e39 is too
    // large for a float, and 4294967303 is 2^32 + 7, which would turn into 7 if cut to 32 bits.
    // The other four are no number or text. The quoted "1e400" is a plain text and stays.
    const std::string contents = R"({"GameRunCount": 50, "huge": 1e400, "tiny": -1e-400, "long": 4294967303,
        "wide": 1e39, "nested": {"a": 1}, "list": [1], "flag": true, "none": null, "time": 12.5, "name": "1e400"})";
    write("settings.json", contents);
    const Settings::Values good = {{"GameRunCount", 50}, {"time", 12.5f}, {"name", "1e400"}};
    // Both runs report the oddities, but the second finds its contents already kept and makes no
    // other copy.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(Settings(file).all(), good);

    EXPECT_THAT(problems, ElementsAre(HasSubstr("8 settings"), HasSubstr("8 settings")));
    EXPECT_EQ(readFile(folder / "settings.json.damaged-1"), contents);
    EXPECT_FALSE(exists(folder / "settings.json.damaged-2"));

    // The next save leaves the odd entries out, so they are reported no more.
    Settings store(file);
    store.setInt("GameRunCount", 51);
    ASSERT_TRUE(store.save());
    problems.clear();
    EXPECT_EQ(Settings(file).getInt("GameRunCount"), 51);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(SettingsTest, AValueAskedForAsAnotherTypeReadsAsMissingAndIsReportedOnce) {
    const std::string contents = R"({"count": "7", "time": 7, "name": 7.5})";
    const Settings store(write("settings.json", contents));
    // Two passes make six mismatched reads, but each key may be reported only once.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(store.getInt("count", -1), -1);
        EXPECT_EQ(store.getFloat("time", -1), -1);
        EXPECT_EQ(store.getString("name", "none"), "none");
    }
    // The same entries still read well as the type they really have.
    EXPECT_EQ(store.getInt("time"), 7);
    EXPECT_EQ(store.getFloat("name"), 7.5f);
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr(R"("count" in)"), HasSubstr(R"("time" in)"), HasSubstr(R"("name" in)")));
    EXPECT_EQ(readFile(folder / "settings.json.damaged-1"), contents);
    EXPECT_FALSE(exists(folder / "settings.json.damaged-2"));
}

TEST_F(SettingsTest, AnUnwritableValueDoesNotCostTheOthers) {
    Settings store(file);
    // JSON has no form for NaN, and the two bytes below are not valid UTF-8. Neither may stop the
    // good value from being saved.
    store.setFloat("nan", std::nanf(""));
    store.setString("bytes", "\xff\xfe");
    store.setInt("good", 7);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(Settings(file).getInt("good"), 7);
}

TEST_F(SettingsTest, EveryDamagedFileIsSetAsideAndNoneOverwritten) {
    // `[1, 2]` is sound JSON but not an object, so it counts as damaged too. The last text gives
    // its length of 3, since its leading zero byte would otherwise end it at once.
    const std::vector<std::string> damaged = {R"({"coins": 1)", "", "[1, 2]", std::string("\0\xff\0", 3)};
    for (const std::string& contents : damaged) {
        write("settings.json", contents);
        Settings store(file);
        EXPECT_TRUE(store.all().empty());
        store.setInt("coins", 2);
        EXPECT_TRUE(store.save());
    }
    EXPECT_EQ(problems.size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Copies are numbered from 1 in the order in which the damage was met.
        EXPECT_EQ(readFile(folder / fmt::format("settings.json.damaged-{}", i + 1)), damaged[i]);
    }
}

TEST_F(SettingsTest, AFileOverAMebibyteIsSetAsideAndNoSaveGrowsPastIt) {
    // `2 << 20` characters are two mebibytes, so the file is refused for its size alone although
    // its JSON is sound. The doubled braces are fmt's way to write a single one.
    const std::string huge = fmt::format(R"({{"coins": 1, "padding": "{}"}})", std::string(2 << 20, 'x'));
    Settings store(write("settings.json", huge));
    EXPECT_TRUE(store.all().empty());
    EXPECT_EQ(readFile(folder / "settings.json.damaged-1"), huge);

    store.setInt("coins", 2);
    EXPECT_TRUE(store.save());
    // The value alone fills the limit, so the key and braces push the text past it. The save is
    // refused, and the file keeps the coins saved before.
    store.setString("padding", std::string(Settings::kMaxFileBytes, 'x'));
    EXPECT_FALSE(store.save());
    EXPECT_EQ(Settings(file).all(), (Settings::Values{{"coins", 2}}));
    EXPECT_THAT(problems, ElementsAre(HasSubstr("larger than"), HasSubstr("too many to save")));
}

TEST_F(SettingsTest, ASaveNeverWritesThroughALinkAtTheDraftsName) {
    const auto victim = write("victim", "precious");
    // One link leads to an existing file and the other to none: writing through them would change
    // the first and create the second.
    for (const auto& target : {victim, folder / "made-through-the-link"}) {
        // Throws if the name is taken, so the second round also shows that the first save left no
        // draft behind.
        std::filesystem::create_symlink(target, folder / "settings.json.new");
        Settings store(file);
        store.setString("target", target.string());
        EXPECT_TRUE(store.save());
        // `symlink_status` does not follow links, so this fails if the link itself was moved into
        // place.
        EXPECT_TRUE(is_regular_file(symlink_status(file)));
        EXPECT_EQ(Settings(file).getString("target"), target.string());
    }
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_FALSE(exists(folder / "made-through-the-link"));
}

TEST_F(SettingsTest, SavingWithoutAChangeLeavesTheDiskAlone) {
    const std::string handWritten = R"({"coins":1})";
    Settings store(write("settings.json", handWritten));
    // Storing the value that is already there is no change, so the save has nothing to write and
    // the text stays as it was.
    store.setInt("coins", 1);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(readFile(file), handWritten);
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldFileAndTheNextSaveTriesAgain) {
    Settings store(write("settings.json", R"({"coins": 1})"));
    store.setInt("coins", 2);
    {
        // Four bytes let a write begin but not finish. The limit is lifted at the end of the
        // block, before the second save.
        const FullDisk full(4);
        EXPECT_FALSE(store.save());
    }
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Settings(file).getInt("coins"), 1);

    // Nothing was set since the failure, so the store has to remember that its change never
    // reached the disk.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(Settings(file).getInt("coins"), 2);
}

TEST_F(SettingsTest, PlayGoesOnWithoutAUsableDataFolder) {
    // A plain file stands where a folder is needed, so the data folder cannot be made.
    start({.dataDir = write("a-file", "") / "data"});
    settings().setInt("coins", 3);
    EXPECT_FALSE(settings().save());
    EXPECT_EQ(settings().getInt("coins"), 3);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("data folder"), HasSubstr("Cannot save")));
}

TEST_F(SettingsTest, AKillInTheMiddleOfASaveLeavesTheOldValues) {
    Settings store(write("settings.json", R"({"coins": 1})"));
    store.setInt("coins", 2);
    store.setString("long", std::string(1000, 'x'));
    const auto saveAndDieAfter = [&](rlim_t bytes) {
        const FullDisk full(bytes);
        // Has to come after `FullDisk`, whose constructor ignores this signal. Crossing the limit
        // now ends the process with SIGKILL, which leaves no chance to clean up.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        store.save();
    };
    // The kill strikes before the first byte, after one byte, and close to the end, as the long
    // value alone takes 1000.
    for (const rlim_t bytes : {0, 1, 1000}) {
        EXPECT_EXIT(saveAndDieAfter(bytes), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Settings(file).all(), (Settings::Values{{"coins", 1}}));
    }

    // The long draft that the last kill left must not show through a shorter save.
    store.deleteKey("long");
    // The kills hit child processes, so this store still holds its unsaved 2 coins.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(Settings(file).all(), (Settings::Values{{"coins", 2}}));
}

}  // namespace
}  // namespace playnest::platform
