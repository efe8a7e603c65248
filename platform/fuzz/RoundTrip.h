#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::platform::fuzz {

[[noreturn]] inline void Finding(const char* what) {
    std::fprintf(stderr, "codec fuzz finding: %s\n", what);
    std::abort();
}

// Decodes as T; what decodes must re-encode to bytes that decode and re-encode to themselves.
template <class T>
void TryRoundTrip(std::span<const std::uint8_t> input, const MessagePackSerializerOptions& options) {
    Held<T> value;
    try {
        value = MessagePackSerializer::Deserialize<T>(input, options);
    } catch (const MessagePackSerializationException&) {
        return;
    }
    std::vector<std::uint8_t> once = MessagePackSerializer::Serialize(value);
    // The re-encoding is shorter than an input padded with skipped values, so its own budget can be
    // smaller than what the value already holds: the budget is not what this checks.
    MessagePackSerializerOptions unbounded;
    unbounded.Budget.Allowance = unbounded.Budget.MaxBytes = SIZE_MAX;
    std::vector<std::uint8_t> twice;
    try {
        twice = MessagePackSerializer::Serialize(MessagePackSerializer::Deserialize<T>(once, unbounded));
    } catch (const MessagePackSerializationException& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Finding("re-encoded value does not decode");
    }
    if (once != twice) Finding("re-encoding is not stable");
}

}  // namespace fox::platform::fuzz
