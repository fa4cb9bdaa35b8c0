#include <unistd.h>

#include "platform/PlatformFixture.h"

namespace playnest::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public PlatformFixture {
protected:
    const std::filesystem::path file = folder / "settings.json";
};

TEST_F(SettingsTest, StoppingKeepsEveryValueAndItsTypeForTheNextRun) {
    start({.dataDir = folder / "made/on/demand"});
    settings().setInt("lowest", std::numeric_limits<int>::min());
    settings().setFloat("whole", 3);
    settings().setFloat("time", 12.34f);
    settings().setString("odd \"key\"\n", "zwölf\n\\");
    settings().setInt("gone", 1);
    settings().save();
    settings().deleteKey("gone");
    const Settings::Values expected = settings().all();
    stop();

    start({.dataDir = folder / "made/on/demand"});
    EXPECT_EQ(settings().all(), expected);
    EXPECT_EQ(settings().getFloat("time"), 12.34f);
    EXPECT_FALSE(settings().hasKey("gone"));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(SettingsTest, AValueOfTheWrongTypeReadsAsMissing) {
    write("settings.json", R"({"text": "7", "real": 7.5, "huge": 4294967303, "list": [7], "flag": true, "good": 7})");
    const Settings store(file);
    for (const char* key : {"text", "real", "huge", "list", "flag"}) EXPECT_EQ(store.getInt(key, -1), -1) << key;
    EXPECT_EQ(store.getInt("good"), 7);
    EXPECT_EQ(store.getFloat("good", -1), -1);
    EXPECT_EQ(store.getString("good", "none"), "none");
}

TEST_F(SettingsTest, AnUnwritableValueDoesNotCostTheOthers) {
    Settings store(file);
    store.setFloat("nan", std::nanf(""));
    store.setString("bytes", "\xff\xfe");
    store.setInt("good", 7);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(Settings(file).getInt("good"), 7);
}

TEST_F(SettingsTest, EveryDamagedFileIsSetAsideAndNoneOverwritten) {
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
        EXPECT_EQ(readFile(folder / fmt::format("settings.json.damaged-{}", i + 1)), damaged[i]);
    }
}

TEST_F(SettingsTest, SavingWithoutAChangeLeavesTheDiskAlone) {
    const std::string handWritten = R"({"coins":1})";
    Settings store(write("settings.json", handWritten));
    store.setInt("coins", 1);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(readFile(file), handWritten);
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldFileAndTheNextSaveTriesAgain) {
    Settings store(write("settings.json", R"({"coins": 1})"));
    store.setInt("coins", 2);
    {
        const FullDisk full(4);
        EXPECT_FALSE(store.save());
    }
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Settings(file).getInt("coins"), 1);

    EXPECT_TRUE(store.save());
    EXPECT_EQ(Settings(file).getInt("coins"), 2);
}

TEST_F(SettingsTest, PlayGoesOnWithoutAUsableDataFolder) {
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
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        store.save();
    };
    for (const rlim_t bytes : {0, 1, 1000}) {
        EXPECT_EXIT(saveAndDieAfter(bytes), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Settings(file).all(), (Settings::Values{{"coins", 1}}));
    }

    // The long draft that the last kill left must not show through a shorter save.
    store.deleteKey("long");
    EXPECT_TRUE(store.save());
    EXPECT_EQ(Settings(file).all(), (Settings::Values{{"coins", 2}}));
}

}  // namespace
}  // namespace playnest::platform
