/*
 * Adapts the static request signing to the IStorageSigner interface, so that the save database can
 * be handed a signer as an object. It has no fields, so one instance can serve several users.
 */
#pragma once

#include "backend/save/IStorageSigner.h"

namespace fox::backend {

// Signs stored data with the request-signing key in force.
class MessageCoderSigner final : public IStorageSigner {
public:
    rt::Bytes AddSignature(std::span<const std::uint8_t> data) const override;
    bool CheckSignature(std::span<const std::uint8_t> signedData) const override;
    std::size_t SignatureLength() const override;
    rt::Nullable<std::string> SignString(const rt::Nullable<std::string>& text) const override;
    bool CheckStringSignature(std::string_view signedText, std::string& unsignedText) const override;
};

}  // namespace fox::backend
