#pragma once

// The page form of definition records: how a record is read from one element of a page's JSON array
// and written back for the page hash. Records are the FOX_RECORD declarations; JSON names are the
// field names. Writing follows the original JSON library's member order, which is its reflection
// order: a class's own fields first, then those of its base, then the base's base (so a definition's
// inherited Id comes last), each class's fields in declaration order.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Json.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/base/EnumNames.h"
#include "shared-logic/definitions/json/PageJsonException.h"
#include "shared-logic/definitions/json/PageJsonText.h"

namespace fox::shared::pagejson {

template <class T>
struct Value;

template <class T>
concept PageRecord = requires {
    typename T::FoxRecordSelf;
}
&&std::is_same_v<typename T::FoxRecordSelf, T>;

template <class M>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using Class = C;
    using Field = F;
};

template <class T>
void Write(std::string& out, const T& value) {
    Value<T>::Write(out, value);
}
template <class T>
void Read(const nlohmann::json& j, T& value) {
    Value<T>::Read(j, value);
}

// Numbers of 32 bits or fewer (bool excluded).
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Value<T> {
    static void Write(std::string& out, T v) { AppendInt(out, static_cast<int64_t>(v)); }
    static void Read(const nlohmann::json& j, T& v) {
        v = static_cast<T>(ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <>
struct Value<bool> {
    static void Write(std::string& out, bool v) { AppendBool(out, v); }
    static void Read(const nlohmann::json& j, bool& v) { v = ReadBool(j); }
};

template <>
struct Value<float> {
    static void Write(std::string& out, float v) { AppendFloat(out, v); }
    static void Read(const nlohmann::json& j, float& v) { v = ReadFloat(j); }
};

// Written as the underlying number; read from a number or from a member name.
template <class E>
requires std::is_enum_v<E>
struct Value<E> {
    using U = std::underlying_type_t<E>;
    static void Write(std::string& out, E v) { AppendInt(out, static_cast<int64_t>(static_cast<U>(v))); }
    static void Read(const nlohmann::json& j, E& v) {
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                if (auto named = ParseEnumName<E>(j.get_ref<const std::string&>())) {
                    v = *named;
                    return;
                }
            }
        }
        U u{};
        Value<U>::Read(j, u);
        v = static_cast<E>(u);
    }
};

// A text is never null once read: a null cell gives the empty text.
template <>
struct Value<rt::Nullable<std::string>> {
    static void Write(std::string& out, const rt::Nullable<std::string>& v) {
        if (v.IsNull()) {
            AppendNull(out);
        } else {
            AppendString(out, *v);
        }
    }
    static void Read(const nlohmann::json& j, rt::Nullable<std::string>& v) { v = ReadText(j); }
};

// Lists: a JSON array, or a text holding one; a null list is written as null.
template <class E>
struct Value<rt::Nullable<std::vector<E>>> {
    static void Write(std::string& out, const rt::Nullable<std::vector<E>>& v) {
        if (v.IsNull()) {
            AppendNull(out);
            return;
        }
        out += '[';
        bool first = true;
        for (const E& e : *v) {
            if (!first) out += ',';
            first = false;
            Value<E>::Write(out, e);
        }
        out += ']';
    }
    static void Read(const nlohmann::json& j, rt::Nullable<std::vector<E>>& v) {
        const nlohmann::json array = ReadArrayToken(j);
        std::vector<E> items;
        items.reserve(array.size());
        for (size_t i = 0; i < array.size(); ++i) {
            try {
                Value<E>::Read(array[i], items.emplace_back());
            } catch (const PageJsonException& e) {
                throw PageJsonException("element " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(items);
    }
};

template <PageRecord R>
void WriteRecord(std::string& out, const R& record);
template <PageRecord R>
void ReadRecord(const nlohmann::json& j, R& record);

// Class records held by reference: null, or an object of their fields.
template <PageRecord R>
struct Value<std::shared_ptr<R>> {
    static void Write(std::string& out, const std::shared_ptr<R>& v) {
        if (!v) {
            AppendNull(out);
        } else {
            WriteRecord(out, *v);
        }
    }
    static void Read(const nlohmann::json& j, std::shared_ptr<R>& v) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        auto record = std::make_shared<R>();
        if constexpr (std::is_same_v<R, ComplexValue>) {
            // A bare number (or numeric text) is a base value.
            if (!j.is_object()) {
                record->BaseValue = ReadFloat(j);
                v = std::move(record);
                return;
            }
        }
        ReadRecord(j, *record);
        v = std::move(record);
    }
};

namespace detail {

template <class R>
inline constexpr auto kFields = R::FoxFields();
template <class R>
inline constexpr size_t kFieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(kFields<R>)>>;

inline int ClassDepth(const rt::Type& type) {
    int depth = 0;
    for (const rt::Type* t = &type; t != nullptr; t = t->BaseType()) ++depth;
    return depth;
}

template <class R, size_t I>
int FieldDepth() {
    using Declaring = typename MemberOf<decltype(std::get<I>(kFields<R>).member)>::Class;
    return ClassDepth(rt::TypeOf<Declaring>());
}

// Field indices in the order of the original's reflection: deepest declaring class first.
template <class R, size_t... I>
std::array<size_t, sizeof...(I)> MakeWriteOrder(std::index_sequence<I...>) {
    std::array<size_t, sizeof...(I)> order{I...};
    const std::array<int, sizeof...(I)> depth{FieldDepth<R, I>()...};
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] > depth[b]; });
    return order;
}

template <class R, size_t I>
void WriteField(std::string& out, const R& record) {
    const auto& field = std::get<I>(kFields<R>);
    AppendString(out, field.name);
    out += ':';
    using M = typename MemberOf<decltype(field.member)>::Field;
    Value<M>::Write(out, record.*(field.member));
}

template <class R, size_t I>
void ReadField(const nlohmann::json& j, R& record) {
    const auto& field = std::get<I>(kFields<R>);
    using M = typename MemberOf<decltype(field.member)>::Field;
    try {
        Value<M>::Read(j, record.*(field.member));
    } catch (const PageJsonException& e) {
        throw PageJsonException(std::string(field.name) + ": " + e.what());
    }
}

template <class R, size_t... I>
void WriteInOrder(std::string& out, const R& record, std::index_sequence<I...> seq) {
    using Writer = void (*)(std::string&, const R&);
    static constexpr std::array<Writer, sizeof...(I)> writers{&WriteField<R, I>...};
    static const std::array<size_t, sizeof...(I)> order = MakeWriteOrder<R>(seq);
    bool first = true;
    for (size_t index : order) {
        if (!first) out += ',';
        first = false;
        writers[index](out, record);
    }
}

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <class R, size_t... I>
void ReadMember(const std::string& name, const nlohmann::json& value, R& record, std::index_sequence<I...>) {
    using Reader = void (*)(const nlohmann::json&, R&);
    static constexpr std::array<Reader, sizeof...(I)> readers{&ReadField<R, I>...};
    static constexpr std::array<const char*, sizeof...(I)> names{std::get<I>(kFields<R>).name...};
    // The exact name first, then a name that differs only in case; other members are ignored.
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) {
            readers[i](value, record);
            return;
        }
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (SameIgnoringCase(name, names[i])) {
            readers[i](value, record);
            return;
        }
    }
}

}  // namespace detail

template <PageRecord R>
void WriteRecord(std::string& out, const R& record) {
    out += '{';
    if constexpr (detail::kFieldCount < R >> 0)
        detail::WriteInOrder(out, record, std::make_index_sequence<detail::kFieldCount<R>>{});
    out += '}';
}

// Fills the record from a JSON object; members not named keep the record's defaults. A record that
// derives values from its fields (FoxOnRead) computes them afterwards.
template <PageRecord R>
void ReadRecord(const nlohmann::json& j, R& record) {
    if (!j.is_object()) throw PageJsonException(std::string("expected an object, found ") + TokenKind(j));
    if constexpr (detail::kFieldCount < R >> 0) {
        for (const auto& [name, value] : j.items())
            detail::ReadMember(name, value, record, std::make_index_sequence<detail::kFieldCount<R>>{});
    }
    if constexpr (requires { record.FoxOnRead(); }) record.FoxOnRead();
}

// A whole page: a JSON array of records, none of them null.
template <PageRecord R>
std::vector<std::shared_ptr<R>> ReadPage(std::string_view text) {
    const nlohmann::json page = ParseBounded(text);
    if (!page.is_array())
        throw PageJsonException(std::string("a page is a JSON array, found ") + TokenKind(page));
    std::vector<std::shared_ptr<R>> records;
    records.reserve(page.size());
    for (size_t i = 0; i < page.size(); ++i) {
        try {
            if (page[i].is_null()) throw PageJsonException("null record");
            auto record = std::make_shared<R>();
            ReadRecord(page[i], *record);
            records.push_back(std::move(record));
        } catch (const PageJsonException& e) {
            throw PageJsonException("record " + std::to_string(i) + ": " + e.what());
        }
    }
    return records;
}

template <class List>
std::string WritePage(const List& records) {
    std::string out = "[";
    bool first = true;
    for (const auto& record : records) {
        if (!first) out += ',';
        first = false;
        if (!record) {
            AppendNull(out);
        } else {
            WriteRecord(out, *record);
        }
    }
    out += ']';
    return out;
}

}  // namespace fox::shared::pagejson
