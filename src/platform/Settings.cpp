/*
 * Keeps typed values in memory and writes them to a JSON file when save() finds them changed. The
 * constructor loads the file through parse(), which separates readable entries from odd ones; a
 * file that is damaged or too large is renamed, and the run starts empty. Getters never convert
 * between types: a mismatch gives the fallback and is logged. What cannot be read is copied or
 * moved to a numbered name, because the next successful save writes only the values held in
 * memory.
 */
#include "platform/Settings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Files.h"
#include "platform/Internal.h"

namespace playnest::platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// So many odd keys are named in a line of the log, and the rest counted.
constexpr std::size_t kOddKeysNamed = 5;

template <class T>
constexpr std::string_view kindOf() {
    if constexpr (std::is_same_v<T, int>) return "a whole number";
    if constexpr (std::is_same_v<T, float>) return "a number";
    return "a text";
}

std::string_view kindOf(const Settings::Value& value) {
    return std::visit([](const auto& held) { return kindOf<std::decay_t<decltype(held)>>(); }, value);
}

// The comparison is made in double, which holds both limits of int and float exactly. For int,
// 2147483647 passes and 2147483648 does not.
template <class T>
bool fits(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

bool startsNumber(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

/// The JSON reader refuses a whole document for one number beyond what a double holds, such as 1e400. Each such
/// number becomes null, of the same length, which then reads as an odd entry of its own.
void nullNumbersOutOfRange(std::string& text) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so the quote in \" does not end the string.
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (startsNumber(c)) {
            const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
            double ignored;
            // Only a run that is one number from start to end is replaced. For 1e400 the run has
            // five characters and becomes "null" and one space; a malformed run such as 1e400-5
            // stays for the parser to refuse.
            const auto [stop, error] = std::from_chars(text.data() + i, text.data() + end, ignored);
            // Any such number has an exponent of three digits, so "null" always fits in its place.
            if (error == std::errc::result_out_of_range && stop == text.data() + end) {
                text.replace(i, end - i, fmt::format("{:<{}}", "null", end - i));
            }
            // The loop's own increment then moves on to the first character after the number.
            i = end - 1;
        }
    }
}

// The spelling decides the type: 1 is an int and 1.0 a float. 3000000000 is an integer too large
// for int, so it is odd and does not become a float.
std::optional<Settings::Value> readValue(const Json& value) {
    if (value.is_number_integer() && fits<int>(value)) return value.get<int>();
    if (value.is_number_float() && fits<float>(value)) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

struct Parsed {
    Settings::Values values;
    std::vector<std::string> oddKeys;
};

/// Gives nothing for a damaged text. An entry that is no int, float or text is counted as odd.
std::optional<Parsed> parse(std::string text) {
    nullNumbersOutOfRange(text);
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is no object either, so syntax errors, empty
    // text and a top-level array all end here.
    if (!document.is_object()) return std::nullopt;

    Parsed parsed;
    for (const auto& [key, json] : document.items()) {
        if (const auto value = readValue(json)) {
            parsed.values[key] = *value;
        } else {
            parsed.oddKeys.push_back(key);
        }
    }
    return parsed;
}

/// JSON has no place for a float that is not finite, so such a value lives in memory only.
bool isWritable(const Settings::Value& value) {
    const float* number = std::get_if<float>(&value);
    return !number || std::isfinite(*number);
}

std::string serialize(const Settings::Values& values) {
    // Starts as an object so that no values are written as {}; a default Json would be written as
    // null, which parse() takes for damage.
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        if (isWritable(value)) std::visit([&](const auto& held) { document[key] = held; }, value);
    }
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string listKeys(const std::vector<std::string>& keys) {
    std::string list;
    // With seven keys, five are named and " and 2 more" follows.
    for (std::size_t i = 0; i < std::min(keys.size(), kOddKeysNamed); ++i) list += fmt::format(" \"{}\"", keys[i]);
    if (keys.size() > kOddKeysNamed) list += fmt::format(" and {} more", keys.size() - kOddKeysNamed);
    return list;
}

fs::path damagedName(const fs::path& file, int number) {
    return fmt::format("{}.damaged-{}", file.string(), number);
}

/// Files set aside are numbered from 1 on, and none is ever removed.
int firstUnusedDamagedNumber(const fs::path& file) {
    // symlink_status looks at the name itself, so a link whose target is gone still counts as
    // taken.
    std::error_code ignored;
    int number = 1;
    while (fs::exists(fs::symlink_status(damagedName(file, number), ignored))) ++number;
    return number;
}

}  // namespace

Settings::Settings(fs::path file, RoomMaker makeRoom) : file_(std::move(file)), makeRoom_(std::move(makeRoom)) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;
    // Reading and rewriting a huge file at every save would slow every launch and every win.
    if (fs::file_size(file_, ignored) > kMaxFileBytes) {
        // file_size gives the largest possible number on an error, so an entry whose size cannot
        // be told, such as a folder, is set aside here too.
        setDamagedFileAside("are larger than a mebibyte");
        return;
    }

    const std::string text = readFile(file_);
    const auto parsed = parse(text);
    if (!parsed) {
        setDamagedFileAside("are damaged");
        return;
    }
    // Both start equal, so save() leaves the file alone until a value changes. Odd entries are in
    // neither map and vanish from the file at the first real save, which is why the copy is made
    // now.
    values_ = saved_ = parsed->values;
    if (parsed->oddKeys.empty()) return;
    logWarning(fmt::format("{} settings in {} cannot be read, so they read as missing:{}; {}", parsed->oddKeys.size(),
                           file_.string(), listKeys(parsed->oddKeys), keepCopy(text)));
}

template <class T>
T Settings::read(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // A stored 1 read through getFloat() gives the fallback, as the int is not converted.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    reportWrongType(found->first, kindOf<T>());
    return fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return read(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return read(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return read(key, std::string(fallback));
}

// The setters change memory only, and replace the type along with the value: setInt() on a key
// that held a text makes it an int.
void Settings::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void Settings::setFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}

void Settings::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void Settings::deleteKey(std::string_view key) {
    values_.erase(std::string(key));
}

bool Settings::save() {
    // Without a file there is nothing to write, and that counts as success.
    if (file_.empty() || values_ == saved_) return true;
    // A damaged file that could not be moved earlier is tried again here, since writing now would
    // destroy it.
    if (damagedFileInPlace_ && !moveDamagedFileAside()) return false;

    const std::string text = serialize(values_);
    // The constructor would refuse a file of this size at the next launch, so the last good one
    // stays in place.
    if (text.size() > kMaxFileBytes) {
        logError(
            fmt::format("The settings have grown to {} bytes, too many to save to {}", text.size(), file_.string()));
        return false;
    }
    // Each failure for want of space asks makeRoom_ to free some and tries again. The loop ends on
    // success, on another kind of error, or when nothing more can be freed.
    std::error_code error = replaceFile(file_, text);
    while (isOutOfSpace(error) && makeRoom_ && makeRoom_()) error = replaceFile(file_, text);
    if (error) {
        logError(fmt::format("Cannot save the settings to {}: {}", file_.string(), error.message()));
        return false;
    }
    // Updated only after a successful write, so a failed save is attempted again by the next call.
    saved_ = values_;
    return true;
}

void Settings::reportWrongType(const std::string& key, std::string_view wanted) const {
    // insert() reports whether the key is new, so a getter called every frame logs and copies once
    // per key.
    if (!wrongTypeKeys_.insert(key).second) return;
    std::error_code ignored;
    const std::string copy = fs::exists(file_, ignored) ? keepCopy(readFile(file_)) : "";
    logWarning(fmt::format("The setting \"{}\" in {} holds {}, not {}, so it reads as missing; {}", key, file_.string(),
                           kindOf(values_.find(key)->second), wanted, copy));
}

/// A person may want back what could not be read, but one copy of the same contents is enough.
std::string Settings::keepCopy(const std::string& contents) const {
    // Only the copy just below the first free number is compared. With damaged-1 and damaged-2
    // present, the contents are checked against damaged-2, and damaged-3 is made if they differ.
    // Launching repeatedly with the same odd entry thus adds no further copies.
    const int unused = firstUnusedDamagedNumber(file_);
    if (unused > 1 && readFile(damagedName(file_, unused - 1)) == contents) {
        return fmt::format("the file was kept as {}", damagedName(file_, unused - 1).string());
    }
    const fs::path copy = damagedName(file_, unused);
    if (const std::error_code error = createFile(copy, contents)) {
        return fmt::format("no copy could be kept: {}", error.message());
    }
    return fmt::format("the file is kept as {}", copy.string());
}

void Settings::setDamagedFileAside(std::string_view why) {
    logWarning(fmt::format("The settings in {} {}; starting with defaults", file_.string(), why));
    damagedFileInPlace_ = true;
    moveDamagedFileAside();
}

bool Settings::moveDamagedFileAside() {
    std::error_code error;
    fs::rename(file_, damagedName(file_, firstUnusedDamagedNumber(file_)), error);
    // A file that has disappeared leaves nothing to protect, so it counts as moved. After any
    // other error the flag stays set and holds back save().
    damagedFileInPlace_ = error && error != std::errc::no_such_file_or_directory;
    if (damagedFileInPlace_) logError(fmt::format("Cannot set {} aside: {}", file_.string(), error.message()));
    return !damagedFileInPlace_;
}

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace playnest::platform
