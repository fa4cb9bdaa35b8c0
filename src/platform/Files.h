#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace playnest::platform {

/// The whole file; empty if it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step, and returns once the new contents would survive a power cut.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Makes a file that did not exist. A name that is taken, also by a link, fails.
std::error_code createFile(const std::filesystem::path& file, std::string_view contents);

/// Adds to the end of the file, making it if it is missing.
std::error_code appendToFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace playnest::platform
