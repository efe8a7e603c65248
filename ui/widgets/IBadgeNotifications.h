#pragma once

namespace fox::ui {

class DefaultBadgeNotificationWidget;

// What a badge widget asks of the badge counter: to be counted, forgotten, and redrawn after its path
// changed. The counter lives above the widgets' layer and sets itself as the widgets' one counter.
class IBadgeNotifications {
public:
    virtual ~IBadgeNotifications() = default;
    // Counts the widget from now on and draws it with its path's sum at once.
    virtual void RegisterWidget(DefaultBadgeNotificationWidget& widget) = 0;
    virtual void UnregisterWidget(DefaultBadgeNotificationWidget& widget) = 0;
    // Draws the widget with its current path's sum.
    virtual void WidgetUpdated(DefaultBadgeNotificationWidget& widget) = 0;
};

}  // namespace fox::ui
