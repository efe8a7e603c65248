#pragma once

#include <string_view>

namespace fox::core {

// One-line console entries of the room-service link.
class PhotonDebugLog {
public:
    static constexpr std::string_view CONNECTION = "PhotonConnection";
    // A plain entry "tag: message".
    static void Log(std::string_view tag, std::string_view message);
};

}  // namespace fox::core
