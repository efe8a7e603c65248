/*
 * Writes a console line for each push messaging callback, with the title where the callback brings
 * one, and keeps no state.
 */
#include "services/analytics/MyMessagingListener.h"

#include "core/logging/ConsoleLog.h"

namespace fox::services::analytics {

bool MyMessagingListener::OnNotificationReceived(const std::string& title) {
    core::ConsoleLog::Log("Flurry Messaging Notification Received: " + title);
    // False leaves the notification to the SDK; true would claim it as handled here.
    return false;
}

bool MyMessagingListener::OnNotificationClicked(const std::string& title) {
    core::ConsoleLog::Log("Flurry Messaging Notification Clicked: " + title);
    return false;
}

void MyMessagingListener::OnNotificationCancelled(const std::string& title) {
    core::ConsoleLog::Log("Flurry Messaging Notification Cancelled: " + title);
}

// The token parameter stays unnamed because its value must not reach the log.
void MyMessagingListener::OnTokenRefresh(const std::string&) {
    core::ConsoleLog::Log("Flurry Messaging Token Refreshed.");
}

void MyMessagingListener::OnNonFlurryNotificationReceived() {
    core::ConsoleLog::Log("Flurry Messaging Non-Flurry Notification.");
}

}  // namespace fox::services::analytics
