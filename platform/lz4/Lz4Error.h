#pragma once

#include <stdexcept>
#include <string>

namespace fox::platform {

// Raised by the LZ4 block codec. Blocks come from the network and from stored files, so every
// failure is an ordinary, catchable error with a reason callers can branch on.
class Lz4Error : public std::runtime_error {
public:
    enum class Reason {
        InputTooLarge,  // more than an LZ4 block can hold
        OverLimit,      // declared size above the caller's limit
        Malformed,      // the block does not decode within the declared size
        SizeMismatch,   // decodes, but to another size than declared
    };

    Lz4Error(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}

    Reason GetReason() const { return reason_; }

private:
    Reason reason_;
};

}  // namespace fox::platform
