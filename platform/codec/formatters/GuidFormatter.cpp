/*
 * Parses the text into an optional first, so a rejected text leaves the target value unchanged.
 */
#include "platform/codec/formatters/GuidFormatter.h"

namespace fox::platform {

void Formatter<rt::Guid>::Read(MessagePackReader& r, rt::Guid& value) {
    std::optional<rt::Guid> read = rt::Guid::TryParseDigits(r.ReadStringView());
    if (!read) r.ThrowInvalid("Invalid Guid Pattern.");
    value = *read;
}

}  // namespace fox::platform
