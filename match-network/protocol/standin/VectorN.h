/*
 * Wraps a nullable array of floats in a keyed record, so the length travels with the data instead
 * of being fixed by the type.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::protocol {

// A vector of any length (positions, velocities, rotations).
class VectorN : public rt::Object {
    FOX_CLASS(VectorN, "CommonProtocol.Data.VectorN", rt::Object)
public:
    VectorN() = default;
    explicit VectorN(rt::Nullable<std::vector<float>> array) : Array(std::move(array)) {}

    // Check for null and for the length before indexing.
    rt::Nullable<std::vector<float>> Array;
    FOX_RECORD(VectorN, FOX_KEY(0, Array))
};

}  // namespace fox::protocol
