#include "platform/codec/MessagePackReader.h"

#include <cstdio>
#include <string>

#include "platform/codec/MessagePackSerializationException.h"

namespace fox::platform {

namespace MessagePackCode {

const char* FormatName(std::uint8_t c) {
    if (c <= MaxFixInt) return "positive fixint";
    if (c <= MaxFixMap) return "fixmap";
    if (c <= MaxFixArray) return "fixarray";
    if (c <= MaxFixStr) return "fixstr";
    if (c >= MinNegativeFixInt) return "negative fixint";
    switch (c) {
        case Nil: return "nil";
        case NeverUsed: return "never used";
        case False:
        case True: return "boolean";
        case Bin8: return "bin 8";
        case Bin16: return "bin 16";
        case Bin32: return "bin 32";
        case Ext8: return "ext 8";
        case Ext16: return "ext 16";
        case Ext32: return "ext 32";
        case Float32: return "float 32";
        case Float64: return "float 64";
        case UInt8: return "uint 8";
        case UInt16: return "uint 16";
        case UInt32: return "uint 32";
        case UInt64: return "uint 64";
        case Int8: return "int 8";
        case Int16: return "int 16";
        case Int32: return "int 32";
        case Int64: return "int 64";
        case FixExt1: return "fixext 1";
        case FixExt2: return "fixext 2";
        case FixExt4: return "fixext 4";
        case FixExt8: return "fixext 8";
        case FixExt16: return "fixext 16";
        case Str8: return "str 8";
        case Str16: return "str 16";
        case Str32: return "str 32";
        case Array16: return "array 16";
        case Array32: return "array 32";
        case Map16: return "map 16";
        default: return "map 32";
    }
}

}  // namespace MessagePackCode

std::int64_t MessagePackReader::ReadSignedSlow(std::int64_t min, std::int64_t max) {
    std::uint8_t c = PeekCode();
    std::int64_t v;
    switch (c) {
        case MessagePackCode::UInt8: v = Take(2)[1]; break;
        case MessagePackCode::UInt16: v = Load16(Take(3) + 1); break;
        case MessagePackCode::UInt32: v = Load32(Take(5) + 1); break;
        case MessagePackCode::UInt64: {
            std::uint64_t u = Load64(Take(9) + 1);
            if (u > static_cast<std::uint64_t>(max)) {
                ThrowInvalid("Integer " + std::to_string(u) + " is out of range for the field");
            }
            return static_cast<std::int64_t>(u);
        }
        // MessagePack's int 8 is a signed byte. NOLINTNEXTLINE(bugprone-signed-char-misuse)
        case MessagePackCode::Int8: v = static_cast<std::int8_t>(Take(2)[1]); break;
        case MessagePackCode::Int16: v = static_cast<std::int16_t>(Load16(Take(3) + 1)); break;
        case MessagePackCode::Int32: v = static_cast<std::int32_t>(Load32(Take(5) + 1)); break;
        case MessagePackCode::Int64: v = static_cast<std::int64_t>(Load64(Take(9) + 1)); break;
        default: ThrowUnexpected("integer");
    }
    if (v < min || v > max) ThrowInvalid("Integer " + std::to_string(v) + " is out of range for the field");
    return v;
}

std::uint64_t MessagePackReader::ReadUnsignedSlow(std::uint64_t max) {
    std::uint8_t c = PeekCode();
    std::uint64_t u;
    std::int64_t s;
    switch (c) {
        case MessagePackCode::UInt8: u = Take(2)[1]; break;
        case MessagePackCode::UInt16: u = Load16(Take(3) + 1); break;
        case MessagePackCode::UInt32: u = Load32(Take(5) + 1); break;
        case MessagePackCode::UInt64: u = Load64(Take(9) + 1); break;
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): a signed byte
        case MessagePackCode::Int8: s = static_cast<std::int8_t>(Take(2)[1]); goto signed_form;
        case MessagePackCode::Int16: s = static_cast<std::int16_t>(Load16(Take(3) + 1)); goto signed_form;
        case MessagePackCode::Int32: s = static_cast<std::int32_t>(Load32(Take(5) + 1)); goto signed_form;
        case MessagePackCode::Int64: s = static_cast<std::int64_t>(Load64(Take(9) + 1)); goto signed_form;
        default:
            if (c >= MessagePackCode::MinNegativeFixInt) {
                // NOLINTNEXTLINE(bugprone-signed-char-misuse): a negative fixint
                s = static_cast<std::int8_t>(c);
                ++pos_;
                goto signed_form;
            }
            ThrowUnexpected("integer");
    }
    if (u > max) ThrowInvalid("Integer " + std::to_string(u) + " is out of range for the field");
    return u;
signed_form:
    if (s < 0) ThrowInvalid("Integer " + std::to_string(s) + " is out of range for the field");
    u = static_cast<std::uint64_t>(s);
    if (u > max) ThrowInvalid("Integer " + std::to_string(u) + " is out of range for the field");
    return u;
}

double MessagePackReader::ReadDoubleSlow(bool as_single) {
    std::uint8_t c = PeekCode();
    if (c == MessagePackCode::Float32) {
        float f;
        std::uint32_t bits = Load32(Take(5) + 1);
        std::memcpy(&f, &bits, 4);
        return f;
    }
    if (c == MessagePackCode::Float64) {
        double d;
        std::uint64_t bits = Load64(Take(9) + 1);
        std::memcpy(&d, &bits, 8);
        return d;
    }
    if (c <= MessagePackCode::MaxFixInt || c >= MessagePackCode::MinNegativeFixInt ||
        c == MessagePackCode::Int8 || c == MessagePackCode::Int16 || c == MessagePackCode::Int32 ||
        c == MessagePackCode::Int64) {
        return static_cast<double>(ReadInteger<std::int64_t>());
    }
    if (c >= MessagePackCode::UInt8 && c <= MessagePackCode::UInt64) {
        return static_cast<double>(ReadInteger<std::uint64_t>());
    }
    ThrowUnexpected(as_single ? "float" : "double");
}

size_t MessagePackReader::ReadStringLengthSlow() {
    std::uint8_t c = PeekCode();
    switch (c) {
        case MessagePackCode::Str8: return Take(2)[1];
        case MessagePackCode::Str16: return Load16(Take(3) + 1);
        case MessagePackCode::Str32: return Load32(Take(5) + 1);
        default: ThrowUnexpected("string");
    }
}

size_t MessagePackReader::ReadBinaryLength() {
    std::uint8_t c = PeekCode();
    switch (c) {
        case MessagePackCode::Bin8: return Take(2)[1];
        case MessagePackCode::Bin16: return Load16(Take(3) + 1);
        case MessagePackCode::Bin32: return Load32(Take(5) + 1);
        default: ThrowUnexpected("binary");
    }
}

std::uint32_t MessagePackReader::ReadLongHeader(std::uint8_t code16, std::uint8_t code32, const char* what,
                                                size_t min_bytes_each) {
    std::uint8_t c = PeekCode();
    std::uint32_t n;
    if (c == code16) {
        n = Load16(Take(3) + 1);
    } else if (c == code32) {
        n = Load32(Take(5) + 1);
    } else {
        ThrowUnexpected(what);
    }
    if (static_cast<std::uint64_t>(n) * min_bytes_each > Remaining()) ThrowCountTooLarge(n);
    return n;
}

std::uint32_t MessagePackReader::ReadArrayHeaderUnchecked() {
    std::uint8_t c = PeekCode();
    if (c >= MessagePackCode::MinFixArray && c <= MessagePackCode::MaxFixArray) {
        ++pos_;
        return c & 0x0fu;
    }
    if (c == MessagePackCode::Array16) return Load16(Take(3) + 1);
    if (c == MessagePackCode::Array32) return Load32(Take(5) + 1);
    ThrowUnexpected("array");
}

ExtensionHeader MessagePackReader::ReadExtensionHeader() {
    std::uint8_t c = PeekCode();
    ExtensionHeader h;
    const std::uint8_t* p;
    switch (c) {
        case MessagePackCode::FixExt1:
            p = Take(2);
            h.length = 1;
            h.type = static_cast<std::int8_t>(p[1]);
            break;
        case MessagePackCode::FixExt2:
            p = Take(2);
            h.length = 2;
            h.type = static_cast<std::int8_t>(p[1]);
            break;
        case MessagePackCode::FixExt4:
            p = Take(2);
            h.length = 4;
            h.type = static_cast<std::int8_t>(p[1]);
            break;
        case MessagePackCode::FixExt8:
            p = Take(2);
            h.length = 8;
            h.type = static_cast<std::int8_t>(p[1]);
            break;
        case MessagePackCode::FixExt16:
            p = Take(2);
            h.length = 16;
            h.type = static_cast<std::int8_t>(p[1]);
            break;
        case MessagePackCode::Ext8:
            p = Take(3);
            h.length = p[1];
            h.type = static_cast<std::int8_t>(p[2]);
            break;
        case MessagePackCode::Ext16:
            p = Take(4);
            h.length = Load16(p + 1);
            h.type = static_cast<std::int8_t>(p[3]);
            break;
        case MessagePackCode::Ext32:
            p = Take(6);
            h.length = Load32(p + 1);
            h.type = static_cast<std::int8_t>(p[5]);
            break;
        default: ThrowUnexpected("extension");
    }
    if (h.length > Remaining()) ThrowEnd(h.length);
    return h;
}

void MessagePackReader::Skip() {
    std::uint8_t c = PeekCode();
    if (c <= MessagePackCode::MaxFixInt || c >= MessagePackCode::MinNegativeFixInt) {
        ++pos_;
        return;
    }
    if (c <= MessagePackCode::MaxFixMap || c == MessagePackCode::Map16 || c == MessagePackCode::Map32) {
        std::uint32_t n = ReadMapHeader();
        EnterNested();
        for (std::uint32_t i = 0; i < n; ++i) {
            Skip();
            Skip();
        }
        LeaveNested();
        return;
    }
    if (c <= MessagePackCode::MaxFixArray || c == MessagePackCode::Array16 || c == MessagePackCode::Array32) {
        std::uint32_t n = ReadArrayHeader();
        EnterNested();
        for (std::uint32_t i = 0; i < n; ++i) Skip();
        LeaveNested();
        return;
    }
    if (c <= MessagePackCode::MaxFixStr) {
        ReadStringView();
        return;
    }
    switch (c) {
        case MessagePackCode::Nil:
        case MessagePackCode::False:
        case MessagePackCode::True: ++pos_; return;
        case MessagePackCode::Bin8:
        case MessagePackCode::Bin16:
        case MessagePackCode::Bin32: ReadBinary(); return;
        case MessagePackCode::Str8:
        case MessagePackCode::Str16:
        case MessagePackCode::Str32: ReadStringView(); return;
        case MessagePackCode::Float32: Take(5); return;
        case MessagePackCode::Float64: Take(9); return;
        case MessagePackCode::UInt8:
        case MessagePackCode::Int8: Take(2); return;
        case MessagePackCode::UInt16:
        case MessagePackCode::Int16: Take(3); return;
        case MessagePackCode::UInt32:
        case MessagePackCode::Int32: Take(5); return;
        case MessagePackCode::UInt64:
        case MessagePackCode::Int64: Take(9); return;
        case MessagePackCode::FixExt1:
        case MessagePackCode::FixExt2:
        case MessagePackCode::FixExt4:
        case MessagePackCode::FixExt8:
        case MessagePackCode::FixExt16:
        case MessagePackCode::Ext8:
        case MessagePackCode::Ext16:
        case MessagePackCode::Ext32: {
            ExtensionHeader h = ReadExtensionHeader();
            Take(h.length);
            return;
        }
        default: ThrowUnexpected("a MessagePack value");  // 0xc1 is never valid
    }
}

void MessagePackReader::ThrowUnexpected(const char* expected) const {
    if (pos_ == end_) ThrowEnd(1);
    char code[8];
    std::snprintf(code, sizeof code, "0x%02x", *pos_);
    throw MessagePackSerializationException(
        std::string("Unexpected msgpack code ") + code + " (" + MessagePackCode::FormatName(*pos_) +
        ") encountered where " + expected + " was expected, at offset " + std::to_string(Consumed()));
}

void MessagePackReader::ThrowInvalid(const std::string& message) const {
    throw MessagePackSerializationException(message + ", at offset " + std::to_string(Consumed()));
}

void MessagePackReader::ThrowEnd(size_t needed) const {
    throw MessagePackSerializationException("Unexpected end of MessagePack data at offset " +
                                            std::to_string(Consumed()) + ": " + std::to_string(needed) +
                                            " bytes needed, " + std::to_string(Remaining()) + " left");
}

void MessagePackReader::ThrowCountTooLarge(std::uint64_t count) const {
    throw MessagePackSerializationException("Announced element count " + std::to_string(count) +
                                            " exceeds the remaining " + std::to_string(Remaining()) +
                                            " bytes, at offset " + std::to_string(Consumed()));
}

void MessagePackReader::ThrowOverBudget(size_t bytes) const {
    throw MessagePackSerializationException(
        "MessagePack data decodes into more than its memory budget of " + std::to_string(budget_) +
        " bytes (" + std::to_string(BudgetSpent()) + " spent, " + std::to_string(bytes) +
        " more needed), at offset " + std::to_string(Consumed()));
}

void MessagePackReader::ThrowTooDeep() const {
    throw MessagePackSerializationException("MessagePack data is nested deeper than " +
                                            std::to_string(max_depth_) + " levels, at offset " +
                                            std::to_string(Consumed()));
}

}  // namespace fox::platform
