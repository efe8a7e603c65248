#pragma once

namespace fox::backend::Events {

// The global notifications the back-end link raises.
enum class GlobalNotificationId {
    UpdateClient = 8,
    NoInternet = 9,
};

}  // namespace fox::backend::Events
