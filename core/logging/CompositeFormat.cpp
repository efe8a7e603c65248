/*
 * Expands placeholders in one pass from left to right, copying other text as it goes; malformed
 * placeholders are copied unchanged instead of raising an error.
 */
#include "core/logging/CompositeFormat.h"

#include <charconv>

namespace fox::core {

std::string CompositeFormat::Fill(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and no argument is
        // used.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        size_t close = format.find('}', i);
        // An opening brace that is never closed ends the scan, with the rest copied as it stands.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view spec = format.substr(i + 1, close - i - 1);
        std::string_view index_text = spec.substr(0, spec.find_first_of(",:"));
        while (!index_text.empty() && index_text.back() == ' ') index_text.remove_suffix(1);
        size_t index = 0;
        auto [end, ec] = std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
        // The whole index text must be a number below the argument count: with two arguments,
        // "{2}", "{x}" and "{}" all stay as written.
        if (ec != std::errc() || end != index_text.data() + index_text.size() || index >= args.size()) {
            out.append(format.substr(i, close - i + 1));
            i = close;
            continue;
        }
        int align = 0;
        if (size_t comma = spec.find(','); comma != std::string_view::npos) {
            std::string_view a = spec.substr(comma + 1, spec.find(':') - comma - 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            // Text that is not a number leaves align at 0, which means no padding.
            std::from_chars(a.data(), a.data() + a.size(), align);
        }
        const std::string& text = args[index];
        // A positive alignment pads on the left and a negative one on the right: "{0,5}" with "42"
        // gives three blanks and then 42, "{0,-5}" gives 42 and then three blanks. Longer text is
        // never cut.
        size_t width = static_cast<size_t>(align < 0 ? -align : align);
        if (align > 0 && text.size() < width) out.append(width - text.size(), ' ');
        out.append(text);
        if (align < 0 && text.size() < width) out.append(width - text.size(), ' ');
        i = close;
    }
    return out;
}

}  // namespace fox::core
