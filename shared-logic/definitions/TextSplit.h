#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fox::shared {

// Splits at every separator and keeps empty parts ("a,,b" gives three parts, "" gives one), as the
// original's String.Split.
inline std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Without the white space at both ends (ASCII white space, as the texts of pages use).
inline std::string Trim(std::string_view text) {
    const char* ws = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(ws);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace fox::shared
