#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "runtime/Guid.h"
#include "runtime/Nullable.h"

namespace fox::peers {

// The messages the back-end leaves for each player, handed out (and dropped) by the player's next
// inbox request. Filled through the peer's API; not thread-safe (the peer holds its handler lock).
class ServerInbox {
public:
    // Queues a message of `type` whose record is the JSON `json`.
    void Leave(const rt::Guid& player, std::string type, std::string json);
    // The player's queued messages as an S.ServerMessagesInbox in MessagePack, oldest first; the
    // queue is empty afterwards.
    rt::Bytes Take(const rt::Guid& player);
    std::size_t Count(const rt::Guid& player) const;

private:
    struct Mail {
        std::string type;
        std::string json;
    };
    std::map<rt::Guid, std::deque<Mail>> queues_;
};

}  // namespace fox::peers
