#pragma once

#include <string>
#include <string_view>

namespace fox::core {

enum class CapsMode { None = 0, Upper = 1, Lower = 2 };

// The text in the given case (full Unicode case mapping) after `injectSpaces` blanks.
std::string ApplyCaps(std::string_view text, CapsMode mode, int injectSpaces);

}  // namespace fox::core
