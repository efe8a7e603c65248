/*
 * Fills the text fields of two notification pop-ups from a request. Both write the request's text,
 * or an empty one when it carries none, and the update pop-up also shows a version that
 * NextVersion computes from the running application's own. A text field with no object behind it
 * is skipped.
 */
#include "menu/notifications/PopupControllers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/app/Application.h"

namespace fox::menu {

void TextPopupController::SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) {
    if (engine::Text* text = _Text.get())
        text->set_text(request.NotificationText ? *request.NotificationText : "");
}

std::optional<std::string> ClientUpdatePopupController::NextVersion(std::string_view version) {
    // Digits, at most one point, digits: from_chars alone would also take exponents and signs.
    const auto point = version.find('.');
    const bool digitsOnly = !version.empty() && std::all_of(version.begin(), version.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    // "1.10.107" is refused for its second point and ".5" for its leading one, while a plain "3"
    // passes.
    if (!digitsOnly || std::count(version.begin(), version.end(), '.') > 1 || version.front() == '.')
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(version.data(), version.data() + version.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != version.data() + version.size()) return std::nullopt;
    // "1.234" keeps three decimals and becomes "1.244"; "2.5" and "3" are widened to two, giving
    // "2.51" and "3.01".
    const int decimals =
        point == std::string_view::npos ? 2 : std::max<int>(2, int(version.size() - point - 1));
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value + 0.01, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return std::nullopt;
    return std::string(buffer, written.ptr);
}

void ClientUpdatePopupController::SetParameters(
    const ui::GlobalNotification::GlobalNotificationSignal& request) {
    // A version that NextVersion refuses leaves the label's text as it was.
    if (engine::Text* version = _GameVersion.get())
        if (const auto next = NextVersion(engine::Application::Current().version())) version->set_text(*next);
    if (engine::Text* text = _UpdateText.get())
        text->set_text(request.NotificationText ? *request.NotificationText : "");
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::TextPopupController)
FOX_TYPE(fox::menu::ClientUpdatePopupController)
