#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fox::core {

// Fills "{0}", "{1,-10}" style placeholders ("{{" and "}}" escape braces) with the arguments' stream
// texts. Format specifiers after ':' are ignored; a placeholder without an argument stays as written.
class CompositeFormat {
public:
    template <class... Args>
    static std::string Apply(std::string_view format, const Args&... args) {
        std::vector<std::string> texts;
        texts.reserve(sizeof...(Args));
        (texts.push_back(ToText(args)), ...);
        return Fill(format, texts);
    }

    static std::string Fill(std::string_view format, const std::vector<std::string>& args);

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace fox::core
