#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Nullable.h"

namespace fox::backend {

// How the save database signs what it keeps: the profile with a binary signature put before it, strings
// with a text signature after their last ':'. The request signing provides the implementation, so that
// the stored data and the requests share one key.
class IStorageSigner {
public:
    virtual ~IStorageSigner() = default;
    // The signature bytes followed by the data.
    virtual rt::Bytes AddSignature(std::span<const std::uint8_t> data) const = 0;
    // False for input shorter than a signature or one that does not match; never throws.
    virtual bool CheckSignature(std::span<const std::uint8_t> signedData) const = 0;
    // How many leading bytes of a signed blob are the signature.
    virtual std::size_t SignatureLength() const = 0;
    // text + ":" + its signature; null stays null.
    virtual rt::Nullable<std::string> SignString(const rt::Nullable<std::string>& text) const = 0;
    // Splits at the last ':' into `unsignedText` and answers whether the rest signs it; never throws.
    virtual bool CheckStringSignature(std::string_view signedText, std::string& unsignedText) const = 0;
};

}  // namespace fox::backend
