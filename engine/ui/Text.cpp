#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace fox::engine {

namespace {

constexpr std::array<std::string_view, 6> kTags = {"b", "i", "color", "size", "material", "quad"};

// Length of a tag at the start of `s` ("<b>", "</color>", "<size=20>"), or 0 when none starts there.
std::size_t TagLength(std::string_view s) {
    if (s.size() < 3 || s[0] != '<') return 0;
    const std::size_t close = s.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view body = s.substr(1, close - 1);
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    const std::size_t cut = std::min(body.find_first_of("= "), body.size());
    const std::string_view name = body.substr(0, cut);
    return std::find(kTags.begin(), kTags.end(), name) != kTags.end() ? close + 1 : 0;
}

// Code points, not bytes: every character is one width.
std::size_t CodePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = TagLength(text.substr(i))) {
            i += n;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string Text::VisibleText() const {
    return rich_text_ ? StripRichText(text_) : text_;
}

float Text::preferredWidth() const {
    const std::string shown = VisibleText();
    std::size_t widest = 0;
    std::string_view rest = shown;
    for (;;) {
        const std::size_t nl = rest.find('\n');
        widest = std::max(widest, CodePoints(rest.substr(0, nl)));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return static_cast<float>(widest) * kCharacterWidth * static_cast<float>(font_size_);
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * kLineHeight * line_spacing_ * static_cast<float>(font_size_);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Text)
