#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Nullable.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace fox::peers::link {

// The public half of the peers' key: the back-end checks with it that a request comes from the match
// host. It is no secret, but it decides who may post match reports, so it comes from the embedding
// process or a setting, never from the request.
class PeerVerifyKey {
public:
    static constexpr std::size_t kBytes = 32;

    // From 64 hexadecimal digits (the raw Ed25519 public key); std::invalid_argument otherwise.
    static PeerVerifyKey FromHex(std::string_view hex);

    // Whether `signature` is this key's Ed25519 signature of `message`; never throws.
    bool Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature) const;
    std::string Hex() const;

private:
    friend class PeerSigningKey;
    explicit PeerVerifyKey(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}
    std::shared_ptr<EVP_PKEY> key_;
};

// The private half of the peers' key, held by the match host to sign what it sends the back-end
// (Ed25519 through OpenSSL's EVP interface). Its bytes never leave it: there is no accessor and no
// text form, so nothing can log it.
class PeerSigningKey {
public:
    static constexpr std::size_t kBytes = 32;
    static constexpr std::size_t kSignatureBytes = 64;

    // A fresh key, for a process that embeds both peers.
    static PeerSigningKey Generate();
    // From 64 hexadecimal digits (the raw Ed25519 private key); std::invalid_argument, naming neither
    // the text nor the key, otherwise.
    static PeerSigningKey FromHex(std::string_view hex);

    PeerVerifyKey Public() const;
    rt::Bytes Sign(std::span<const std::uint8_t> message) const;

private:
    explicit PeerSigningKey(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}
    std::shared_ptr<EVP_PKEY> key_;
};

}  // namespace fox::peers::link
