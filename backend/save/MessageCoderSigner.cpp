/*
 * Passes each signing call straight to the static functions of MessageCoder, so stored data and
 * requests are signed by the same code. The object has no state of its own, and any instance gives
 * the same answers as another.
 */
#include "backend/save/MessageCoderSigner.h"

#include "backend/signing/MessageCoder.h"

namespace fox::backend {

rt::Bytes MessageCoderSigner::AddSignature(std::span<const std::uint8_t> data) const {
    return MessageCoder::AddSignature(data);
}

bool MessageCoderSigner::CheckSignature(std::span<const std::uint8_t> signedData) const {
    return MessageCoder::CheckSignature(signedData);
}

std::size_t MessageCoderSigner::SignatureLength() const {
    return MessageCoder::SignatureLength;
}

rt::Nullable<std::string> MessageCoderSigner::SignString(const rt::Nullable<std::string>& text) const {
    return MessageCoder::SignString(text);
}

bool MessageCoderSigner::CheckStringSignature(std::string_view signedText, std::string& unsignedText) const {
    return MessageCoder::CheckStringSignature(signedText, unsignedText);
}

}  // namespace fox::backend
