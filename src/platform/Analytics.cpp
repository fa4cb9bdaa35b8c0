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
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    const Json record = {{"event", event.name}, {"parameters", parameters}};
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

const Analytics::Value* findParameter(const Analytics::Event& event, std::string_view name) {
    const auto found = std::ranges::find(event.parameters, name, &Analytics::Parameter::name);
    return found == event.parameters.end() ? nullptr : &found->value;
}

std::error_code makeRoom(const std::filesystem::path& file, std::size_t bytes) {
    std::error_code missing, error;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + bytes > Analytics::kMaxFileBytes) {
        std::filesystem::rename(file, file.string() + ".old", error);
    }
    return error;
}

}  // namespace

void Analytics::logEvent(std::string name, std::vector<Parameter> parameters) {
    if (recent_.size() == kMaxRecentEvents) recent_.pop_front();
    recent_.push_back({std::move(name), std::move(parameters)});
    if (!file_.empty()) appendLine(toLine(recent_.back()));
}

std::vector<Analytics::Note> Analytics::notes() const {
    std::vector<Note> notes;
    for (const Event& event : recent_) {
        const auto* kind = std::get_if<std::string>(findParameter(event, kContentType));
        const Value* item = findParameter(event, kItemId);
        if (kind && item) notes.push_back({*kind, *item});
    }
    return notes;
}

void Analytics::appendLine(const std::string& line) {
    std::error_code error = makeRoom(file_, line.size());
    if (!error) error = appendToFile(file_, line);
    // A full disk is worth one line in the log, not one for every event.
    if (error && !isFailing_) logError(fmt::format("Cannot write to {}: {}", file_.string(), error.message()));
    isFailing_ = static_cast<bool>(error);
}

Analytics& analytics() {
    static Analytics instance;
    return instance;
}

}  // namespace playnest::platform
