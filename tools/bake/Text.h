#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playnest::bake {

namespace fs = std::filesystem;

/// A fault in a source, or a file that could not be read or written. The message is meant for the artist.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw BakeError(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `where` in front of the message if it fails.
template <typename Work>
auto within(std::string_view where, Work work) {
    try {
        return work();
    } catch (const BakeError& error) {
        fail("{}: {}", where, error.what());
    }
}

std::string readFile(const fs::path& file);

/// Writes the file, making its folder if need be.
void writeFile(const fs::path& file, std::string_view bytes);

/// The non-empty pieces of `text` between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// The finite number that the whole of `text` spells, if any.
std::optional<double> toNumber(std::string_view text);

/// Whether `name` is fit to be a file's name and a word of an index.
bool isAssetName(std::string_view name);

}  // namespace playnest::bake
