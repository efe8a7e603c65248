/*
 * Adds the null case around other formatters: nil stands for an empty nullable, optional or shared
 * pointer, and a present value is passed to the formatter of the type inside, with no wrapper of
 * its own on the wire. Reads test for nil first, since the inner formatter then starts at the same
 * position. Shared pointers choose their path at compile time: a declared union goes to its case
 * table, a type with a formatter goes to that formatter, and the rest throw.
 */
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/codec/Formatter.h"
#include "platform/codec/UnionTable.h"
#include "runtime/BlockPool.h"
#include "runtime/Nullable.h"

namespace fox::platform {

namespace codec {
// True unless Formatter<T> derives from the not-registered fallback. Asking instantiates
// Formatter<T>, so a type's specialization must be declared before the first use of this constant
// for it.
template <class T>
inline constexpr bool kHasFormatter = !std::is_base_of_v<NotRegisteredFormatter<T>, Formatter<T>>;
}

// The original's nullable references: nil for null, else the value's own form.
template <class T>
struct Formatter<rt::Nullable<T>> {
    static void Write(MessagePackWriter& w, const rt::Nullable<T>& value) {
        if (value.IsNull()) {
            w.WriteNil();
        } else {
            Formatter<T>::Write(w, *value);
        }
    }
    static void Read(MessagePackReader& r, rt::Nullable<T>& value) {
        if (r.TryReadNil()) {
            value.Reset();
        } else {
            // The inner formatter fills the nullable's own storage, so no temporary T is built and
            // moved.
            Formatter<T>::Read(r, value.StorageForOverwrite());
        }
    }
    static void Json(JsonWriter& j, const rt::Nullable<T>& value) {
        if (value.IsNull()) {
            j.Null();
        } else {
            Formatter<T>::Json(j, *value);
        }
    }
};

// The original's nullable values (int?, an optional struct).
template <class T>
struct Formatter<std::optional<T>> {
    static void Write(MessagePackWriter& w, const std::optional<T>& value) {
        if (!value) {
            w.WriteNil();
        } else {
            Formatter<T>::Write(w, *value);
        }
    }
    static void Read(MessagePackReader& r, std::optional<T>& value) {
        if (r.TryReadNil()) {
            value.reset();
        } else {
            // emplace drops the old value and builds a fresh T, so nothing of the old one shows
            // through in members the read does not set.
            Formatter<T>::Read(r, value.emplace());
        }
    }
    static void Json(JsonWriter& j, const std::optional<T>& value) {
        if (!value) {
            j.Null();
        } else {
            Formatter<T>::Json(j, *value);
        }
    }
};

// Class records and unions. A union (FOX_UNION) dispatches on the value's exact run-time type; any
// other type with a formatter is written as that formatter writes it, with nil for null.
template <class T>
struct Formatter<std::shared_ptr<T>> {
    static void Write(MessagePackWriter& w, const std::shared_ptr<T>& value) {
        if constexpr (codec::DeclaredUnion<T>) {
            // No null check is needed here: the table takes the raw pointer and writes nil for
            // null itself.
            T::FoxUnionTable().Write(w, value.get());
        } else if constexpr (codec::kHasFormatter<T>) {
            if (!value) {
                w.WriteNil();
            } else {
                Formatter<T>::Write(w, *value);
            }
        } else {
            // Code that names such a pointer still compiles; the failure comes when a value is
            // actually written.
            codec::ThrowNotRegistered<std::shared_ptr<T>>();
        }
    }
    static void Read(MessagePackReader& r, std::shared_ptr<T>& value) {
        if constexpr (codec::DeclaredUnion<T>) {
            T::FoxUnionTable().Read(r, value);
        } else if constexpr (codec::kHasFormatter<T>) {
            if (r.TryReadNil()) {
                value.reset();
                return;
            }
            // Charged before the allocation, so a message that has used up its decode budget fails
            // without taking the block.
            r.Charge(codec::kBlockCost + sizeof(T));
            // the parameterless constructor, then the fields
            auto created = std::allocate_shared<T>(rt::PoolAllocator<T>{});
            Formatter<T>::Read(r, *created);
            // Assigned only after the whole object was read: a failed read leaves the old pointer
            // in place, and other holders of the old object never see it change.
            value = std::move(created);
        } else {
            codec::ThrowNotRegistered<std::shared_ptr<T>>();
        }
    }
    static void Json(JsonWriter& j, const std::shared_ptr<T>& value) {
        if constexpr (codec::DeclaredUnion<T>) {
            T::FoxUnionTable().Json(j, value.get());
        } else if constexpr (codec::kHasFormatter<T>) {
            if (!value) {
                j.Null();
            } else {
                Formatter<T>::Json(j, *value);
            }
        } else {
            codec::ThrowNotRegistered<std::shared_ptr<T>>();
        }
    }
};

}  // namespace fox::platform
