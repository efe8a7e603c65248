#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/serialization/ISerializer.h"
#include "shared-logic/serialization/SerializerOpsOf.h"

namespace fox::shared {

// The one serializer of the shared rules: binary (LZ4 MessagePack) from first use, or text (JSON)
// after SetTextMode. The whole process uses one mode; a switch affects every later call.
class Serializer {
public:
    static std::shared_ptr<ISerializer> Implementation();
    static void SetImplementation(std::shared_ptr<ISerializer> implementation);

    static void SetBinaryMode();
    static void SetTextMode();

    template <class T>
    static std::vector<std::uint8_t> Serialize(const T& value) {
        return Implementation()->Serialize(SerializerOpsOf<T>(), &value);
    }
    // Class records come back as std::shared_ptr<T>, everything else by value.
    template <class T>
    static platform::Held<T> Deserialize(std::span<const std::uint8_t> bytes) {
        platform::Held<T> value{};
        Implementation()->Deserialize(SerializerOpsOf<T>(), bytes, &value);
        return value;
    }
    // A class record whose type is known only at run time; the type must have been registered.
    static std::shared_ptr<rt::Object> Deserialize(const rt::Type& type,
                                                   std::span<const std::uint8_t> bytes) {
        return Implementation()->Deserialize(type, bytes);
    }

    // Makes a class record readable by run-time type (the command table registers its records).
    template <class T>
    static void RegisterType() {
        static_assert(platform::codec::ClassRecord<T>, "run-time typed reading is for class records");
        RegisterType(rt::TypeOf<T>(), SerializerOpsOf<T>(),
                     [](const SerializerOps& ops, bool text, std::span<const std::uint8_t> bytes) {
                         std::shared_ptr<T> value;
                         (text ? ops.text_read : ops.binary_read)(bytes, &value);
                         return std::shared_ptr<rt::Object>(std::move(value));
                     });
    }

    // Makes a union case readable in text mode, where a union value is found by its case's type name.
    template <class U, class C>
    static void RegisterUnionCase() {
        jsonread::RegisterUnionCase<U, C>();
    }

    using ReadByType = std::shared_ptr<rt::Object> (*)(const SerializerOps& ops, bool text,
                                                       std::span<const std::uint8_t> bytes);
    static void RegisterType(const rt::Type& type, const SerializerOps& ops, ReadByType read);
    // Reads through the registration of `type`; SerializationException when there is none.
    static std::shared_ptr<rt::Object> ReadRegistered(const rt::Type& type, bool text,
                                                      std::span<const std::uint8_t> bytes);
};

}  // namespace fox::shared
