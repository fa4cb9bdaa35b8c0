/*
 * Finds baked sprites and text files under one root folder. A sprite lookup that misses reads the
 * index files of the folder named by the part before the first slash, then looks again. What was
 * read stays in the Library of the current root. Changing the root adds a new Library and frees
 * none, so pointers to sprites and pages stay good.
 */
#include "engine/assets/Assets.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/SpriteIndex.h"
#include "engine/core/Log.h"

namespace playnest::assets {
namespace {

namespace fs = std::filesystem;

/// What has been read from one root so far.
struct Library {
    std::string root;
    std::set<std::string, std::less<>> prefixesRead, reported;
    // A deque, because sprites hold pointers to their pages and emplace_back must not move the
    // earlier ones.
    std::deque<PageInfo> pages;
    std::map<std::string, SpriteInfo, std::less<>> sprites;
};

/// The last one is in use. Earlier ones stay, because sprites point into them.
std::deque<Library>& libraries() {
    // Never deleted, so sprite pointers outlast even the destruction of other statics at exit. It
    // starts with one library whose root is empty.
    static auto& all = *new std::deque<Library>(1);
    return all;
}

Library& library() {
    return libraries().back();
}

fs::path pathOf(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}/{}", root(), folder, name);
}

// Reports failure through the state of fields, which the caller must check before it keeps the
// sprite. Borders come in the order left, top, right, bottom.
SpriteInfo readSprite(std::istream& fields, std::string_view prefix, const PageInfo& page) {
    SpriteInfo sprite{.page = &page};
    Vec2 at{0}, texels{0}, topLeft{0}, size{0}, skinAt{0};
    std::uint32_t skin = 0;
    fields >> sprite.name >> at.x >> at.y >> texels.x >> texels.y >> topLeft.x >> topLeft.y >> size.x >> size.y;
    fields >> sprite.nearBorder.x >> sprite.farBorder.y >> sprite.farBorder.x >> sprite.nearBorder.y;
    fields >> skinAt.x >> skinAt.y >> std::hex >> skin >> std::dec;
    Vec2 coreTopLeft{0}, coreSize{0};
    if (!fields) return sprite;
    if (fields >> coreTopLeft.x >> coreTopLeft.y >> coreSize.x >> coreSize.y >> std::hex >> sprite.inked >> std::dec) {
        sprite.opaque = {{coreTopLeft.x, -coreTopLeft.y - coreSize.y}, {coreTopLeft.x + coreSize.x, -coreTopLeft.y}};
    } else if (fields.eof()) {
        // Clearing the fail bit makes the short line count as good. A malformed word before the
        // end of the line still fails.
        fields.clear(std::ios::eofbit);  // An index baked before the cores were recorded.
    }
    sprite.name = fmt::format("{}/{}", prefix, sprite.name);
    sprite.texels = {at, at + texels};
    // The index has y down, the bounds y up: top left (-8, -10) with size (16, 30) becomes (-8,
    // -20) to (8, 10).
    sprite.bounds = {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}};
    // A negative x means that the sprite has no skin light.
    if (skinAt.x >= 0) sprite.skinOffset = skinAt - at;
    sprite.skin = Color::hex(skin);
    return sprite;
}

void readIndex(const fs::path& path, std::string_view prefix) {
    std::ifstream file(path);
    PageInfo* page = nullptr;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "page") {
            page = &library().pages.emplace_back();
            fields >> page->stem >> page->size.x >> page->size.y;
            page->stem = (path.parent_path() / page->stem).string();
        } else if (kind == "sprite" && page) {
            const SpriteInfo sprite = readSprite(fields, prefix, *page);
            // Of two sprites with one name, the first read stays.
            if (fields && !library().sprites.emplace(sprite.name, sprite).second) {
                logging::error("Two sprites are named '{}'", sprite.name);
            }
        }
        if (!fields) logging::error("{} has a bad line: {}", path.string(), line);
    }
}

void readIndexes(std::string_view prefix) {
    // Noted before reading, so a prefix without a folder is tried only once.
    if (!library().prefixesRead.emplace(prefix).second) return;
    std::error_code noSuchFolder;
    for (const auto& entry : fs::directory_iterator(pathOf("sprites", prefix), noSuchFolder)) {
        if (entry.path().extension() == ".index") readIndex(entry.path(), prefix);
    }
}

const SpriteInfo* lookUpSprite(std::string_view name) {
    const auto& sprites = library().sprites;
    auto found = sprites.find(name);
    if (found == sprites.end()) {
        readIndexes(name.substr(0, name.find('/')));
        found = sprites.find(name);
    }
    return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace

bool setRoot(const std::string& folder) {
    // Only the root in use is compared: going from A to B and back to A reads A afresh. The root
    // changes even when the result is false.
    if (folder != root()) libraries().push_back({.root = folder});
    std::error_code unreadable;
    return fs::is_directory(fs::path(folder) / "sprites", unreadable);
}

const std::string& root() {
    return library().root;
}

// Does not log or mark a missing name, so a later spriteInfo still reports it.
bool hasSprite(std::string_view name) {
    return lookUpSprite(name) != nullptr;
}

const SpriteInfo* spriteInfo(std::string_view name) {
    const SpriteInfo* sprite = lookUpSprite(name);
    // Once for each name, because the mistake may repeat in every frame.
    if (!sprite && library().reported.emplace(name).second) logging::error("There is no sprite named '{}'", name);
    return sprite;
}

Rect spriteBounds(std::string_view name) {
    const SpriteInfo* sprite = spriteInfo(name);
    return sprite ? sprite->bounds : Rect{};
}

std::optional<std::string> readText(std::string_view name) {
    const fs::path path = pathOf("data", name);
    std::error_code unreadable;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed on some systems, hence the second test. An empty
    // file gives an empty string, not nothing.
    if (!file || !fs::is_regular_file(path, unreadable)) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace playnest::assets
