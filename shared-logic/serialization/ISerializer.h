#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::shared {

// The two encodings of one value type, erased so that a serializer can be chosen at run time; the
// Serializer facade builds them for each type it is called with.
struct SerializerOps {
    std::vector<std::uint8_t> (*binary_write)(const void* value);
    void (*binary_read)(std::span<const std::uint8_t> bytes, void* value);
    std::vector<std::uint8_t> (*text_write)(const void* value);
    void (*text_read)(std::span<const std::uint8_t> bytes, void* value);
};

// One encoding of everything the rules put into bytes. The generic members of the original are the
// Serializer facade's templates; an implementation receives them with the value's operations.
class ISerializer {
    FOX_INTERFACE(ISerializer, "CorvidLib.SharedLogicBase.Serialization.ISerializer")
public:
    virtual std::vector<std::uint8_t> Serialize(const SerializerOps& ops, const void* value) = 0;
    virtual void Deserialize(const SerializerOps& ops, std::span<const std::uint8_t> bytes, void* value) = 0;
    // A class record of a type known at run time (registered with Serializer::RegisterType).
    virtual std::shared_ptr<rt::Object> Deserialize(const rt::Type& type,
                                                    std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace fox::shared
