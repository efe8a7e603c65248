#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "runtime/Object.h"
#include "shared-logic/data/Item.h"

namespace fox::menu::badges {

class BadgeNotificationsServiceBase;

// One count under one path ("Arsenal/<slot>/<item>", upgrades deeper); widgets at or above the path
// sum it.
class BadgeNotificationProvider : public rt::Object {
    FOX_CLASS(BadgeNotificationProvider, "Nimbus.BadgeNotifications.BadgeNotificationProvider", rt::Object)
public:
    ~BadgeNotificationProvider() override = default;

    const core::IReadonlyReactiveProperty<std::int32_t>& ReadonlyValue() const { return Value; }
    const std::string& Path() const { return _Path; }
    // Every prefix of the path at segment boundaries, the path included, shortest first.
    const std::vector<std::string>& Prefixes() const { return _Prefixes; }
    bool ContainsPath(const std::string& path) const { return _PathHelper.contains(path); }

    virtual void SetupInitialValue() {}
    virtual void OnRegistered() {}
    virtual void OnUnregistered() {}

protected:
    BadgeNotificationProvider() = default;
    void InitHelper();

    core::ReactiveProperty<std::int32_t> Value;
    std::string _Path;
    std::unordered_set<std::string> _PathHelper;
    std::vector<std::string> _Prefixes;

private:
    friend class BadgeNotificationsServiceBase;
    // What the service's prefix totals hold of this provider.
    std::int32_t _Counted = 0;
    bool _InTotals = false;
};

// The badge of an item: "Arsenal/" + slot + "/" + item id.
class ItemBadgeNotificationProvider final : public BadgeNotificationProvider {
    FOX_CLASS(ItemBadgeNotificationProvider,
              "Nimbus.BadgeNotifications.Providers.ItemBadgeNotificationProvider", BadgeNotificationProvider)
public:
    ItemBadgeNotificationProvider(std::string itemId, std::string slot, std::int32_t startValue);

    void SetupInitialValue() override { Value.SetValue(_InitialValue); }
    void SetValue(std::int32_t value) { Value.SetValue(value); }
    const std::string& ItemId() const { return _ItemId; }

private:
    std::string _Slot;
    std::string _ItemId;
    std::int32_t _InitialValue;
};

// The badge of an upgrade for one weapon: "Arsenal/" + weapon slot + "/" + weapon id + "/" + slot
// type + "/" + upgrade id.
class UpgradeBadgeNotificationProvider final : public BadgeNotificationProvider {
    FOX_CLASS(UpgradeBadgeNotificationProvider,
              "Nimbus.BadgeNotifications.Providers.UpgradeBadgeNotificationProvider",
              BadgeNotificationProvider)
public:
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;
    UpgradeBadgeNotificationProvider(std::string weaponId, std::string weaponSlot, std::string slotType,
                                     ItemPtr upgrade, std::int32_t startValue, ItemPtr baseUpgradeItem,
                                     ItemPtr weaponItem);

    // The stored count, on the terms of TrySetValue: an upgrade's stored count is shared by all its
    // weapons.
    void SetupInitialValue() override { TrySetValue(_InitialValue); }
    void SetValue(std::int32_t value) { Value.SetValue(value); }
    // Only while the weapon is unlocked, takes the slot type and the upgrade is still locked.
    void TrySetValue(std::int32_t value);
    const std::string& UpgradeId() const;

private:
    std::string _WeaponSlot;
    std::string _WeaponId;
    std::string _SlotType;
    ItemPtr _Upgrade;
    ItemPtr _BaseUpgradeItem;
    ItemPtr _WeaponItem;
    std::int32_t _InitialValue;
};

}  // namespace fox::menu::badges
