/*
 * Writes small SVG sheets into a temporary asset tree and compares what the baker makes of them
 * with values worked out by hand. The tests enter at three depths: readSheet with renderSprites
 * for single images, packPages for pages and their records, and bakeSource for files on disk.
 * Records are read back as plain text, so the order of their fields is fixed here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <map>
#include <sstream>

#include "bake/Atlas.h"
#include "bake/Bake.h"

namespace playnest::bake {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Texel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Gives each test a folder of its own, with sources under assets and products under out. The kit
// files let any sheet use the class red and the id kit-tile, a square of 20 units, without
// defining them.
class Sheets : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        root = mkdtemp(pattern.data());
        writeFile(root / "assets/kit/house.css", ".red { fill: #f00 }");
        write("kit/parts.svg", R"(<defs><rect id="kit-tile" width="20" height="20"/></defs>)");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path write(const std::string& name, const std::string& body, const std::string& options = "") {
        const fs::path file = root / "assets" / name;
        writeFile(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", options, body));
        return file;
    }
    std::vector<Sprite> sprites(const std::string& body) {
        return renderSprites(readSheet(root / "assets", write("games/pond/art.svg", body)));
    }
    void bake(const fs::path& source) { bakeSource(root / "assets", root / "out", source); }
    bool baked(const std::string& name) { return fs::exists(root / "out" / name); }

    fs::path root;
};

/// The rectangle of each sprite on a page, in the order of its records.
std::vector<Area> areasOn(const Page& page) {
    std::vector<Area> areas;
    for (const std::string& line : split(page.records, "\n")) {
        std::string word;
        Area& area = areas.emplace_back();
        // The first two words are read and dropped: a record that starts with "sprite card 4 4 20
        // 20" gives the area 4, 4, 20, 20.
        std::istringstream(line) >> word >> word >> area.x >> area.y >> area.width >> area.height;
    }
    return areas;
}

// The margin is four texels on each side. A square of 20 at -40, 100 gets bounds from -44, 96 with
// sides of 20 + 8 = 28, and the group's own translate does not count, even when another sprite
// borrows the group. At half density four texels span 8 units, so 80 by 40 becomes 96 by 56 in an
// image 48 wide. A data-box is taken as it stands, without a margin.
TEST_F(Sheets, BoundsHugTheInkAndAreMeasuredFromThePivot) {
    write("games/pond/_shared.svg", R"(<defs><clipPath id="hole"><use href="#kit-tile"/></clipPath></defs>)");
    // The raw string needs a delimiter because the clip-path value holds a bracket followed by a
    // quote, which would end a plain one.
    const auto all = sprites(R"svg(
        <g id="laid-out" transform="translate(500 300)"><use href="#kit-tile" class="red" x="-40" y="100"/></g>
        <g id="borrowed"><use href="#laid-out"/></g>
        <g id="clipped"><circle r="400" clip-path="url(#hole)"/></g>
        <g id="soft" data-density=".5"><rect width="80" height="40"/></g>
        <g id="boxed" data-box="-5 -5 30 21"><use href="#kit-tile"/></g>)svg");

    EXPECT_THAT(all[0].bounds, FieldsAre(-44, 96, 28, 28));
    EXPECT_EQ(all[0].image.at(3, 3), Texel{});
    EXPECT_EQ(all[0].image.at(4, 4), kRed);
    EXPECT_THAT(all[1].bounds, FieldsAre(-44, 96, 28, 28));
    EXPECT_THAT(all[2].bounds, FieldsAre(-4, -4, 28, 28));
    EXPECT_THAT(all[3].bounds, FieldsAre(-8, -8, 96, 56));
    EXPECT_EQ(all[3].image.width, 48);
    EXPECT_THAT(all[4].bounds, FieldsAre(-5, -5, 30, 21));
    EXPECT_THAT(all[4].image, FieldsAre(32, 20, testing::_));
}

// A sprite with data-skin comes as a base with black skin and a light to be multiplied by the
// wanted colour and added. Putting the two together for #ff9442 must give the head drawn in that
// colour.
TEST_F(Sheets, TintedSkinLightOverBlackSkinGivesThatSkin) {
    const auto all = sprites(R"(
        <defs><g id="head"><circle r="30" fill="currentColor" stroke="#3b2a4a" stroke-width="9"/>
            <circle cx="20" r="25" fill="#fff" opacity=".35"/></g></defs>
        <g id="any" data-skin="#58cf8b" color="#58cf8b"><use href="#head"/></g>
        <g id="orange" color="#ff9442"><use href="#head"/></g>)");
    const Sprite &any = all[0], &orange = all[1];
    ASSERT_TRUE(any.skinLight);
    ASSERT_EQ(any.image.texels.size(), orange.image.texels.size());

    int worst = 0;
    for (size_t i = 0; i < any.image.texels.size(); ++i) {
        const Texel base = any.image.texels[i], light = any.skinLight->texels[i], wanted = orange.image.texels[i];
        // Red needs no factor, as 0xff / 255 is 1. A green light of 255 adds 255 * 0x94 / 255 =
        // 148.
        worst = std::max({worst, std::abs(base.r + light.r - wanted.r), std::abs(base.a + light.a - wanted.a),
                          std::abs(base.g + light.g * 0x94 / 255 - wanted.g),
                          std::abs(base.b + light.b * 0x42 / 255 - wanted.b)});
    }
    EXPECT_LE(worst, 2);
}

TEST_F(Sheets, TilesKeepTheirColourToOneTexelBeyondTheirEdgeAtTheSmallestLevel) {
    std::string body = R"(<g id="huge" data-box="0 0 2400 40"><rect width="2400" height="40" fill="#f00"/></g>)";
    constexpr int kTiles = 30;
    // The boxes run from 60 by 200 to 147 by 113, and the rectangles overrun them, so colour
    // reaches the edges. Alternating colours make bleeding between unlike neighbours show.
    for (int i = 0; i < kTiles; ++i) {
        body += fmt::format(R"(<g id="t{}" data-box="0 0 {} {}"><rect width="900" height="900" fill="{}"/></g>)", i,
                            60 + i * 3, 200 - i * 3, i % 2 ? "#f00" : "#00f");
    }
    const std::vector<Page> pages = packPages(sprites(body));
    ASSERT_THAT(pages.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
    EXPECT_EQ(areasOn(pages[0]).size(), 1u);

    int found = 0;
    for (const Page& page : pages) {
        if (&page != &pages[0]) {
            // 512, kept off a power of two.
            EXPECT_LE(std::max(page.image.width, page.image.height), 516);
        }
        const Image small = page.image.halved().halved();
        for (const Area area : areasOn(page)) {
            ++found;
            // The crop takes one texel more on each side. A tile of 60 by 200 is 15 by 50 at a
            // quarter of the size, so all 17 * 52 = 884 texels must have one colour.
            const Image tile = small.cropped({area.x / 4 - 1, area.y / 4 - 1, area.width / 4 + 2, area.height / 4 + 2});
            EXPECT_THAT(tile.texels[0], testing::AnyOf(kRed, kBlue));
            EXPECT_EQ(std::ranges::count(tile.texels, tile.texels[0]), std::ssize(tile.texels));
        }
    }
    EXPECT_EQ(found, kTiles + 1);
}

TEST_F(Sheets, NoSideOfAPageIsAPowerOfTwoAtAnyLevel) {
    // Padded, these fill pages of 128 by 128, 256 by 64 and (on a page of its own) 1024 by 48.
    for (const char* box : {"0 0 120 120", "0 0 248 56", "0 0 1016 40"}) {
        const std::vector<Page> pages =
            packPages(sprites(fmt::format(R"(<g id="box" data-box="{}"><rect width="2000" height="2000"/></g>)", box)));
        ASSERT_EQ(pages.size(), 1u) << box;
        for (int level = 0; level < kLevels; ++level) {
            // A side must also divide evenly. 514 would fail at level 2, where the shift leaves
            // 128 and shifting back gives 512, while 516 passes as 516, 258 and 129.
            const int width = pages[0].image.width >> level, height = pages[0].image.height >> level;
            EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(width))) << box << " at level " << level;
            EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(height))) << box << " at level " << level;
            EXPECT_EQ(width << level, pages[0].image.width) << "each level is whole";
        }
    }
}

// The 16 digits hold eight rows of eight cells, here 40 units wide, starting with the lowest row
// and with the leftmost cell in the lowest bit. The five left cells give 1f, and the dot in the
// last cell adds 80, which makes 9f. The core is 152 wide because two texels of the smallest level
// are 8 at full size, and 160 - 8 = 152.
TEST_F(Sheets, EachSpriteRecordsWhatOfItIsOpaqueAndWhichCellsHoldInk) {
    // A box whose left half is solid and whose right half is clear, but for a dot in its lowest corner.
    const std::vector<Page> pages = packPages(sprites(R"(
        <g id="half" data-box="0 0 320 320"><rect width="160" height="320"/><rect x="316" y="316" width="4" height="4"/></g>
        <g id="dot"><circle r="30" fill-opacity=".5"/></g>)"));
    std::map<std::string, std::vector<std::string>> fields;
    for (const Page& page : pages) {
        for (const std::string& line : split(page.records, "\n")) {
            std::vector<std::string> words = split(line, " ");
            fields[words[1]] = {words.end() - 5, words.end()};
        }
    }
    // The core keeps two texels of the smallest level from the clear half, and no margin at the box's own edges. A
    // cell holds ink if filtering can read some: the four on the left, the next one, whose edge is near the ink, and
    // the corner of the lowest row, the last.
    EXPECT_THAT(fields["half"], testing::ElementsAre("0", "0", "152", "320", "9f1f1f1f1f1f1f1f"));
    EXPECT_THAT(fields["dot"], testing::ElementsAre(testing::_, testing::_, "0", "0", "ffffffffffffffff"))
        << "nothing is opaque, and ink is everywhere";
}

TEST_F(Sheets, ProductsAreNamedByTheirFolderAndStaleOnesGo) {
    const std::string card = R"(<g id="card" data-box="0 0 20 20" data-slice="1 2 3 4"><use href="#kit-tile"/></g>)";
    bake(write("kit/ui.svg", card));
    EXPECT_EQ(readFile(root / "out/sprites/ui/ui.index"),
              "page ui.0 28 28\nsprite card 4 4 20 20 0 0 20 20 1 2 3 4 -1 -1 ffffff 0 0 20 20 ffffffffffffffff\n");

    bake(write("games/pond/card.svg", card));
    EXPECT_TRUE(baked("sprites/pond/card.0@1.zst"));
    bake(write("games/pond/card.svg", card, R"(data-prefix="cards")"));
    bake(write("games/cave/card.svg", card, R"(data-prefix="cards")"));
    // Baking under a new prefix has to remove what the first bake left in the old folder. The
    // folder itself must remain, since is_empty throws on a missing path.
    EXPECT_TRUE(fs::is_empty(root / "out/sprites/pond"));
    EXPECT_TRUE(baked("sprites/cards/pond.card.index"));
    EXPECT_TRUE(baked("sprites/cards/cave.card.index"));

    bake(write("games/cave/levels/01.txt", ""));
    EXPECT_TRUE(baked("data/cave/levels/01.txt"));
}

TEST_F(Sheets, ABadSheetFailsWithItsFileAndTheCulprit) {
    // A fault inside a shared shape is reported against the sprite that uses it, as with the fill
    // of leg. The id kit-tile is a duplicate because the kit's sheet already defines it.
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='frog'>\n<circle r='9'></g>", "art.svg:2"},
        {"<g id='frog'><use href='#leg'/></g>", "frog: nothing has the id \"leg\""},
        {"<defs><path id='leg' fill='url(#wet)'/></defs><g id='frog'><use href='#leg'/></g>", "frog: nothing has"},
        {"<g id='frog'><circle id='kit-tile' r='9'/></g>", "duplicate id \"kit-tile\""},
        {"<g id='frog'/>", "frog: draws nothing"},
        {"<g id='frog' data-box='50 50 9 9'><circle r='9'/></g>", "frog: draws nothing"},
        {"<g id='frog' data-box='0 0 9'/>", "frog: data-box"},
        {"<g id='frog' data-slice='1 1 1 1'/>", "frog: data-slice"},
        {"<g id='frog' data-density='0'/>", "frog: data-density"},
        {"<g id='frog' data-skin='green'/>", "frog: data-skin"},
        {"<g id='frog' data-dencity='1'/>", "frog: unknown attribute"},
        {"<g id='big frog'><circle r='9'/></g>", "big frog: a name"},
    };
    for (const auto& [body, message] : cases) {
        const fs::path file = write("games/pond/art.svg", body);
        EXPECT_THAT([&] { bake(file); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("pond/art.svg"), HasSubstr(message))));
    }
    EXPECT_FALSE(baked(""));
}

}  // namespace
}  // namespace playnest::bake
