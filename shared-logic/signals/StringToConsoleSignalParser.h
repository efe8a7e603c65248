#pragma once

#include <string_view>

#include "shared-logic/signals/ParseResult.h"

namespace fox::shared {

// Reads a console line (or a promo code's function and parameter) as a signal name and parameters.
class StringToConsoleSignalParser {
public:
    // Trims the line and splits it at every white-space character, so that two separators in a row
    // give an empty parameter. The first piece is the name; every further piece is an int when it
    // reads as a 32-bit signed integer, else it stays text. An empty line is an
    // ArgumentOutOfRangeException ("Empty string for parse"); a line of blanks gives an empty name.
    // White space is the original runtime's: the ASCII controls 9 to 13, the space and the Unicode
    // space separators, line and paragraph separators (the line is UTF-8).
    static ParseResult Parse(std::string_view input);
};

}  // namespace fox::shared
