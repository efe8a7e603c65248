#pragma once

#include <cstdint>

namespace fox::platform::MessagePackCode {

inline constexpr std::uint8_t MaxFixInt = 0x7f;
inline constexpr std::uint8_t MinFixMap = 0x80;
inline constexpr std::uint8_t MaxFixMap = 0x8f;
inline constexpr std::uint8_t MinFixArray = 0x90;
inline constexpr std::uint8_t MaxFixArray = 0x9f;
inline constexpr std::uint8_t MinFixStr = 0xa0;
inline constexpr std::uint8_t MaxFixStr = 0xbf;
inline constexpr std::uint8_t Nil = 0xc0;
inline constexpr std::uint8_t NeverUsed = 0xc1;
inline constexpr std::uint8_t False = 0xc2;
inline constexpr std::uint8_t True = 0xc3;
inline constexpr std::uint8_t Bin8 = 0xc4;
inline constexpr std::uint8_t Bin16 = 0xc5;
inline constexpr std::uint8_t Bin32 = 0xc6;
inline constexpr std::uint8_t Ext8 = 0xc7;
inline constexpr std::uint8_t Ext16 = 0xc8;
inline constexpr std::uint8_t Ext32 = 0xc9;
inline constexpr std::uint8_t Float32 = 0xca;
inline constexpr std::uint8_t Float64 = 0xcb;
inline constexpr std::uint8_t UInt8 = 0xcc;
inline constexpr std::uint8_t UInt16 = 0xcd;
inline constexpr std::uint8_t UInt32 = 0xce;
inline constexpr std::uint8_t UInt64 = 0xcf;
inline constexpr std::uint8_t Int8 = 0xd0;
inline constexpr std::uint8_t Int16 = 0xd1;
inline constexpr std::uint8_t Int32 = 0xd2;
inline constexpr std::uint8_t Int64 = 0xd3;
inline constexpr std::uint8_t FixExt1 = 0xd4;
inline constexpr std::uint8_t FixExt2 = 0xd5;
inline constexpr std::uint8_t FixExt4 = 0xd6;
inline constexpr std::uint8_t FixExt8 = 0xd7;
inline constexpr std::uint8_t FixExt16 = 0xd8;
inline constexpr std::uint8_t Str8 = 0xd9;
inline constexpr std::uint8_t Str16 = 0xda;
inline constexpr std::uint8_t Str32 = 0xdb;
inline constexpr std::uint8_t Array16 = 0xdc;
inline constexpr std::uint8_t Array32 = 0xdd;
inline constexpr std::uint8_t Map16 = 0xde;
inline constexpr std::uint8_t Map32 = 0xdf;
inline constexpr std::uint8_t MinNegativeFixInt = 0xe0;

// Extension type of the timestamp (DateTime) and of the LZ4-compressed whole message.
inline constexpr std::int8_t TimestampExtension = -1;
inline constexpr std::int8_t Lz4BlockExtension = 99;

// A readable name of the format a leading byte starts, for error texts.
const char* FormatName(std::uint8_t code);

}  // namespace fox::platform::MessagePackCode
