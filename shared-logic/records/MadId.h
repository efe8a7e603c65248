#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codec/Formatter.h"
#include "runtime/Object.h"

namespace fox::S {

enum class MadIdMode : std::int32_t { Default = 0, Mixed = 1 };

// A short identifier shown to people: a number below 36^6 as six base-36 characters with a hyphen
// after the third ("0A3-ZK9"). Identifiers compare by number; the text is computed once and cached.
// In the Mixed mode each position's digit is shifted by an offset that the back-end shares.
struct MadId {
    FOX_STRUCT(MadId, "S.MadId")
public:
    using Offsets = std::array<std::uint8_t, 6>;

    static constexpr std::uint32_t kRadix = 36;
    static constexpr int MaxDigits = 6;
    static constexpr std::uint32_t kMaxValue = 2176782335u;

    static const MadId MaxValue;
    static const MadId MinValue;
    static const MadId Zero;

    MadId() = default;
    explicit MadId(std::uint32_t data) : _data(data) {}
    // rt::FormatException "Unsupported format" or "Unsupported symbol at {0} in : '{1}'".
    explicit MadId(std::string_view text);

    static bool TryParse(const char* text, MadId& id);
    static bool TryParse(std::string_view text, MadId& id);

    // std::out_of_range for a number above kMaxValue.
    const std::string& ToString() const;
    explicit operator std::uint32_t() const { return _data; }
    explicit operator std::string() const { return ToString(); }
    std::uint32_t Data() const { return _data; }

    bool operator==(const MadId& other) const { return _data == other._data; }
    bool Equals(const MadId& other) const { return _data == other._data; }
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(_data); }

    static MadIdMode Mode();
    static void SetMode(MadIdMode mode);
    // The Mixed mode's per-position offsets (each below 36), the same as the back-end's.
    static const Offsets& MixedOffsets();
    static void SetMixedOffsets(const Offsets& offsets);

private:
    std::uint32_t _data = 0;
    mutable std::string _stringValue;
};

}  // namespace fox::S

namespace fox::platform {

// The number, as the shortest unsigned integer; nil is refused.
template <>
struct Formatter<S::MadId> {
    static void Write(MessagePackWriter& w, const S::MadId& value) { w.WriteUInt32(value.Data()); }
    static void Read(MessagePackReader& r, S::MadId& value) { value = S::MadId(r.ReadUInt32()); }
    static void Json(JsonWriter& j, const S::MadId& value) { j.UInt(value.Data()); }
};

}  // namespace fox::platform
