#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "core/contexts/SignalListenerController.h"
#include "core/frame/UnityEventProvider.h"
#include "core/storage/IStorage.h"
#include "engine/core/Ref.h"
#include "menu/badges/BadgeNotificationProviders.h"
#include "runtime/ScopedSubscription.h"

namespace fox::shared {
class InventoryModule;
}

namespace fox::menu::badges {

// The arsenal's badges: one provider per weapon, consumable and equipment item of the inventory and
// one per compatible upgrade of each weapon, lit when something becomes ready to unlock, cleared when
// the player looks at it. The counts are stored at the menu's unload and at quit, and come back at
// the next start.
class ItemBadgeController final : public core::SignalListenerController {
public:
    using RegisterProviderCallback = std::function<bool(const std::shared_ptr<BadgeNotificationProvider>&)>;
    using StartValues = std::map<std::string, std::int32_t>;
    static constexpr const char* ItemBadgeStartValueKey = "ItemBadgeStartValue";

    ItemBadgeController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                        std::shared_ptr<shared::InventoryModule> inventoryModule,
                        std::shared_ptr<core::IStorage> storage,
                        engine::Ref<core::UnityEventProvider> frameEventProvider,
                        RegisterProviderCallback registerProvider);
    ~ItemBadgeController() override;

    void SaveStartValues();
    void Dispose() override;

    const ItemBadgeNotificationProvider* ItemProvider(const std::string& itemId) const;

private:
    // By path: one provider per weapon the upgrade fits.
    using UpgradeGroup = std::map<std::string, std::shared_ptr<UpgradeBadgeNotificationProvider>>;

    void CreateProviders();
    void CreateUpgradeProviders(const std::shared_ptr<shared::protocol::Item>& weapon,
                                const std::string& weaponId, const std::string& weaponSlot);
    void DropUnknownStartValues();
    void SubscribeHandlers();
    void SetItem(const std::shared_ptr<shared::protocol::Item>& item, std::int32_t value);
    void ClearGroup(const std::string& baseItemId);
    void ClearGroupOf(const std::shared_ptr<shared::protocol::Item>& upgrade);
    std::int32_t StartValueOf(const std::string& id) const;

    std::shared_ptr<core::IStorage> _Storage;
    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::set<std::string, std::less<>> _AvailableItemGroupsStart{"Weapon", "Consumable", "Equipment"};
    std::unordered_map<std::string, std::shared_ptr<ItemBadgeNotificationProvider>> _ItemBadgeProviderMap;
    std::unordered_map<std::string, UpgradeGroup> _UpgradeBadgeProviderMap;
    StartValues _ItemBadgeStartValue;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    RegisterProviderCallback _RegisterProvider;
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::menu::badges
