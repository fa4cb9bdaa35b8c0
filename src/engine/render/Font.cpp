#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <bit>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Batch.h"

namespace playnest::font {
namespace {

/// Texts are measured at this one size, so that they keep their shape at every other.
constexpr int kMeasuringEm = 1000;
constexpr float kLineHeight = 1.2f;
/// The height of capitals and digits, which are what is centred in a line.
constexpr float kCapHeight = 0.7f;
constexpr char32_t kReplacement = U'?';
constexpr int kClearRim = 1;

TTF_Font* openFace() {
    const std::string path = assets::root() + "/fonts/Quicksand-Bold.ttf";
    TTF_Font* face = TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), kMeasuringEm) : nullptr;
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
    } else {
        logging::error("Cannot open the font: {}", TTF_GetError());
    }
    return face;
}

/// One letter of a text, with the bytes that spell it.
struct Character {
    char32_t code;
    std::string_view bytes;
};

Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, text.substr(0, 1)};
    const Character broken{kReplacement, text.substr(0, 1)};
    if (length == 1 || length > 4 || length > text.size()) return broken;
    char32_t code = lead & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return broken;
        code = code << 6 | (next & 0x3f);
    }
    return {code, text.substr(0, length)};
}

std::vector<Character> decode(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        Character character = firstCharacter(text);
        text.remove_prefix(character.bytes.size());
        if (character.code == kReplacement) character.bytes = "?";
        if (character.code != U'\r') characters.push_back(character);
    }
    return characters;
}

/// Between two bars, so that letters which overhang their place do not count for more.
float shapedWidth(std::string_view first, std::string_view second) {
    static TTF_Font* const face = openFace();
    int width = 0;
    if (face) TTF_SizeUTF8(face, fmt::format("|{}{}|", first, second).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringEm;
}

/// How far the pen moves from a letter to the next. The face's kerning is only to be had by measuring the pair.
float advance(const Character& letter, const Character& next) {
    static std::map<std::pair<char32_t, char32_t>, float> known;
    const auto [entry, isNew] = known.try_emplace({letter.code, next.code});
    if (isNew) entry->second = shapedWidth(letter.bytes, next.bytes) - shapedWidth({}, next.bytes);
    return entry->second;
}

using Run = std::span<const Character>;

float advanceAt(Run run, std::size_t index) {
    return advance(run[index], index + 1 < run.size() ? run[index + 1] : Character{});
}

/// How many characters go on the first line. A word that is too long for a line stays whole.
std::size_t firstLineLength(Run run, float wrapWidth) {
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i].code == U'\n') return i;
        width += advanceAt(run, i);
        if (run[i].code == U' ') {
            lastSpace = i;
        } else if (wrapWidth > 0 && width > wrapWidth && lastSpace > 0) {
            return lastSpace;
        }
    }
    return run.size();
}

std::vector<Run> breakLines(Run run, float wrapWidth) {
    std::vector<Run> lines;
    while (true) {
        const std::size_t length = firstLineLength(run, wrapWidth);
        lines.push_back(run.first(length));
        if (length == run.size()) return lines;
        run = run.subspan(length + 1);
    }
}

float shareLeftOfObject(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
}

void placeLine(TextLayout& layout, Run line, float baseline, Align align) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += advanceAt(line, i);
    Vec2 pen{-width * shareLeftOfObject(align), baseline};
    layout.bounds = layout.bounds.merged({pen, pen + Vec2(width, 0)});
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i].code > U' ') layout.letters.push_back({line[i].code, pen});
        pen.x += advanceAt(line, i);
    }
}

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

GlyphImage trimmed(const SDL_Surface& surface, Vec2 pen, int rim) {
    glm::ivec2 min{surface.w, surface.h}, max{-1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};
    const glm::ivec2 corner = min - rim, size = max + 1 + rim - corner;
    GlyphImage image{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y), pen - Vec2(corner)};
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            image.coverage[(y - corner.y) * size.x + x - corner.x] = alphaAt(surface, x, y);
        }
    }
    return image;
}

/// Spreads the ink by rolling a smooth disc along its edge. The face's own stroker leaves pinholes in tight corners.
GlyphImage thickened(const GlyphImage& thin, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * 255));
    }
    GlyphImage thick = thin;
    for (int at = 0; at < std::ssize(thin.coverage); ++at) {
        const std::uint8_t* ink = &thin.coverage[at];
        if (*ink == 0 || std::min({ink[-1], ink[1], ink[-thin.width], ink[thin.width]}) == 255) continue;
        for (int y = 0; y < side; ++y) {
            std::uint8_t* row = &thick.coverage[at + (y - reach) * thin.width - reach];
            for (int x = 0; x < side; ++x) row[x] = std::clamp<int>(disc[y * side + x] + *ink, row[x], 255);
        }
    }
    return thick;
}

}  // namespace

TextLayout layOut(std::string_view utf8, const TextStyle& style) {
    const std::vector<Character> characters = decode(utf8);
    const std::vector<Run> lines = breakLines(characters, style.wrapWidth / style.size);
    const float height = kLineHeight * lines.size();
    const float top = style.fromTop ? 0 : height / 2;
    TextLayout layout{.bounds = {{0, top - height}, {0, top}}};
    float baseline = top - (kLineHeight + kCapHeight) / 2;
    for (const Run line : lines) {
        placeLine(layout, line, baseline, style.align);
        baseline -= kLineHeight;
    }
    return layout;
}

GlyphImage rasterize(char32_t code, int emPixels, float outlinePixels) {
    static TTF_Font* const face = openFace();
    if (!face) return {};
    TTF_SetFontSize(face, emPixels);
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face, code, premultiplied(kWhite)));
    if (!surface) return {};
    // The surface is a line high and starts at the pen, unless the letter reaches out to the left or the top.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(std::max(0, -left), std::max(TTF_FontAscent(face), top));
    const GlyphImage image = trimmed(*surface, pen, kClearRim + static_cast<int>(std::ceil(outlinePixels)));
    return outlinePixels > 0 ? thickened(image, outlinePixels) : image;
}

}  // namespace playnest::font
