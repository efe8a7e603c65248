#pragma once

#include <cstddef>
#include <cstdint>

namespace fox::platform::fuzz {

// Feeds one input to every decoder of the codec. Malformed input must end in
// MessagePackSerializationException (JsonReadException for the JSON reader); anything else (a crash,
// another exception, a value that does not survive re-encoding) is a finding and aborts.
void DecodeAll(const std::uint8_t* data, size_t size);

}  // namespace fox::platform::fuzz
