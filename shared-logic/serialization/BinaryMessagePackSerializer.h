/*
 * Declares the binary form of ISerializer, which holds no state: values go straight to the binary
 * functions of the SerializerOps passed in, while a type known only at run time goes through the
 * registrations kept by Serializer, with the text flag off.
 */
#pragma once

#include "runtime/Object.h"
#include "shared-logic/serialization/ISerializer.h"

namespace fox::shared {

// LZ4-compressed MessagePack: records as key-indexed arrays (the default mode).
class BinaryMessagePackSerializer final : public rt::Object, public ISerializer {
    FOX_CLASS(BinaryMessagePackSerializer,
              "CorvidLib.SharedLogicBase.Serialization.BinaryMessagePackSerializer", rt::Object, ISerializer)
public:
    std::vector<std::uint8_t> Serialize(const SerializerOps& ops, const void* value) override;
    void Deserialize(const SerializerOps& ops, std::span<const std::uint8_t> bytes, void* value) override;
    std::shared_ptr<rt::Object> Deserialize(const rt::Type& type,
                                            std::span<const std::uint8_t> bytes) override;
};

}  // namespace fox::shared
