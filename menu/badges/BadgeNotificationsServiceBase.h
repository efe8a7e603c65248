#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "menu/badges/BadgeNotificationProviders.h"
#include "runtime/ScopedSubscription.h"
#include "ui/widgets/IBadgeNotifications.h"

namespace fox::menu::badges {

// The badge counter: providers own counts under paths, widgets show the sum of every count at or
// below their own path. The sums are kept per prefix, so a widget's sum is one lookup and a count's
// change touches each prefix of its path once.
class BadgeNotificationsServiceBase : public ui::IBadgeNotifications {
public:
    BadgeNotificationsServiceBase() = default;
    BadgeNotificationsServiceBase(const BadgeNotificationsServiceBase&) = delete;
    BadgeNotificationsServiceBase& operator=(const BadgeNotificationsServiceBase&) = delete;
    ~BadgeNotificationsServiceBase() override;

    // False (and logged) for a provider whose path another already holds.
    bool RegisterProvider(const std::shared_ptr<BadgeNotificationProvider>& provider);
    // Also takes its count out of the sums, so no badge stays lit for it.
    void UnregisterProvider(BadgeNotificationProvider& provider);

    void RegisterWidget(ui::DefaultBadgeNotificationWidget& widget) override;
    void UnregisterWidget(ui::DefaultBadgeNotificationWidget& widget) override;
    void WidgetUpdated(ui::DefaultBadgeNotificationWidget& widget) override;

    std::int32_t CountForWidget(const ui::DefaultBadgeNotificationWidget& widget) const;
    // The sum at or below a path; 0 for a path no provider lies under.
    std::int32_t CountFor(const std::string& path) const;
    std::size_t ProviderCount() const { return BadgeNotificationProviders.size(); }
    std::size_t WidgetCount() const { return Widgets.size(); }

protected:
    std::unordered_map<std::string, std::shared_ptr<BadgeNotificationProvider>> BadgeNotificationProviders;
    std::vector<ui::DefaultBadgeNotificationWidget*> Widgets;

private:
    void OnProviderValueChanged(BadgeNotificationProvider& provider, std::int32_t value);
    void AddToTotals(BadgeNotificationProvider& provider, std::int32_t sign);

    std::unordered_map<std::string, std::int32_t> PathTotals;
    std::unordered_map<const BadgeNotificationProvider*, rt::ScopedSubscription> _ProviderLinks;
};

}  // namespace fox::menu::badges
