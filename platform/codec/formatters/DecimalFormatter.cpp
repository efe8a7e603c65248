/*
 * Parses a decimal from its string form and turns a parser exception into a read failure, quoting
 * at most 64 characters of the text.
 */
#include "platform/codec/formatters/DecimalFormatter.h"

#include <exception>
#include <string>

namespace fox::platform {

void Formatter<rt::Decimal>::Read(MessagePackReader& r, rt::Decimal& value) {
    std::string_view text = r.ReadStringView();
    try {
        value = rt::Decimal::Parse(text);
    } catch (const std::exception& e) {
        r.ThrowInvalid("Invalid decimal text \"" + std::string(text.substr(0, 64)) + "\": " + e.what());
    }
}

}  // namespace fox::platform
