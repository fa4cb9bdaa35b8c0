/*
 * Moves whole files between disk and strings, and splits, parses and vets short texts; file faults
 * are thrown as a BakeError, while unfit text only yields an empty optional or false.
 */
#include "bake/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace playnest::bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot read {}", file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a write that fails this late still shows in the test below.
    out.close();
    if (!out) fail("cannot write {}", file.string());
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos, from which nothing is found, and the loop ends.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus. "+5" gives 5, while "5px" is refused because
    // `end` stops before the "p".
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool isAssetName(std::string_view name) {
    // The parameter is unsigned because isalnum is undefined for negative characters.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, allowed);
}

}  // namespace playnest::bake
