#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fox::core {

// Whether one word a player typed is an offensive English or Russian word. The lists are the text
// assets "BadWords/english" and "BadWords/russian" (one entry a line, compared as stored), read
// through the engine's resources on the first call that finds them.
class BadWordsFilter {
public:
    // Lower-cased, without blanks, decimal digits (any script) and hyphens, equal to an entry.
    static bool IsBadWord(std::string_view word);

    // The word as it is compared.
    static std::string Normalize(std::string_view word);

private:
    struct Lists {
        std::vector<std::string> english;
        std::vector<std::string> russian;
        bool loaded = false;
        bool reported = false;
    };
    static const Lists& Words();
};

}  // namespace fox::core
