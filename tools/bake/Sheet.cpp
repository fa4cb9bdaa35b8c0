/*
 * Turns SVG files into drawings whose markup stands alone. A Library parses the shared files and
 * the requested one, joins their style text and indexes their ids; its standalone method then
 * copies out a sprite with the elements it reaches through references. readSheet makes one drawing
 * per named top-level group, readPicture a single drawing of the whole file. Both edit the parsed
 * tree before they ask for markup, because markup is dumped from the tree as it stands at that
 * moment. Checks report through `fail`, and the code after them relies on it not returning.
 */
#include "bake/Sheet.h"

#include <libxml/parser.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace playnest::bake {
namespace {

constexpr double kHighestDensity = 4;
// A `data-` attribute that is not listed here is refused, so a new option must be entered here as
// well as read in readDrawing.
constexpr std::array<std::string_view, 5> kOptions{"data-box", "data-density", "data-slice", "data-skin",
                                                   "data-prefix"};
/// Attributes of the root that are not handed down to the sprites.
constexpr std::array<std::string_view, 6> kRootOnly{"id", "width", "height", "viewBox", "version", "transform"};

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The view borrows the tree's memory, so it must not outlive the node. Null becomes an empty view.
std::string_view text(const xmlChar* characters) {
    return characters ? reinterpret_cast<const char*>(characters) : "";
}

// For strings that libxml allocates for the caller: the copy has to be made before the original is
// freed.
std::string take(xmlChar* characters) {
    std::string copy(text(characters));
    xmlFree(characters);
    return copy;
}

bool is(const xmlNode* node, std::string_view tag) {
    return text(node->name) == tag;
}

// A missing attribute and an empty one both give "", which callers treat as not set. Where the
// difference matters, as in `option`, xmlHasProp is asked instead.
std::string attribute(const xmlNode* node, const char* name) {
    return take(xmlGetProp(node, BAD_CAST name));
}

std::vector<xmlNode*> children(xmlNode* parent) {
    std::vector<xmlNode*> nodes;
    for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) nodes.push_back(node);
    return nodes;
}

// The two zeros mean no indentation, so no white space is added that could show up in text
// elements.
std::string markup(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return std::string(text(xmlBufferContent(buffer.get())));
}

std::string place(const xmlNode* node) {
    return fmt::format("{}:{}", fs::path(text(node->doc->URL)).filename().string(), xmlGetLineNo(node));
}

Document parse(const fs::path& file) {
    const std::string bytes = readFile(file);
    // The first error is the cause; those after it only follow from it.
    std::string firstError;
    // The handler writes to a local string, so it is taken off again right after parsing. Warnings
    // are below XML_ERR_ERROR and do not reject a file.
    xmlSetStructuredErrorFunc(&firstError, [](void* first, auto* error) {
        auto& message = *static_cast<std::string*>(first);
        if (!message.empty() || error->level < XML_ERR_ERROR) return;
        message = fmt::format("{}: {}", error->line, split(error->message, "\n").at(0));
    });
    // The file name only labels the document, and `place` reads it back from there.
    // XML_PARSE_NONET stops libxml from fetching anything over the network.
    Document document(xmlReadMemory(bytes.data(), int(bytes.size()), file.c_str(), nullptr, XML_PARSE_NONET),
                      xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Both tests are needed: a namespace error, such as an undeclared prefix, is recorded although
    // libxml still returns a document.
    if (!document || !firstError.empty()) fail("{}:{}", file.filename().string(), firstError);
    if (!is(xmlDocGetRootElement(document.get()), "svg")) fail("{} is no SVG file", file.filename().string());
    return document;
}

/// The ids that markup or a style sheet names in an `href` or a `url()`.
std::vector<std::string> references(std::string_view source) {
    std::vector<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#", "url('#", "url(&quot;#"}) {
        for (size_t at = source.find(opening); at != source.npos; at = source.find(opening, at)) {
            at += opening.size();
            // The id ends at a quote, a bracket or an ampersand, so `url(&quot;#a&quot;)` gives
            // `a`. An id that is named twice is listed twice; `define` sorts that out.
            ids.emplace_back(source.substr(at, source.find_first_of("\"')&", at) - at));
        }
    }
    return ids;
}

// References are found by searching plain text, so an id in a commented-out element would
// otherwise count as used.
void dropComments(xmlNode* parent) {
    for (xmlNode *node = parent->children, *next = nullptr; node; node = next) {
        // Read before the node can be freed below.
        next = node->next;
        if (node->type == XML_ELEMENT_NODE) dropComments(node);
        if (node->type != XML_COMMENT_NODE) continue;
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
}

/// The styles and the elements that one file can refer to: the kit's, its folder's and its own.
class Library {
public:
    // Files are added in order of precedence: of two equally specific CSS rules the later one
    // wins, so a file's own styles override shared ones. The set sorts the shared files, as
    // directory order is unspecified, and with canonical paths it holds a file once even when both
    // folders are the same.
    Library(const fs::path& assets, const fs::path& file) : styles_(readFile(assets / "kit/house.css")) {
        std::set<fs::path> shared;
        for (const fs::path& folder : {assets / "kit", fs::absolute(file).parent_path()}) {
            for (const auto& entry : fs::directory_iterator(fs::canonical(folder))) {
                const fs::path& path = entry.path();
                if (path.filename().string().starts_with('_') && path.extension() == ".svg") shared.insert(path);
            }
        }
        add(assets / "kit/parts.svg");
        for (const fs::path& path : shared) {
            // A shared file that is itself being read must not be added twice, or each of its ids
            // would be a duplicate.
            if (!fs::equivalent(path, file)) add(path);
        }
        // Must stay last, because `root` returns the root of the newest document.
        add(file);
    }

    // While the constructor runs, this is the file just added; afterwards it is the requested one.
    // The tree stays editable through the pointer even though the Library is const.
    xmlNode* root() const { return xmlDocGetRootElement(documents_.back().get()); }

    /// Markup that draws `nodes`. Leaving out what they do not use keeps a large sheet from being parsed anew for
    /// each of its sprites.
    std::string standalone(const std::vector<xmlNode*>& nodes) const {
        // Starting with the nodes themselves keeps a sprite that refers to its own gradient from
        // being copied into the definitions as well.
        std::set<xmlNode*> included(nodes.begin(), nodes.end());
        std::string body, definitions;
        for (xmlNode* node : nodes) body += markup(node);
        // The styles are searched along with the body because a CSS rule can also name an id, for
        // instance in a `fill`.
        define(styles_ + body, included, definitions);
        return fmt::format("<style><![CDATA[{}]]></style><defs>{}</defs><g{}>{}</g>", styles_, definitions,
                           inheritedAttributes(), body);
    }

private:
    struct Entry {
        xmlNode* node;
        /// The child of the root or of its `<defs>` that holds the node.
        xmlNode* holder;
    };

    // Each child of a top-level `<defs>` is its own holder, so one gradient can be copied without
    // its neighbours. Ids on the root or on such a `<defs>` are not indexed, and a reference to
    // one fails.
    void add(const fs::path& file) {
        documents_.push_back(parse(file));
        dropComments(root());
        for (xmlNode* node : children(root())) {
            for (xmlNode* holder : is(node, "defs") ? children(node) : std::vector{node}) index(holder, holder);
        }
    }

    void index(xmlNode* node, xmlNode* holder) {
        if (is(node, "style")) styles_ += take(xmlNodeGetContent(node));
        if (const std::string id = attribute(node, "id"); !id.empty()) {
            // `emplace` leaves an existing entry alone, so on a clash `entry` is the earlier
            // element and the message can name both places. Ids must be unique across all the
            // loaded files.
            const auto [entry, fresh] = entries_.emplace(id, Entry{node, holder});
            if (!fresh) fail("duplicate id \"{}\" at {} and {}", id, place(entry->second.node), place(node));
        }
        for (xmlNode* child : children(node)) index(child, holder);
    }

    // Follows references depth first: if a sprite uses `a` and the markup of `a` names `b`, both
    // are added. An id deep inside a group brings in the whole holder.
    void define(const std::string& source, std::set<xmlNode*>& included, std::string& definitions) const {
        for (const std::string& id : references(source)) {
            const auto entry = entries_.find(id);
            if (entry == entries_.end()) fail("nothing has the id \"{}\"", id);
            // Marked before the recursion, so that elements which refer to each other in a circle
            // do not loop for ever.
            if (!included.insert(entry->second.holder).second) continue;
            const std::string definition = markup(entry->second.holder);
            definitions += definition;
            define(definition, included, definitions);
        }
    }

    std::string inheritedAttributes() const {
        std::string attributes;
        for (xmlAttr* each = root()->properties; each; each = each->next) {
            if (std::ranges::count(kRootOnly, text(each->name))) continue;
            // Dumping an attribute writes a leading space, its name and its quoted, escaped value,
            // so the pieces can directly follow `<g`.
            attributes += markup(reinterpret_cast<xmlNode*>(each));
        }
        return attributes;
    }

    std::string styles_;
    // Owns the trees that the pointers in `entries_` lead into.
    std::vector<Document> documents_;
    std::map<std::string, Entry> entries_;
};

/// A sprite's own value for an option, or else its sheet's.
std::string option(const xmlNode* sprite, const char* name) {
    // Presence decides, not content: `data-skin=""` on a sprite switches off the sheet's skin for
    // it. The parent is the root, since sprites are its direct children.
    return attribute(xmlHasProp(sprite, BAD_CAST name) ? sprite : sprite->parent, name);
}

void rejectUnknownOptions(const xmlNode* node) {
    for (const xmlAttr* each = node->properties; each; each = each->next) {
        const std::string_view name = text(each->name);
        if (name.starts_with("data-") && !std::ranges::count(kOptions, name)) fail("unknown attribute {}", name);
    }
}

template <size_t Count>
std::array<double, Count> numbers(std::string_view name, const std::string& value) {
    const std::vector<std::string> words = split(value, " ,\t\n");
    // The count and every word are checked first, so the transform below can take each number
    // without a test and cannot overrun the array.
    if (words.size() != Count || !std::ranges::all_of(words, [](auto& word) { return toNumber(word).has_value(); })) {
        fail("{}=\"{}\" must be {} number(s)", name, value, Count);
    }
    std::array<double, Count> result{};
    std::ranges::transform(words, result.begin(), [](auto& word) { return *toNumber(word); });
    return result;
}

Box readBox(std::string_view name, const std::string& value) {
    const auto [x, y, width, height] = numbers<4>(name, value);
    if (width <= 0 || height <= 0) fail("{}=\"{}\" has no area", name, value);
    return {x, y, width, height};
}

double readDensity(const std::string& value) {
    const auto [density] = numbers<1>("data-density", value);
    if (density <= 0 || density > kHighestDensity) fail("data-density must be above 0 and at most {}", kHighestDensity);
    return density;
}

std::array<double, 4> readSlice(const std::string& value, const std::optional<Box>& box) {
    if (!box) fail("data-slice needs data-box");
    const auto slice = numbers<4>("data-slice", value);
    const auto [left, top, right, bottom] = slice;
    // Insets may meet but not overlap: in a box 24 wide, 12 and 12 pass, while 12 and 13 fail.
    if (std::ranges::min(slice) < 0 || left + right > box->width || top + bottom > box->height) {
        fail("data-slice=\"{}\" does not fit in the box", value);
    }
    return slice;
}

uint32_t readSkin(std::string value) {
    // The short form doubles each digit: `#5c8` becomes `#55cc88`, and so 0x55cc88.
    if (value.size() == 4) value = {value[0], value[1], value[1], value[2], value[2], value[3], value[3]};
    // Only hexadecimal digits get past this test, so `stoul` below cannot throw.
    if (value.size() != 7 || value[0] != '#' || value.find_first_not_of("0123456789abcdefABCDEF", 1) != value.npos) {
        fail("data-skin must be a colour such as #58cf8b");
    }
    return uint32_t(std::stoul(value.substr(1), nullptr, 16));
}

Drawing readDrawing(const Library& library, xmlNode* sprite) {
    Drawing drawing{.name = attribute(sprite, "id"), .elements = library.standalone({sprite})};
    if (!isAssetName(drawing.name)) fail("a name has only letters, digits, '-', '_' and '.'");
    rejectUnknownOptions(sprite);
    if (const auto value = option(sprite, "data-box"); !value.empty()) drawing.box = readBox("data-box", value);
    if (const auto value = option(sprite, "data-density"); !value.empty()) drawing.density = readDensity(value);
    // Comes after the box, which the slice is measured against.
    if (const auto value = option(sprite, "data-slice"); !value.empty()) drawing.slice = readSlice(value, drawing.box);
    if (const auto value = option(sprite, "data-skin"); !value.empty()) drawing.skin = readSkin(value);
    return drawing;
}

/// Takes away what is only there for looking at the sheet, so that one sprite can also `<use>` another.
void dropLayout(xmlNode* sprite) {
    xmlUnsetProp(sprite, BAD_CAST "transform");
    // With a skin, `color` is only a preview. Left on the group, it would override the colour
    // inherited from whatever the markup is placed in.
    if (!option(sprite, "data-skin").empty()) xmlUnsetProp(sprite, BAD_CAST "color");
}

// The counterpart of dropLayout for pictures: the default skin becomes the actual colour, unless
// the element sets its own.
void showDefaultSkin(xmlNode* node) {
    const std::string skin = attribute(node, "data-skin");
    if (!skin.empty() && attribute(node, "color").empty()) xmlSetProp(node, BAD_CAST "color", BAD_CAST skin.c_str());
}

// The `viewBox` wins. Without one, a width of 48 and a height of 32 give the box 0 0 48 32; if
// either is not a number, there is no box.
std::optional<Box> pictureBox(const xmlNode* root) {
    if (const auto view = attribute(root, "viewBox"); !view.empty()) return readBox("viewBox", view);
    const auto width = toNumber(attribute(root, "width")), height = toNumber(attribute(root, "height"));
    if (width && height) return Box{0, 0, *width, *height};
    return std::nullopt;
}

}  // namespace

Sheet readSheet(const fs::path& assets, const fs::path& file) {
    const Library library(assets, file);
    xmlNode* root = library.root();
    rejectUnknownOptions(root);
    Sheet sheet{.prefix = attribute(root, "data-prefix")};
    if (!sheet.prefix.empty() && !isAssetName(sheet.prefix)) fail("data-prefix=\"{}\" is no name", sheet.prefix);

    std::vector<xmlNode*> sprites = children(root);
    std::erase_if(sprites, [](const xmlNode* node) { return !is(node, "g") || attribute(node, "id").empty(); });
    if (sprites.empty()) fail("no sprites: there is no <g id=\"...\"> directly under the root");
    // All sprites are stripped before any is read, since reading one can copy the markup of
    // another that it uses.
    std::ranges::for_each(sprites, dropLayout);
    // The root's attributes are copied onto the group around each sprite, so a preview colour
    // there has to go too.
    if (!attribute(root, "data-skin").empty()) xmlUnsetProp(root, BAD_CAST "color");
    for (xmlNode* sprite : sprites) {
        sheet.drawings.push_back(within(attribute(sprite, "id"), [&] { return readDrawing(library, sprite); }));
    }
    return sheet;
}

Drawing readPicture(const fs::path& assets, const fs::path& file) {
    const Library library(assets, file);
    xmlNode* root = library.root();
    std::vector<xmlNode*> nodes = children(root);
    // `standalone` adds the definitions that are used, so the whole `<defs>` is not drawn along
    // with the rest.
    std::erase_if(nodes, [](const xmlNode* node) { return is(node, "defs"); });
    // Has to precede `standalone`, which copies the root's colour and dumps the nodes.
    showDefaultSkin(root);
    std::ranges::for_each(nodes, showDefaultSkin);
    Drawing picture{.name = file.stem().string(), .elements = library.standalone(nodes), .box = pictureBox(root)};
    if (const auto width = toNumber(attribute(root, "width")); width && picture.box) {
        // Pixels per unit of the box: a width of 96 over a `viewBox` 48 wide gives 2. The height
        // plays no part.
        picture.density = *width / picture.box->width;
    }
    return picture;
}

}  // namespace playnest::bake
