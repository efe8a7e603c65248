#pragma once

// Records whose original had no parameterless constructor (only one that stores its arguments) keep
// theirs protected and offer FoxBlank(): the record as that constructor makes it from null and zero
// arguments. Their formatter reads the fields into such a record, which is what passing the values
// read (or null) to the constructor gives.

#include <concepts>
#include <memory>

#include "platform/codec/Formatter.h"

namespace fox::protocol {

template <class T>
concept BlankConstructed = requires {
    { T::FoxBlank() } -> std::same_as<std::shared_ptr<T>>;
};

}  // namespace fox::protocol

namespace fox::platform {

template <class T>
requires protocol::BlankConstructed<T>
struct Formatter<std::shared_ptr<T>> {
    static void Write(MessagePackWriter& w, const std::shared_ptr<T>& value) {
        if (!value) {
            w.WriteNil();
        } else {
            T::FoxWrite(w, *value);
        }
    }
    static void Read(MessagePackReader& r, std::shared_ptr<T>& value) {
        if (r.TryReadNil()) {
            value.reset();
            return;
        }
        r.Charge(codec::kBlockCost + sizeof(T));
        auto created = T::FoxBlank();
        T::FoxRead(r, *created);
        value = std::move(created);
    }
    static void Json(JsonWriter& j, const std::shared_ptr<T>& value) {
        if (!value) {
            j.Null();
            return;
        }
        j.BeginObject();
        T::FoxJson(j, *value);
        j.EndObject();
    }
};

}  // namespace fox::platform
