/*
 * Carries a LocalizedMessage in the `Data` bytes of a ServerMessage, leaving the format and its
 * checks to ToJson and FromJson.
 */
#include "backend/messaging/LocalizedMessageHelper.h"

#include <stdexcept>
#include <string>

namespace fox::backend {

std::shared_ptr<S::ServerMessage> LocalizedMessageHelper::ToServerMessage(const LocalizedMessage& message) {
    const std::string json = message.ToJson();
    auto out = std::make_shared<S::ServerMessage>();
    out->MessageType = std::string(MessageType);
    out->Data = rt::Bytes(json.begin(), json.end());
    return out;
}

std::shared_ptr<LocalizedMessage> LocalizedMessageHelper::FromServerMessage(const S::ServerMessage& message) {
    if (!message.Data) throw std::invalid_argument("message Data is null");
    const rt::Bytes& data = *message.Data;
    // The view borrows the record's bytes without a copy. The size is passed along, so no
    // terminating zero is needed.
    return LocalizedMessage::FromJson(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace fox::backend
