/*
 * Converts matchmaker records to and from JSON text. For reading, it adds a case to the shared
 * reader for records built through a constructor: arguments are gathered by name, the object is
 * made, then its members are read. For writing, ToText starts with an empty string and Write picks
 * a Writer by the value's type; containers, optional values and records call Write again for what
 * they hold. All writers append to the same string, so nested values need no text of their own,
 * dictionary number keys excepted.
 */
#pragma once

// The matchmaker's JSON: records as objects of their declared member names, written straight to text
// (no indentation), read back with the records' shared JSON reader. Enumerations are integers, byte
// arrays Base64, GUIDs their "D" text, date-times "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", time spans
// [-][d.]hh:mm:ss[.fffffff]. A record built through its constructor declares FoxConstructor(): its
// parameters by name, matched to the document's keys without regard to case.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/DateTime.h"
#include "runtime/Dictionary.h"
#include "runtime/Guid.h"
#include "runtime/Hashes.h"
#include "runtime/Json.h"
#include "runtime/Nullable.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/serialization/JsonRecordReader.h"

namespace fox::matchnet::matchmaker {

// One constructor parameter: its name and the type it is read as.
template <class T>
struct CtorParam {
    using type = T;
    const char* name;
};

// Separates records that need constructor arguments from the rest; a record without
// FoxConstructor() doesn't match the reader below.
template <class R>
concept ConstructedRecord = platform::codec::DeclaredRecord<R> && requires {
    R::FoxConstructor();
};

}  // namespace fox::matchnet::matchmaker

namespace fox::shared::jsonread {

// Records without a parameterless constructor: the constructor first, then the remaining members.
template <class R>
requires fox::matchnet::matchmaker::ConstructedRecord<R>
struct Reader<std::shared_ptr<R>> {
    static const nlohmann::json* FindIgnoringCase(const nlohmann::json& j, std::string_view name) {
        // A linear search that returns the first key equal but for case, so a parameter "matchId"
        // finds "MatchId". The pointer refers into the document and is valid only as long as that
        // is.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < key.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(key[i])) ==
                       std::tolower(static_cast<unsigned char>(name[i]));
            if (same) return &it.value();
        }
        return nullptr;
    }

    static void Read(const nlohmann::json& j, std::shared_ptr<R>& v) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_object()) Fail("a record object", j);
        auto args = std::apply(
            [&](const auto&... p) {
                return std::make_tuple([&]<class P>(const P& param) {
                    // A parameter with no key in the document keeps this value-initialized
                    // default: 0, false, empty or null. Absence isn't an error here.
                    typename P::type value{};
                    if (const nlohmann::json* found = FindIgnoringCase(j, param.name)) {
                        try {
                            Reader<typename P::type>::Read(*found, value);
                        } catch (const SerializationException& e) {
                            // Puts the parameter's name in front, so a failure inside nested
                            // records reads as a path, from the outer name to the inner.
                            throw SerializationException(std::string(param.name) + ": " + e.what());
                        }
                    }
                    return value;
                }(p)...);
            },
            R::FoxConstructor());
        // Each argument is used once, so it is moved, which spares copies of strings and lists.
        v = std::apply([](auto&&... a) { return std::make_shared<R>(std::move(a)...); }, std::move(args));
        ReadRecord(j, *v);
    }
};

}  // namespace fox::shared::jsonread

namespace fox::matchnet::matchmaker::json {

// Left undefined on purpose of the dispatch: a type without a specialization fails to compile. The
// second parameter is there for the enable_if conditions below.
template <class T, class = void>
struct Writer;

// The single entry point for a value of whatever type. Writers call it as json::Write, because
// inside them the plain name means their own static member.
template <class T>
void Write(std::string& out, const T& value) {
    Writer<T>::Write(out, value);
}

inline void WriteString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += hex[u >> 4];
                    out += hex[u & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <>
struct Writer<bool> {
    static void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
};

template <class T>
struct Writer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(std::string& out, T v) {
        // The longest 64-bit number takes 20 characters, sign included, so the conversion can't
        // run out of room and its error code needs no check.
        char buf[24];
        auto r = std::to_chars(
            buf, buf + sizeof buf,
            static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(v));
        out.append(buf, r.ptr);
    }
};

template <class T>
struct Writer<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(std::string& out, T v) {
        // JSON has no infinity or NaN, so both are written as null.
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char buf[32];
        // Gives the shortest text that reads back as the same value of type T: 0.1f is written as
        // 0.1 and 1.0 as 1. Widening a float to double first would bring out extra digits.
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
};

template <class E>
struct Writer<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Write(std::string& out, E v) { json::Write(out, static_cast<std::underlying_type_t<E>>(v)); }
};

template <>
struct Writer<std::string> {
    static void Write(std::string& out, const std::string& v) { WriteString(out, v); }
};

template <>
struct Writer<rt::Bytes> {
    static void Write(std::string& out, const rt::Bytes& v) {
        // Base64 contains nothing that JSON must escape, so the quotes are added directly and
        // WriteString isn't needed.
        out += '"';
        out += rt::Base64Encode(std::span<const std::uint8_t>(v));
        out += '"';
    }
};

template <>
struct Writer<rt::Guid> {
    static void Write(std::string& out, const rt::Guid& v) {
        char text[36];
        v.FormatTo(text);
        out += '"';
        // The text is 32 hex digits and 4 hyphens with no terminator relied on, hence the explicit
        // length.
        out.append(text, sizeof text);
        out += '"';
    }
};

template <>
struct Writer<rt::DateTime> {
    // Fills from the right and pads with zeros: 7 at width 2 gives "07". Digits beyond the width
    // are dropped, the value must not be negative, and the width can't exceed the buffer's 8.
    static void Digits(std::string& out, int value, int width) {
        char buf[8];
        for (int i = width - 1; i >= 0; --i, value /= 10) buf[i] = static_cast<char>('0' + value % 10);
        out.append(buf, static_cast<std::size_t>(width));
    }
    // The pattern's fields written directly; a local time's offset comes from the runtime's formatter.
    static void Write(std::string& out, const rt::DateTime& v) {
        if (v.Kind() == rt::DateTimeKind::Local) {
            WriteString(out, v.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"));
            return;
        }
        out += '"';
        Digits(out, v.Year(), 4);
        out += '-';
        Digits(out, v.Month(), 2);
        out += '-';
        Digits(out, v.Day(), 2);
        out += 'T';
        Digits(out, v.Hour(), 2);
        out += ':';
        Digits(out, v.Minute(), 2);
        out += ':';
        Digits(out, v.Second(), 2);
        int fraction = static_cast<int>(v.Ticks() % 10000000);
        // A whole second has no fraction part at all. The test also guards the loop below, which
        // would never end on 0.
        if (fraction != 0) {
            int width = 7;
            // Drops trailing zeros and narrows the width with them, so that leading zeros survive.
            // 2500000 ticks become 25 at width 2, ".25"; 50000 ticks become 5 at width 3, ".005".
            while (fraction % 10 == 0) {
                fraction /= 10;
                --width;
            }
            out += '.';
            Digits(out, fraction, width);
        }
        // A time of unspecified kind gets no suffix, which tells it apart from UTC.
        if (v.Kind() == rt::DateTimeKind::Utc) out += 'Z';
        out += '"';
    }
};

template <>
struct Writer<rt::TimeSpan> {
    static void Write(std::string& out, const rt::TimeSpan& v) { WriteString(out, v.ToString()); }
};

// A value that may be absent: null, or the value.
template <class Held>
void WriteHeld(std::string& out, bool present, const Held& held) {
    if (present) {
        json::Write(out, *held);
    } else {
        out += "null";
    }
}

template <class T>
struct Writer<std::optional<T>> {
    static void Write(std::string& out, const std::optional<T>& v) { WriteHeld(out, v.has_value(), v); }
};

template <class T>
struct Writer<rt::Nullable<T>> {
    static void Write(std::string& out, const rt::Nullable<T>& v) { WriteHeld(out, v.HasValue(), v); }
};

template <class T>
struct Writer<std::shared_ptr<T>> {
    static void Write(std::string& out, const std::shared_ptr<T>& v) { WriteHeld(out, v != nullptr, v); }
};

// Byte vectors are excluded, as byte arrays are written as Base64 text and not as a list of
// numbers.
template <class E>
struct Writer<std::vector<E>, std::enable_if_t<!std::is_same_v<E, std::uint8_t>>> {
    static void Write(std::string& out, const std::vector<E>& v) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            json::Write(out, v[i]);
        }
        out += ']';
    }
};

// A dictionary is an object in its insertion order; number keys are written as their text.
template <class K, class V, class H, class Q>
struct Writer<rt::Dictionary<K, V, H, Q>> {
    static void Write(std::string& out, const rt::Dictionary<K, V, H, Q>& v) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_same_v<K, std::string>) {
                WriteString(out, key);
            } else {
                static_assert(std::is_integral_v<K>, "a dictionary key is a text or a whole number");
                // JSON member names must be strings, so a number is first written to a text of its
                // own and then quoted: key 5 with value true gives {"5":true}.
                std::string text;
                json::Write(text, key);
                WriteString(out, text);
            }
            out += ':';
            json::Write(out, value);
        }
        out += '}';
    }
};

template <class R>
struct Writer<R, std::enable_if_t<platform::codec::DeclaredRecord<R>>> {
    static void Write(std::string& out, const R& record) {
        out += '{';
        bool first = true;
        // The fold runs from left to right, so members come out in the order FoxFields() lists
        // them, and `first` leaves out the comma before the first. An empty optional member is
        // still written, as null.
        std::apply(
            [&](const auto&... f) {
                ((out += first ? "" : ",", first = false, WriteString(out, f.name), out += ':',
                  json::Write(out, record.*(f.member))),
                 ...);
            },
            R::FoxFields());
        out += '}';
    }
};

template <class T>
std::string ToText(const T& value) {
    std::string out;
    // Room for a small message without regrowth; longer text simply grows the string.
    out.reserve(256);
    Write(out, value);
    return out;
}

}  // namespace fox::matchnet::matchmaker::json
