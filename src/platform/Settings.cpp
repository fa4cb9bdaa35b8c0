#include "platform/Settings.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Files.h"
#include "platform/Internal.h"

namespace playnest::platform {
namespace {

using Json = nlohmann::json;

template <class T>
T valueOr(const Settings::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

template <class T>
bool fits(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

/// Gives nothing for a damaged text. An entry that is no int, float or text is left out.
std::optional<Settings::Values> parse(const std::string& text) {
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;

    Settings::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer() && fits<int>(value)) values[key] = value.get<int>();
        if (value.is_number_float() && fits<float>(value)) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string serialize(const Settings::Values& values) {
    Json document = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::filesystem::path unusedDamagedName(const std::filesystem::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!std::filesystem::exists(name, ignored)) return name;
    }
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return;

    if (const auto values = parse(readFile(file_))) {
        values_ = saved_ = *values;
    } else {
        logWarning(fmt::format("The settings in {} are damaged; starting with defaults", file_.string()));
        damagedFileInPlace_ = true;
        setDamagedFileAside();
    }
}

int Settings::getInt(std::string_view key, int fallback) const {
    return valueOr(values_, key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(values_, key, std::string(fallback));
}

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
    if (file_.empty() || values_ == saved_) return true;
    if (damagedFileInPlace_ && !setDamagedFileAside()) return false;

    if (const std::error_code error = replaceFile(file_, serialize(values_))) {
        logError(fmt::format("Cannot save the settings to {}: {}", file_.string(), error.message()));
        return false;
    }
    saved_ = values_;
    return true;
}

bool Settings::setDamagedFileAside() {
    std::error_code error;
    std::filesystem::rename(file_, unusedDamagedName(file_), error);
    damagedFileInPlace_ = error && error != std::errc::no_such_file_or_directory;
    if (damagedFileInPlace_) logError(fmt::format("Cannot set {} aside: {}", file_.string(), error.message()));
    return !damagedFileInPlace_;
}

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace playnest::platform
