#pragma once

#include <string>

namespace fox::backend::ServerClientUtils {
class RequestQueue;
}

namespace fox::backend::Events {

// The player as the device's log and dialogs show them: the short id the back-end gave, or else
// the first group of the player id. The full id is a credential of the back-end and is never shown.
std::string PlayerIdText(ServerClientUtils::RequestQueue& queue);

}  // namespace fox::backend::Events
