#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/Nullable.h"

namespace fox::backend {

// A signed body or stored string that is malformed or does not match its signature. The message says
// which; it never carries the key or the expected signature.
class SignatureException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Signs request bodies and stored values with the key shared with the back-end: a binary signature is
// the MD5 of the 16 key bytes followed by the data, put before the data; a string signature is the MD5
// text of the text's UTF-8 bytes followed by the key's hexadecimal text, put after a ':'.
//
// The key is a deployment setting, not part of the code's logic: the environment variable
// FOXGLOVE_AUTH_KEY wins over the configuration asset's value, which wins over the built-in default.
// It is never logged or shown in an error.
class MessageCoder {
public:
    static constexpr int SignatureLength = 16;
    static constexpr const char* AuthKeyVariable = "FOXGLOVE_AUTH_KEY";
    // What a client holds when nothing else is configured; the development back-end holds the same.
    static constexpr std::string_view DefaultAuthKey = "4ec25cc3cd47cb8b75ba96bd64642b4e";

    // The key in force, as 32 hexadecimal digits.
    static std::string AuthKey();
    // Throws std::invalid_argument unless the text is 32 hexadecimal digits.
    static void SetAuthKey(std::string_view hex);

    enum class KeySource { Default, Configuration, Environment };
    // Puts in force the environment's key, else `configured` (the configuration asset's value, null or
    // empty when it has none), else the default; throws std::invalid_argument, naming the source but
    // not the value, when the chosen one is malformed.
    static KeySource Configure(const rt::Nullable<std::string>& configured);

    // The 16 signature bytes followed by the data.
    static rt::Bytes AddSignature(std::span<const std::uint8_t> data);
    // False for input shorter than a signature or a signature that does not match (compared in
    // constant time); never throws.
    static bool CheckSignature(std::span<const std::uint8_t> signed_data);
    // The bytes after the signature, unchecked; empty for input of 16 bytes or fewer.
    static rt::Bytes GetData(std::span<const std::uint8_t> signed_data);
    // The data of a signed body whose signature matches; throws SignatureException otherwise.
    static rt::Bytes OpenSigned(std::span<const std::uint8_t> signed_data);

    // text + ":" + its string signature; null stays null.
    static rt::Nullable<std::string> SignString(const rt::Nullable<std::string>& text);
    // Splits at the last ':': `unsigned_text` is what precedes it (empty when there is none), and the
    // result tells whether what follows is the text's signature. Never throws.
    static bool CheckStringSignature(std::string_view signed_text, std::string& unsigned_text);
    // The text of a signed string whose signature matches; throws SignatureException otherwise.
    static std::string OpenSignedString(std::string_view signed_text);

    // Two hexadecimal digits (either case) per byte; throws std::invalid_argument on an odd length or a
    // character that is no hexadecimal digit.
    static rt::Bytes ConvertHexStringToByteArray(std::string_view hex);
};

}  // namespace fox::backend
