#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::core {

enum class ErrorType : std::int32_t { None = 0, MaxSceneLoadingTime = 1, MaxMMWaitTime = 2, PhotonError = 3 };

// A match-network service returning to the menu with an error; also a global notification.
struct ConnectionErrorSignal {
    FOX_STRUCT(ConnectionErrorSignal, "Common.Features.SceneManagement.ConnectionErrorSignal")

    static constexpr std::int32_t GlobalNotificationId = 7;

    ErrorType ConnectionError = ErrorType::None;

    std::int32_t NotificationId() const { return GlobalNotificationId; }
};

}  // namespace fox::core
