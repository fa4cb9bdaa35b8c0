/*
 * Records events in a bounded list in memory and, when a file is set, also appends each as one
 * line of JSON. logEvent() drives both, and notes() reads only the list. On disk there are at most
 * two generations, the current file and one ending in ".old", and the older is given up first when
 * space runs short.
 */
#include "platform/Analytics.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Internal.h"

namespace playnest::platform {
namespace {

using Json = nlohmann::json;

std::string toLine(const Analytics::Event& event) {
    Json parameters = Json::object();
    for (const auto& parameter : event.parameters) {
        // Visiting keeps each value's own type, so a number is not written as a string.
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    const Json record = {{"event", event.name}, {"parameters", parameters}};
    // An indent of -1 keeps the record on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

const Analytics::Value* findParameter(const Analytics::Event& event, std::string_view name) {
    const auto found = std::ranges::find(event.parameters, name, &Analytics::Parameter::name);
    return found == event.parameters.end() ? nullptr : &found->value;
}

std::filesystem::path oldFileOf(const std::filesystem::path& file) {
    return file.string() + ".old";
}

std::error_code startNewFileWhenFull(const std::filesystem::path& file, std::size_t bytes) {
    // A size that cannot be read, as before the first write, means there is nothing to rename and
    // is not returned as an error. Otherwise a file that this line would push over the limit
    // replaces the previous ".old" one.
    std::error_code missing, error;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + bytes > Analytics::kMaxFileBytes) std::filesystem::rename(file, oldFileOf(file), error);
    return error;
}

}  // namespace

void Analytics::logEvent(std::string name, std::vector<Parameter> parameters) {
    // Makes room first, so the list does not grow past its limit.
    if (recent_.size() == kMaxRecentEvents) recent_.pop_front();
    recent_.push_back({std::move(name), std::move(parameters)});
    if (!file_.empty()) appendLine(toLine(recent_.back()));
}

std::vector<Analytics::Note> Analytics::notes() const {
    std::vector<Note> notes;
    for (const Event& event : recent_) {
        // get_if gives null for a null pointer as well as for another type, so events without a
        // content type, or with one that is not a string, are skipped.
        const auto* kind = std::get_if<std::string>(findParameter(event, kContentType));
        const Value* item = findParameter(event, kItemId);
        if (kind && item) notes.push_back({*kind, *item});
    }
    return notes;
}

bool Analytics::dropOldest() {
    if (file_.empty()) return false;
    std::error_code ignored;
    // Removes one file per call, the current one only if no old one was removed. False means that
    // nothing was deleted.
    return std::filesystem::remove(oldFileOf(file_), ignored) || std::filesystem::remove(file_, ignored);
}

void Analytics::appendLine(const std::string& line) {
    // Renaming comes before the check for room, because the renamed file is the one hasRoomFor()
    // may delete. An error in any step skips the rest.
    std::error_code error = startNewFileWhenFull(file_, line.size());
    if (!error && !hasRoomFor(line.size())) error = std::make_error_code(std::errc::no_space_on_device);
    if (!error) error = appendToFile(file_, line);
    // A full disk is worth one line in the log, not one for every event.
    if (error && !isFailing_) logError(fmt::format("Cannot write to {}: {}", file_.string(), error.message()));
    // A successful write clears this, so a later failure is logged again.
    isFailing_ = static_cast<bool>(error);
}

/// The newest events matter more than the oldest, and the settings more than either.
bool Analytics::hasRoomFor(std::size_t bytes) {
    const auto enough = [&] { return freeSpace(file_.parent_path()) >= bytes + kRoomKeptForSettings; };
    if (enough()) return true;
    std::error_code ignored;
    // Space is measured again after the removal, since the old file may have been too small to
    // help.
    return std::filesystem::remove(oldFileOf(file_), ignored) && enough();
}

Analytics& analytics() {
    static Analytics instance;
    return instance;
}

}  // namespace playnest::platform
