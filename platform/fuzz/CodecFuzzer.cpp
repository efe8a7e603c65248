/*
 * Hands each input from the fuzzing engine unchanged to DecodeAll, which aborts on a finding.
 */
#include <cstddef>
#include <cstdint>

#include "platform/fuzz/CodecFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fox::platform::fuzz::DecodeAll(data, size);
    return 0;
}
