/*
 * Offline sends of a single message end here as one console line naming its type; the reliable
 * flag changes nothing.
 */
#include "match-network/connection/MessageSenderStub.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::matchnet {

void MessageSenderStub::SendMessage(const rt::Type& type, bool) {
    core::ConsoleLog::Log(rt::Format("can't send {0} in offline mode", type.Name()));
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MessageSenderStub)
