#include "backend/events/PlayerIdText.h"

#include "backend/requests/RequestQueue.h"

namespace fox::backend::Events {

std::string PlayerIdText(ServerClientUtils::RequestQueue& queue) {
    if (const std::int32_t shortId = queue.ShortId(); shortId >= 1) return std::to_string(shortId);
    const std::string full = queue.PlayerId().ToString();
    return full.substr(0, full.find('-'));
}

}  // namespace fox::backend::Events
