/*
 * Keeps one running sum per path prefix, so that a widget's count is a single lookup. A provider's
 * value is added to each of its prefixes on registration, corrected by the difference on each
 * change and taken out on unregistration. _Counted holds the amount the sums contain for a
 * provider and _InTotals whether they contain it at all; both must change together with
 * PathTotals.
 */
#include "menu/badges/BadgeNotificationsServiceBase.h"

#include <algorithm>

#include "core/logging/ConsoleLog.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu::badges {

BadgeNotificationsServiceBase::~BadgeNotificationsServiceBase() {
    // The links end before the providers they watch.
    _ProviderLinks.clear();
}

bool BadgeNotificationsServiceBase::RegisterProvider(
    const std::shared_ptr<BadgeNotificationProvider>& provider) {
    if (!provider) return false;
    // Paths are the map's keys and must be unique, so the first provider keeps the path.
    if (BadgeNotificationProviders.contains(provider->Path())) {
        core::ConsoleLog::LogWarning("Badges: a second provider for \"" + provider->Path() +
                                     "\" is left out");
        return false;
    }
    // The link and its key use a raw pointer, so the link has to be erased while the provider is
    // still alive.
    BadgeNotificationProvider* raw = provider.get();
    _ProviderLinks[raw] = provider->Value.OnChange.Subscribe(
        [this, raw](std::int32_t value) { OnProviderValueChanged(*raw, value); });
    BadgeNotificationProviders.emplace(provider->Path(), provider);
    provider->OnRegistered();
    // A start count redraws the widgets over the path before the sums hold it.
    provider->SetupInitialValue();
    // The change raised by SetupInitialValue arrives while _InTotals is false and leaves the sums
    // alone. A start count of 2 is therefore added once here, not twice.
    AddToTotals(*provider, 1);
    return true;
}

void BadgeNotificationsServiceBase::UnregisterProvider(BadgeNotificationProvider& provider) {
    const auto found = BadgeNotificationProviders.find(provider.Path());
    // Compares the object as well as the path, so a provider that was refused as a duplicate
    // cannot remove the registered one.
    if (found == BadgeNotificationProviders.end() || found->second.get() != &provider) return;
    // The map may hold the last reference; this copy keeps the provider alive until OnUnregistered
    // has returned.
    const std::shared_ptr<BadgeNotificationProvider> keep = found->second;
    BadgeNotificationProviders.erase(found);
    _ProviderLinks.erase(&provider);
    if (provider._InTotals) AddToTotals(provider, -1);
    provider.OnUnregistered();
}

// Removal subtracts _Counted, the amount really added. With counts of 1 at "Arsenal/A/x" and
// "Arsenal/A/y", "Arsenal" and "Arsenal/A" hold 2 and each full path 1.
void BadgeNotificationsServiceBase::AddToTotals(BadgeNotificationProvider& provider, std::int32_t sign) {
    const std::int32_t value = sign > 0 ? provider.Value.Value() : provider._Counted;
    for (const std::string& prefix : provider.Prefixes()) PathTotals[prefix] += sign * value;
    provider._Counted = sign > 0 ? value : 0;
    provider._InTotals = sign > 0;
}

void BadgeNotificationsServiceBase::OnProviderValueChanged(BadgeNotificationProvider& provider,
                                                           std::int32_t value) {
    if (provider._InTotals) {
        const std::int32_t delta = value - provider._Counted;
        // The lookup needs no check: AddToTotals created an entry for each prefix, and entries are
        // not erased when a count leaves. A change from 1 to 0 adds -1 to each.
        for (const std::string& prefix : provider.Prefixes()) PathTotals.find(prefix)->second += delta;
        provider._Counted = value;
    }
    // By place: a redraw may register or drop widgets.
    for (std::size_t i = 0; i < Widgets.size(); ++i) {
        ui::DefaultBadgeNotificationWidget* widget = Widgets[i];
        const std::string& path = widget->Path();
        // Matches whole segments: a change at "Arsenal/A/x" redraws a widget on "Arsenal/A" but
        // not one on "Arsenal/A/y".
        if (path.empty() || !provider.ContainsPath(path)) continue;
        widget->Refresh(CountFor(path), false);
    }
}

// Draws at once with the current sum; the flag is true here and false for later redraws.
void BadgeNotificationsServiceBase::RegisterWidget(ui::DefaultBadgeNotificationWidget& widget) {
    Widgets.push_back(&widget);
    widget.Refresh(CountForWidget(widget), true);
}

void BadgeNotificationsServiceBase::UnregisterWidget(ui::DefaultBadgeNotificationWidget& widget) {
    // Removes each entry of this widget and does nothing if the list was already cleared.
    std::erase(Widgets, &widget);
}

void BadgeNotificationsServiceBase::WidgetUpdated(ui::DefaultBadgeNotificationWidget& widget) {
    widget.Refresh(CountForWidget(widget), false);
}

std::int32_t BadgeNotificationsServiceBase::CountForWidget(
    const ui::DefaultBadgeNotificationWidget& widget) const {
    return widget.Path().empty() ? 0 : CountFor(widget.Path());
}

std::int32_t BadgeNotificationsServiceBase::CountFor(const std::string& path) const {
    // Uses find rather than the index operator, so asking for an unknown path adds no entry.
    const auto found = PathTotals.find(path);
    return found == PathTotals.end() ? 0 : found->second;
}

}  // namespace fox::menu::badges
