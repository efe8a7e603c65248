#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace fox::core {

// Colours as hexadecimal text.
struct ColorUnitls {
    // "RRGGBB" or "RRGGBBAA", with an optional "#" and optional brackets; short texts are padded
    // with "0" on the right, long ones cut to 8. A missing text reads as "0" (black). False, with
    // white, when the text is not hexadecimal.
    static bool HexToColor(std::optional<std::string_view> text, engine::Color& color);
    // Six upper-case digits of red, green and blue; no "#", no alpha.
    static std::string ColorToHex(engine::Color32 color);
};

}  // namespace fox::core
