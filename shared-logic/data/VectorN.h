#pragma once

#include <stdexcept>
#include <vector>

#include "platform/codec/Formatter.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

// A vector of any length; it keeps a copy of the array it is given.
class VectorN : public rt::Object {
    FOX_CLASS(VectorN, "CommonProtocol.Data.VectorN", rt::Object)
public:
    // Only for decoding, which then sets the array (an absent one is an error there).
    VectorN() = default;
    // std::invalid_argument for a null array.
    explicit VectorN(const rt::Nullable<std::vector<float>>& array) : Array(Copy(array)) {}

    rt::Nullable<std::vector<float>> Array;

    static rt::Nullable<std::vector<float>> Copy(const rt::Nullable<std::vector<float>>& array) {
        if (!array) throw std::invalid_argument("Value cannot be null. (Parameter 'array')");
        return array;
    }
    FOX_RECORD(VectorN, FOX_KEY(0, Array))
};

}  // namespace fox::shared::protocol

namespace fox::platform {

// The original built the decoded vector through its copying constructor, so a missing array fails,
// as any other malformed input does.
template <>
struct Formatter<shared::protocol::VectorN> : codec::RecordValueFormatter<shared::protocol::VectorN> {
    static void Read(MessagePackReader& r, shared::protocol::VectorN& value) {
        codec::RecordValueFormatter<shared::protocol::VectorN>::Read(r, value);
        if (!value.Array) r.ThrowInvalid("VectorN: Value cannot be null. (Parameter 'array')");
    }
};

}  // namespace fox::platform
