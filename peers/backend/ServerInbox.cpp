/*
 * Holds a queue of messages per player in memory until that player asks for them. Leave appends to
 * it, and Take empties it into one serialized inbox, so the order of arrival is kept.
 */
#include "peers/backend/ServerInbox.h"

#include <memory>
#include <utility>

#include "backend/records/ServerMessage.h"
#include "backend/records/ServerMessagesInbox.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

void ServerInbox::Leave(const rt::Guid& player, std::string type, std::string json) {
    queues_[player].push_back(Mail{std::move(type), std::move(json)});
}

rt::Bytes ServerInbox::Take(const rt::Guid& player) {
    auto inbox = std::make_shared<S::ServerMessagesInbox>();
    auto found = queues_.find(player);
    // Without a queue the player still gets a serialized inbox, just with nothing added.
    if (found != queues_.end()) {
        for (Mail& mail : found->second) {
            auto message = std::make_shared<S::ServerMessage>();
            message->MessageType = std::move(mail.type);
            message->Data = rt::Bytes(mail.json.begin(), mail.json.end());
            inbox->Messages->push_back(std::move(message));
        }
        // The strings were moved out above, so entries left here would be handed out again without
        // their content.
        queues_.erase(found);
    }
    return platform::MessagePackSerializer::Serialize(inbox);
}

std::size_t ServerInbox::Count(const rt::Guid& player) const {
    auto found = queues_.find(player);
    return found == queues_.end() ? 0 : found->second.size();
}

}  // namespace fox::peers
