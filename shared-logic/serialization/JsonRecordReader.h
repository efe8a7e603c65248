/*
 * Turns parsed JSON into typed C++ values by choosing a Reader specialization for each static type
 * at compile time. Readers nest: a record reads its fields, a container its elements, a pointer
 * its record, with ReadRecord, ReadSequence and ReadMap doing the shared work. A value of the
 * wrong kind ends in a SerializationException, to which ReadField adds the field name on the way
 * up. Only unions depend on shared state, since their case readers must be registered before a
 * read meets them.
 */
#pragma once

// Reads values back from the JSON that the records' dumps write (platform/codec/JsonDump.h): records
// as objects of their field names, byte arrays as Base64, Guid, DateTime, TimeSpan and Decimal as
// text, maps as objects (scalar keys) or arrays of [key, value] pairs. A member missing from the
// object keeps the value the record's constructor gave it; unknown members are ignored.

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <tsl/ordered_set.h>

#include "platform/codec/ByteList.h"
#include "platform/codec/Formatter.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/Dictionary.h"
#include "runtime/Guid.h"
#include "runtime/Hashes.h"
#include "runtime/Json.h"
#include "runtime/Nullable.h"
#include "runtime/OrderedMap.h"
#include "runtime/SortedMap.h"
#include "runtime/TimeSpan.h"
#include "runtime/Type.h"
#include "shared-logic/serialization/SerializationException.h"

namespace fox::shared::jsonread {

// Has no body, so a type without a specialization below fails to compile instead of being misread
// at run time.
template <class T>
struct Reader;

template <class T>
void Read(const nlohmann::json& j, T& value) {
    Reader<T>::Read(j, value);
}

// Only the JSON type name of j enters the message, not its value: a text where a boolean belongs
// gives "JSON: expected a boolean, found string".
[[noreturn]] inline void Fail(const std::string& what, const nlohmann::json& j) {
    throw SerializationException("JSON: expected " + what + ", found " + std::string(j.type_name()));
}

// Whole numbers of the field's type (an integral float such as 3.0 included).
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Reader<T> {
    static void Read(const nlohmann::json& j, T& v) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            // The parser stores whole numbers without a minus sign as unsigned, so signed fields
            // come through here too: 200 for an int8 field exceeds 127 and fails.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Fail("a number in range", j);
            v = static_cast<T>(u);
        } else if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                // The sign must be tested before the cast below: -1 cast to uint64 becomes
                // 18446744073709551615, which is not above the maximum of a uint64 field and would
                // pass.
                if (s < 0) Fail("a number in range", j);
                if (static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max())
                    Fail("a number in range", j);
            } else {
                if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max())
                    Fail("a number in range", j);
            }
            v = static_cast<T>(s);
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            // The negated equality rejects NaN as well as fractions: 3.5 differs from its floor 3,
            // and NaN equals nothing. Infinity equals its own floor and is stopped by the
            // comparison with the maximum.
            if (!(d == std::floor(d)) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d > static_cast<double>(std::numeric_limits<T>::max()))
                Fail("a whole number in range", j);
            v = static_cast<T>(d);
        } else {
            Fail("an integer", j);
        }
    }
};

template <>
struct Reader<bool> {
    static void Read(const nlohmann::json& j, bool& v) {
        if (!j.is_boolean()) Fail("a boolean", j);
        v = j.get<bool>();
    }
};

// Numbers, or the texts the dumps give non-finite values.
template <class T>
requires std::is_floating_point_v<T>
struct Reader<T> {
    static void Read(const nlohmann::json& j, T& v) {
        if (j.is_number()) {
            v = static_cast<T>(j.get<double>());
        } else if (j.is_string()) {
            // JSON has no literal for non-finite numbers, so they arrive as these three texts. The
            // match is exact; "nan" or a quoted "1.5" fails.
            const auto& s = j.get_ref<const std::string&>();
            if (s == "NaN") {
                v = std::numeric_limits<T>::quiet_NaN();
            } else if (s == "Infinity") {
                v = std::numeric_limits<T>::infinity();
            } else if (s == "-Infinity") {
                v = -std::numeric_limits<T>::infinity();
            } else {
                Fail("a number", j);
            }
        } else {
            Fail("a number", j);
        }
    }
};

template <class E>
requires std::is_enum_v<E>
struct Reader<E> {
    // The number gets the range checks of the underlying type, but it is not compared with the
    // declared enumerators, so a value without a name is kept as it is.
    static void Read(const nlohmann::json& j, E& v) {
        std::underlying_type_t<E> u{};
        Reader<std::underlying_type_t<E>>::Read(j, u);
        v = static_cast<E>(u);
    }
};

template <>
struct Reader<std::string> {
    static void Read(const nlohmann::json& j, std::string& v) {
        if (!j.is_string()) Fail("a text", j);
        v = j.get_ref<const std::string&>();
    }
};

template <>
struct Reader<rt::Bytes> {
    static void Read(const nlohmann::json& j, rt::Bytes& v) {
        if (!j.is_string()) Fail("a Base64 text", j);
        // The result is checked before v is assigned, so malformed text leaves the old bytes in
        // place.
        auto bytes = rt::Base64Decode(j.get_ref<const std::string&>());
        if (!bytes) throw SerializationException("JSON: malformed Base64 text");
        v = std::move(*bytes);
    }
};

// Unlike rt::Bytes, this list is an array of numbers, each checked as a uint8, so 256 fails. It is
// cleared and filled in place, so a failure leaves v with the elements read so far.
template <>
struct Reader<platform::ByteList> {
    static void Read(const nlohmann::json& j, platform::ByteList& v) {
        if (!j.is_array()) Fail("an array", j);
        v.clear();
        v.reserve(j.size());
        for (const auto& e : j) Reader<std::uint8_t>::Read(e, v.emplace_back());
    }
};

// Values parsed from their text form.
template <class T, class Parse>
void ReadText(const nlohmann::json& j, T& v, const char* what, Parse parse) {
    if (!j.is_string()) Fail(what, j);
    std::optional<T> parsed = parse(std::string_view(j.get_ref<const std::string&>()));
    // Fail above reports the wrong JSON type, this throw a text that does not parse: the number 5
    // for a Guid gives "expected GUID text, found number", the text "x" gives "malformed GUID
    // text". In both cases v is unchanged.
    if (!parsed) throw SerializationException(std::string("JSON: malformed ") + what);
    v = *parsed;
}

template <>
struct Reader<rt::Guid> {
    static void Read(const nlohmann::json& j, rt::Guid& v) {
        ReadText(j, v, "GUID text", rt::Guid::TryParse);
    }
};
template <>
struct Reader<rt::DateTime> {
    static void Read(const nlohmann::json& j, rt::DateTime& v) {
        ReadText(j, v, "date text", rt::DateTime::TryParse);
    }
};
template <>
struct Reader<rt::TimeSpan> {
    static void Read(const nlohmann::json& j, rt::TimeSpan& v) {
        ReadText(j, v, "time span text", rt::TimeSpan::TryParse);
    }
};
template <>
struct Reader<rt::Decimal> {
    static void Read(const nlohmann::json& j, rt::Decimal& v) {
        if (j.is_number()) {
            // Going through the number's text avoids carrying binary rounding into the decimal:
            // 0.1 is dumped as "0.1" and parsed from those digits, not from the nearest double.
            auto parsed = rt::Decimal::TryParse(j.dump());
            if (!parsed) throw SerializationException("JSON: decimal out of range");
            v = *parsed;
            return;
        }
        ReadText(j, v, "decimal text", rt::Decimal::TryParse);
    }
};

template <class T>
struct Reader<rt::Nullable<T>> {
    static void Read(const nlohmann::json& j, rt::Nullable<T>& v) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        // Starting from a fresh T means that members missing from the JSON take T's defaults, not
        // those of a value that v held before.
        T value{};
        Reader<T>::Read(j, value);
        v = std::move(value);
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static void Read(const nlohmann::json& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T value{};
        Reader<T>::Read(j, value);
        v = std::move(value);
    }
};

template <class R>
void ReadRecord(const nlohmann::json& j, R& record);

// Struct records by value (null is an error, as on the wire).
template <class R>
requires platform::codec::DeclaredRecord<R>
struct Reader<R> {
    // Reads in place: members absent from the JSON keep what v already holds, and a failure part
    // way leaves the earlier fields changed.
    static void Read(const nlohmann::json& j, R& v) { ReadRecord(j, v); }
};

// A union's cases by the "$type" name its dump writes: each union case that text mode must read is
// registered once (RegisterUnionCase<U, C>). `out` points at a std::shared_ptr<U>.
using UnionCaseReader = void (*)(const nlohmann::json& j, void* out);
void RegisterUnionCase(const rt::Type& unionType, const std::string& caseName, UnionCaseReader reader);
// Returns null when nothing is registered under this pair of union and name; the caller turns that
// into an error.
UnionCaseReader FindUnionCase(const rt::Type& unionType, std::string_view caseName);

template <class U, class C>
void RegisterUnionCase() {
    static_assert(std::is_base_of_v<U, C> && platform::codec::DeclaredRecord<C>,
                  "a union case is a record deriving from the union");
    // The lambda captures nothing, so it converts to the plain function pointer UnionCaseReader.
    // The cast of out is valid only for a pointer to std::shared_ptr<U>, never std::shared_ptr<C>;
    // the lookup by union type keeps the two in step.
    RegisterUnionCase(rt::TypeOf<U>(), rt::TypeOf<C>().FullName(), [](const nlohmann::json& j, void* out) {
        auto record = std::make_shared<C>();
        ReadRecord(j, *record);
        *static_cast<std::shared_ptr<U>*>(out) = std::move(record);
    });
}

// Class records: null, or an object; unions: null, or an object naming its case.
template <class R>
struct Reader<std::shared_ptr<R>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<R>& v) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if constexpr (platform::codec::DeclaredUnion<R>) {
            const auto type = j.is_object() ? j.find("$type") : j.end();
            // When j is not an object, type is j.end() as well, so this one test covers both a
            // wrong kind of value and a missing name, and runs before the iterator is
            // dereferenced.
            if (type == j.end() || !type->is_string()) Fail("an object with a $type", j);
            const std::string& name = type->template get_ref<const std::string&>();
            UnionCaseReader read = FindUnionCase(rt::TypeOf<R>(), name);
            if (read == nullptr)
                throw SerializationException("JSON: " + name + " is not a known case of " +
                                             rt::TypeOf<R>().FullName());
            // The case reader gets the whole object, "$type" included; ReadRecord looks fields up
            // by name and so passes over it.
            read(j, &v);
        } else {
            static_assert(platform::codec::DeclaredRecord<R>, "a held value is a record or a union");
            // Outside unions the declared type R is what gets built. It is filled before v is
            // replaced, so a failed read leaves the old pointer in v.
            auto record = std::make_shared<R>();
            ReadRecord(j, *record);
            v = std::move(record);
        }
    }
};

template <class C>
void ReadSequence(const nlohmann::json& j, C& items) {
    if (!j.is_array()) Fail("an array", j);
    // Elements are collected aside and moved in at the end: a bad element leaves items as it was,
    // and a good read replaces the old content instead of adding to it.
    C out;
    for (const auto& e : j) {
        typename C::value_type item{};
        Reader<typename C::value_type>::Read(e, item);
        // Containers with push_back keep order and duplicates, while sets drop an equal element
        // without an error: [3, 1, 3] becomes 3, 1, 3 in a vector but 1, 3 in a std::set.
        if constexpr (requires { out.push_back(std::move(item)); }) {
            out.push_back(std::move(item));
        } else {
            out.insert(std::move(item));
        }
    }
    items = std::move(out);
}

// The constraint keeps vectors of std::uint8_t out of this element-by-element form; byte data has
// its own readers above.
template <class E, class A>
requires(!std::is_same_v<E, std::uint8_t>) struct Reader<std::vector<E, A>> {
    static void Read(const nlohmann::json& j, std::vector<E, A>& v) { ReadSequence(j, v); }
};
template <class E, class A>
struct Reader<std::list<E, A>> {
    static void Read(const nlohmann::json& j, std::list<E, A>& v) { ReadSequence(j, v); }
};
template <class E, class A>
struct Reader<std::deque<E, A>> {
    static void Read(const nlohmann::json& j, std::deque<E, A>& v) { ReadSequence(j, v); }
};
template <class E, class C, class A>
struct Reader<std::set<E, C, A>> {
    static void Read(const nlohmann::json& j, std::set<E, C, A>& v) { ReadSequence(j, v); }
};
template <class E, class H, class Q, class A>
struct Reader<std::unordered_set<E, H, Q, A>> {
    static void Read(const nlohmann::json& j, std::unordered_set<E, H, Q, A>& v) { ReadSequence(j, v); }
};
template <class E, class H, class Q, class A, class S, class I>
struct Reader<tsl::ordered_set<E, H, Q, A, S, I>> {
    static void Read(const nlohmann::json& j, tsl::ordered_set<E, H, Q, A, S, I>& v) { ReadSequence(j, v); }
};

// A map key from an object member's name: texts as they stand, numbers (and enumerations) parsed.
template <class K>
K KeyFromName(const std::string& name) {
    if constexpr (std::is_same_v<K, std::string>) {
        return name;
    } else if constexpr (std::is_same_v<K, rt::Nullable<std::string>>) {
        // A member name cannot be null, so the key holds a value here; a null key can arrive only
        // through the [key, value] form.
        return K(name);
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K> || std::is_floating_point_v<K>) {
        // With false as the last argument, bad text yields a discarded value instead of an
        // nlohmann exception. The number then passes the usual checks: for a uint8 key "7" gives
        // 7, while "300" is out of range.
        nlohmann::json number = nlohmann::json::parse(name, nullptr, false);
        if (number.is_discarded() || !number.is_number())
            throw SerializationException("JSON: map key is not a number: " + name);
        K key{};
        Reader<K>::Read(number, key);
        return key;
    } else {
        K key{};
        // Other key types see the name as a JSON text, so a Guid key is parsed just as a Guid
        // field is.
        Reader<K>::Read(nlohmann::json(name), key);
        return key;
    }
}

template <class M>
void ReadMap(const nlohmann::json& j, M& map) {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    M out;
    auto put = [&out](K key, V value) {
        // Different names can give the same key: for an int key "1" and "1.0" both become 1, and
        // the second is refused rather than overwriting or being dropped.
        if (out.find(key) != out.end()) throw SerializationException("JSON: repeated map key");
        if constexpr (requires { out.emplace(std::move(key), std::move(value)); }) {
            out.emplace(std::move(key), std::move(value));
        } else {
            out.Add(key, std::move(value));  // rt::Dictionary
        }
    };
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            V value{};
            Reader<V>::Read(it.value(), value);
            put(KeyFromName<K>(it.key()), std::move(value));
        }
    } else if (j.is_array()) {
        // An empty array is accepted as an empty map, just as an empty object is.
        for (const auto& pair : j) {
            if (!pair.is_array() || pair.size() != 2) Fail("a [key, value] pair", pair);
            K key{};
            V value{};
            Reader<K>::Read(pair[0], key);
            Reader<V>::Read(pair[1], value);
            put(std::move(key), std::move(value));
        }
    } else {
        Fail("a map", j);
    }
    map = std::move(out);
}

template <class K, class V, class H, class Q>
struct Reader<rt::Dictionary<K, V, H, Q>> {
    static void Read(const nlohmann::json& j, rt::Dictionary<K, V, H, Q>& v) { ReadMap(j, v); }
};
template <class K, class V, class C, class A>
struct Reader<std::map<K, V, C, A>> {
    static void Read(const nlohmann::json& j, std::map<K, V, C, A>& v) { ReadMap(j, v); }
};
template <class K, class V, class C>
struct Reader<rt::SortedMap<K, V, C>> {
    static void Read(const nlohmann::json& j, rt::SortedMap<K, V, C>& v) { ReadMap(j, v); }
};
template <class K, class V, class H, class Q, class A>
struct Reader<std::unordered_map<K, V, H, Q, A>> {
    static void Read(const nlohmann::json& j, std::unordered_map<K, V, H, Q, A>& v) { ReadMap(j, v); }
};
template <class K, class V, class H, class Q, class A, class S, class I>
struct Reader<tsl::ordered_map<K, V, H, Q, A, S, I>> {
    static void Read(const nlohmann::json& j, tsl::ordered_map<K, V, H, Q, A, S, I>& v) { ReadMap(j, v); }
};

template <class R, class F>
void ReadField(const nlohmann::json& j, R& record, const F& field) {
    // For a read-only field this compiles to nothing, so its value in the JSON is ignored like an
    // unknown member.
    if constexpr (!F::read_only) {
        auto it = j.find(field.name);
        if (it == j.end()) return;
        try {
            Reader<typename F::member_type>::Read(*it, record.*(field.member));
        } catch (const SerializationException& e) {
            // Each enclosing record puts its field name in front, so the message spells the path:
            // a text in the integer id of a record held in owner gives "owner: id: JSON: expected
            // an integer, found string". Container positions are not part of it.
            throw SerializationException(std::string(field.name) + ": " + e.what());
        }
    }
}

template <class R>
void ReadRecord(const nlohmann::json& j, R& record) {
    if (!j.is_object()) Fail("a record object", j);
    // The fold reads fields in the order of FoxFields, whatever their order in the JSON, and the
    // first failure skips the rest.
    std::apply([&](const auto&... f) { (ReadField(j, record, f), ...); }, R::FoxFields());
}

}  // namespace fox::shared::jsonread
