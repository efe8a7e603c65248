/*
 * Wraps OpenSSL's Ed25519 keys: reads them from hexadecimal text or generates them, signs with the
 * private half and verifies with the public one. Both classes hold the OpenSSL key through a
 * shared pointer, so copying a key object copies no key material. Bad text and failed OpenSSL
 * calls throw when a key is made or used to sign, whereas Verify reports every failure as false.
 */
#include "peers/link/PeerSigningKey.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace fox::peers::link {

namespace {

// Takes ownership of the key; the last copy of the pointer frees it with EVP_PKEY_free, as OpenSSL
// requires.
std::shared_ptr<EVP_PKEY> Hold(EVP_PKEY* key) {
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

// The value of one hexadecimal digit in either case ('b' gives 11), or -1 for any other character.
int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 32 bytes of a key's hexadecimal text; false (the text unnamed) when it is not one.
bool KeyBytes(std::string_view hex, std::array<std::uint8_t, 32>& out) {
    // The length check comes first because the loop reads up to index 63 without looking at the
    // size again.
    if (hex.size() != out.size() * 2) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = Digit(hex[2 * i]), low = Digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

}  // namespace

PeerVerifyKey PeerVerifyKey::FromHex(std::string_view hex) {
    std::array<std::uint8_t, 32> bytes{};
    if (!KeyBytes(hex, bytes)) throw std::invalid_argument("a public key is 64 hexadecimal digits");
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size());
    if (!key) throw std::invalid_argument("not an Ed25519 public key");
    return PeerVerifyKey(Hold(key));
}

bool PeerVerifyKey::Verify(std::span<const std::uint8_t> message,
                           std::span<const std::uint8_t> signature) const {
    // A key object that was moved from holds no key, and a signature of the wrong length cannot
    // match, so both end here.
    if (!key_ || signature.size() != PeerSigningKey::kSignatureBytes) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The digest argument stays null because Ed25519 does its own hashing and takes the whole
    // message in one call. OpenSSL may return 0 or a negative number on failure, hence the
    // comparison with 1.
    return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) ==
               1;
}

std::string PeerVerifyKey::Hex() const {
    std::array<std::uint8_t, kBytes> bytes{};
    // Goes in as the buffer's capacity and comes back as the number of bytes written, which is why
    // it is checked afterwards.
    std::size_t size = bytes.size();
    if (!key_ || EVP_PKEY_get_raw_public_key(key_.get(), bytes.data(), &size) != 1 || size != bytes.size())
        return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

PeerSigningKey PeerSigningKey::Generate() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
    // Has to start as null, so that keygen allocates the key itself.
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &key) != 1)
        throw std::runtime_error("cannot make an Ed25519 key");
    return PeerSigningKey(Hold(key));
}

PeerSigningKey PeerSigningKey::FromHex(std::string_view hex) {
    std::array<std::uint8_t, 32> bytes{};
    const bool read = KeyBytes(hex, bytes);
    EVP_PKEY* key =
        read ? EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()) : nullptr;
    // Wiped before the result is checked, so the raw private bytes leave the stack on the failing
    // path too, digits read before a bad one included.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    if (!key) throw std::invalid_argument("a private key is 64 hexadecimal digits");
    return PeerSigningKey(Hold(key));
}

// Builds a new key from the raw public bytes alone, so the returned object carries no private part
// even though both classes hold the same OpenSSL type.
PeerVerifyKey PeerSigningKey::Public() const {
    std::array<std::uint8_t, PeerVerifyKey::kBytes> bytes{};
    std::size_t size = bytes.size();
    if (EVP_PKEY_get_raw_public_key(key_.get(), bytes.data(), &size) != 1 || size != bytes.size())
        throw std::runtime_error("the key has no public half");
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size());
    if (!key) throw std::runtime_error("the key has no public half");
    return PeerVerifyKey(Hold(key));
}

rt::Bytes PeerSigningKey::Sign(std::span<const std::uint8_t> message) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    rt::Bytes signature(kSignatureBytes);
    std::size_t size = signature.size();
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &size, message.data(), message.size()) != 1 ||
        size != kSignatureBytes)
        throw std::runtime_error("cannot sign");
    return signature;
}

}  // namespace fox::peers::link
