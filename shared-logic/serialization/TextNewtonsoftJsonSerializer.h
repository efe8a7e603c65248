#pragma once

#include "runtime/Object.h"
#include "shared-logic/serialization/ISerializer.h"

namespace fox::shared {

// Indented UTF-8 JSON of the records' field names. A union value carries its case's type name
// ("$type"), the only place where the run-time type differs from the declared one; reading it back
// needs the case registered (Serializer::RegisterUnionCase).
class TextNewtonsoftJsonSerializer final : public rt::Object, public ISerializer {
    FOX_CLASS(TextNewtonsoftJsonSerializer,
              "CorvidLib.SharedLogicBase.Serialization.TextNewtonsoftJsonSerializer", rt::Object, ISerializer)
public:
    std::vector<std::uint8_t> Serialize(const SerializerOps& ops, const void* value) override;
    void Deserialize(const SerializerOps& ops, std::span<const std::uint8_t> bytes, void* value) override;
    std::shared_ptr<rt::Object> Deserialize(const rt::Type& type,
                                            std::span<const std::uint8_t> bytes) override;
};

}  // namespace fox::shared
