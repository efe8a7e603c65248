#pragma once

#include <string>
#include <string_view>

namespace fox::core {

// Another player's name as labels and console lines show it: their rich text reads "<" as the start
// of a tag, so a name could restyle or hide what follows. '<' is shown as the full-width '＜'.
inline std::string PlayerNameText(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '<')
            out += "\xEF\xBC\x9C";
        else
            out += c;
    }
    return out;
}

}  // namespace fox::core
