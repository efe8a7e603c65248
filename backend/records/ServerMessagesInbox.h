/*
 * Holds the inbox as one list of shared messages at key 1, leaving position 0 unused.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/records/ServerMessage.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The player's inbox.
class ServerMessagesInbox : public rt::Object {
    FOX_CLASS(ServerMessagesInbox, "S.ServerMessagesInbox", rt::Object)
public:
    // Starts empty rather than null, so messages can be appended to a new inbox at once.
    rt::Nullable<std::vector<std::shared_ptr<S::ServerMessage>>> Messages =
        std::vector<std::shared_ptr<S::ServerMessage>>{};
    FOX_RECORD(ServerMessagesInbox, FOX_KEY(1, Messages))
};

}  // namespace fox::S
