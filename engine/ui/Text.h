#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace fox::engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// An interface text label. Headless there are no glyphs: every visible character is
// `kCharacterWidth` × the font size wide, which makes layout deterministic in tests.
class Text : public Graphic {
    FOX_CLASS(Text, "Engine.UI.Text", Graphic)
public:
    static constexpr float kCharacterWidth = 0.5f;
    static constexpr float kLineHeight = 1.15f;

    const std::string& text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }
    const std::string& font() const { return font_; }
    void set_font(std::string name) { font_ = std::move(name); }
    int fontSize() const { return font_size_; }
    void set_fontSize(int size) { font_size_ = size; }
    FontStyle fontStyle() const { return font_style_; }
    void set_fontStyle(FontStyle style) { font_style_ = style; }
    bool supportRichText() const { return rich_text_; }
    void set_supportRichText(bool value) { rich_text_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor value) { alignment_ = value; }
    bool resizeTextForBestFit() const { return best_fit_; }
    void set_resizeTextForBestFit(bool value) { best_fit_ = value; }
    int resizeTextMinSize() const { return min_size_; }
    void set_resizeTextMinSize(int value) { min_size_ = value; }
    int resizeTextMaxSize() const { return max_size_; }
    void set_resizeTextMaxSize(int value) { max_size_ = value; }
    float lineSpacing() const { return line_spacing_; }
    void set_lineSpacing(float value) { line_spacing_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontal_overflow_; }
    void set_horizontalOverflow(HorizontalWrapMode mode) { horizontal_overflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return vertical_overflow_; }
    void set_verticalOverflow(VerticalWrapMode mode) { vertical_overflow_ = mode; }

    // The widest line's width at the font size, rich-text tags left out when rich text is on.
    float preferredWidth() const;
    float preferredHeight() const;
    // The characters shown: the text without its rich-text tags when rich text is on.
    std::string VisibleText() const;

    // The text without the rich-text tags the label understands (b, i, color, size, material, quad).
    static std::string StripRichText(std::string_view text);

private:
    std::string text_;
    std::string font_ = "Arial";
    int font_size_ = 14;
    FontStyle font_style_ = FontStyle::Normal;
    bool rich_text_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool best_fit_ = false;
    int min_size_ = 10;
    int max_size_ = 40;
    float line_spacing_ = 1.0f;
    HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_overflow_ = VerticalWrapMode::Truncate;
};

}  // namespace fox::engine
