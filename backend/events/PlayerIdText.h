#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Guid.h"

namespace fox::backend {
class RequestQueue;
}

namespace fox::backend {

// The player as the device's log and dialogs show them: the short id the back-end gave, or else
// the first group of the player id. The full id is a credential of the back-end and is never shown.
std::string PlayerIdText(RequestQueue& queue);
std::string PlayerIdText(const rt::Guid& id, std::int32_t shortId = 0);

// `text` with every written form of `id` (its text with or without dashes, in either case, and the
// Base64 of its bytes, as the JSON dumps write them) replaced by PlayerIdText(id, shortId).
std::string MaskPlayerId(std::string text, const rt::Guid& id, std::int32_t shortId = 0);
std::string MaskPlayerId(std::string text, RequestQueue& queue);

}  // namespace fox::backend
