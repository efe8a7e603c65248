#pragma once

#include <memory>

#include "backend/messaging/LocalizedMessage.h"
#include "backend/records/ServerMessage.h"

namespace fox::backend {

// Packs a localized message into the generic inbox record as UTF-8 JSON text, and back.
class LocalizedMessageHelper {
public:
    // "LocalizedMessage", the message type an inbox record of one carries.
    static constexpr const char* MessageType = "LocalizedMessage";

    static std::shared_ptr<S::ServerMessage> ToServerMessage(const LocalizedMessage& message);
    // Reads `Data` whatever `MessageType` says; std::invalid_argument when it is null,
    // std::runtime_error when it holds no message.
    static std::shared_ptr<LocalizedMessage> FromServerMessage(const S::ServerMessage& message);
};

}  // namespace fox::backend
