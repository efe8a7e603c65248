/*
 * Signs and checks byte blocks and strings with MD5 over the data and a shared key. Bytes carry a
 * 16-byte signature in front; strings carry a colon and 32 hexadecimal digits behind. The key sits
 * in one slot under a mutex, and each signing or checking call takes the key in force at that
 * moment, so data signed before a key change no longer matches after it. Configure or SetAuthKey
 * therefore belongs before the first signing.
 */
#include "backend/signing/MessageCoder.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "backend/signing/Md5.h"

namespace fox::backend {
namespace {

constexpr size_t kKeyDigits = 32;
constexpr size_t kStringSignatureLength = 32;

// The same key in two forms: binary signatures use the bytes, string signatures use the digits as
// text.
struct Key {
    std::string hex;
    std::array<std::uint8_t, 16> bytes{};
};

// Gives 0 to 15 for a digit of either case and -1 for any other character, which callers use as
// the validity test.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsKeyText(std::string_view hex) {
    if (hex.size() != kKeyDigits) return false;
    for (char c : hex) {
        if (HexValue(c) < 0) return false;
    }
    return true;
}

// The text must be 32 hexadecimal digits: they become exactly the 16 bytes the array holds, and a
// longer key would make the copy run past its end.
std::shared_ptr<const Key> MakeKey(std::string_view hex) {
    auto key = std::make_shared<Key>();
    key->hex = std::string(hex);
    auto bytes = MessageCoder::ConvertHexStringToByteArray(hex);
    std::copy(bytes.begin(), bytes.end(), key->bytes.begin());
    return key;
}

// Signing may run on worker threads (replays, storage) while start-up puts the configured key in force.
struct KeySlot {
    std::mutex mutex;
    std::shared_ptr<const Key> key = MakeKey(MessageCoder::DefaultAuthKey);
};

KeySlot& Slot() {
    // Built on first use, with the default key in it, so signing works before anything is
    // configured. The language makes this initialisation happen once even when threads race for
    // it.
    static KeySlot slot;
    return slot;
}

// Returns a shared pointer to an immutable key, so the lock covers just the pointer copy and a
// caller keeps its key intact while another thread replaces it.
std::shared_ptr<const Key> CurrentKey() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.key;
}

void PutKey(std::shared_ptr<const Key> key) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.key = std::move(key);
}

// Hashes the key bytes followed by the data; the string form below puts its key last.
std::array<std::uint8_t, 16> BinarySignature(const Key& key, std::span<const std::uint8_t> data) {
    rt::Bytes keyed(key.bytes.size() + data.size());
    std::copy(key.bytes.begin(), key.bytes.end(), keyed.begin());
    std::copy(data.begin(), data.end(), keyed.begin() + static_cast<std::ptrdiff_t>(key.bytes.size()));
    return Md5::MD5byteArray(keyed);
}

std::string StringSignature(const Key& key, std::string_view text) {
    std::string keyed;
    keyed.reserve(text.size() + key.hex.size());
    // The digits go in as they were configured. Two keys differing only in letter case thus give
    // equal binary signatures but different string signatures.
    keyed.append(text).append(key.hex);
    return Md5::MD5string(keyed);
}

enum class Check { Valid, TooShort, NoSeparator, Malformed, Mismatch };

Check CheckBody(std::span<const std::uint8_t> signed_data) {
    // Exactly 16 bytes pass this test and are checked as a signature over empty data; fewer would
    // put the subspan out of range.
    if (signed_data.size() < static_cast<size_t>(MessageCoder::SignatureLength)) return Check::TooShort;
    auto data = signed_data.subspan(MessageCoder::SignatureLength);
    auto expected = BinarySignature(*CurrentKey(), data);
    // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not
    // tell how much of a signature matched.
    return CRYPTO_memcmp(expected.data(), signed_data.data(), expected.size()) == 0 ? Check::Valid
                                                                                    : Check::Mismatch;
}

Check CheckText(std::string_view signed_text, std::string& unsigned_text) {
    // The last colon is the separator, because the signature's digits hold none while the text
    // may: "a:b" is signed as "a:b:" plus 32 digits and is cut back to "a:b".
    auto colon = signed_text.rfind(':');
    if (colon == std::string_view::npos) {
        unsigned_text.clear();
        return Check::NoSeparator;
    }
    // Filled in before the signature is compared, so the caller gets the text even when the check
    // fails; only Valid vouches for it.
    unsigned_text.assign(signed_text.substr(0, colon));
    auto given = signed_text.substr(colon + 1);
    // Only the length is compared in the open: every valid signature has it.
    if (given.size() != kStringSignatureLength) return Check::Malformed;
    auto expected = StringSignature(*CurrentKey(), unsigned_text);
    return CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0 ? Check::Valid
                                                                              : Check::Mismatch;
}

}  // namespace

std::string MessageCoder::AuthKey() {
    return CurrentKey()->hex;
}

void MessageCoder::SetAuthKey(std::string_view hex) {
    if (!IsKeyText(hex)) throw std::invalid_argument("The signing key must be 32 hexadecimal digits");
    PutKey(MakeKey(hex));
}

// The environment variable wins over the configuration, and the default comes last. A value that
// is set but malformed throws instead of falling through to the next source, and the key in force
// stays as it was; an empty value counts as not set.
MessageCoder::KeySource MessageCoder::Configure(const rt::Nullable<std::string>& configured) {
    const char* env = std::getenv(AuthKeyVariable);
    if (env != nullptr && *env != '\0') {
        if (!IsKeyText(env)) {
            throw std::invalid_argument(std::string("The signing key in ") + AuthKeyVariable +
                                        " must be 32 hexadecimal digits");
        }
        PutKey(MakeKey(env));
        return KeySource::Environment;
    }
    if (configured.HasValue() && !configured->empty()) {
        if (!IsKeyText(*configured)) {
            throw std::invalid_argument("The signing key of the configuration must be 32 hexadecimal digits");
        }
        PutKey(MakeKey(*configured));
        return KeySource::Configuration;
    }
    PutKey(MakeKey(DefaultAuthKey));
    return KeySource::Default;
}

// The signature goes first and the data follows unchanged, so 10 bytes of data become 26.
rt::Bytes MessageCoder::AddSignature(std::span<const std::uint8_t> data) {
    auto signature = BinarySignature(*CurrentKey(), data);
    rt::Bytes signed_data(SignatureLength + data.size());
    std::copy(signature.begin(), signature.end(), signed_data.begin());
    std::copy(data.begin(), data.end(), signed_data.begin() + SignatureLength);
    return signed_data;
}

bool MessageCoder::CheckSignature(std::span<const std::uint8_t> signed_data) {
    return CheckBody(signed_data) == Check::Valid;
}

// Strips the signature without checking it. Input of 16 bytes or fewer gives an empty result, so a
// short block looks the same as one with no data; OpenSigned tells them apart.
rt::Bytes MessageCoder::GetData(std::span<const std::uint8_t> signed_data) {
    if (signed_data.size() <= static_cast<size_t>(SignatureLength)) return {};
    return rt::Bytes(signed_data.begin() + SignatureLength, signed_data.end());
}

rt::Bytes MessageCoder::OpenSigned(std::span<const std::uint8_t> signed_data) {
    switch (CheckBody(signed_data)) {
        case Check::Valid: return rt::Bytes(signed_data.begin() + SignatureLength, signed_data.end());
        case Check::TooShort:
            throw SignatureException("Signed data of " + std::to_string(signed_data.size()) +
                                     " bytes is shorter than its 16-byte signature");
        default: throw SignatureException("Signed data does not match its signature");
    }
}

rt::Nullable<std::string> MessageCoder::SignString(const rt::Nullable<std::string>& text) {
    // Null stays null, while an empty string is signed like any other and becomes ":" plus 32
    // digits.
    if (text.IsNull()) return nullptr;
    return *text + ":" + StringSignature(*CurrentKey(), *text);
}

bool MessageCoder::CheckStringSignature(std::string_view signed_text, std::string& unsigned_text) {
    return CheckText(signed_text, unsigned_text) == Check::Valid;
}

// Returns the text only when its signature matches; each kind of failure throws, so a caller
// cannot overlook it as it could a false result.
std::string MessageCoder::OpenSignedString(std::string_view signed_text) {
    std::string unsigned_text;
    switch (CheckText(signed_text, unsigned_text)) {
        case Check::Valid: return unsigned_text;
        case Check::NoSeparator: throw SignatureException("Signed text has no ':' before its signature");
        case Check::Malformed:
            throw SignatureException("Signed text ends in a signature that is not 32 characters long");
        default: throw SignatureException("Signed text does not match its signature");
    }
}

rt::Bytes MessageCoder::ConvertHexStringToByteArray(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        throw std::invalid_argument("The binary key cannot have an odd number of digits: " +
                                    std::string(hex));
    }
    rt::Bytes bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        int high = HexValue(hex[2 * i]);
        int low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            throw std::invalid_argument("The binary key holds a character that is no hexadecimal digit");
        }
        // Two digits make one byte, the high one first: "1f" gives 1 * 16 + 15 = 31.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

}  // namespace fox::backend
