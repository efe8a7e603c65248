/*
 * Builds the slash-separated path of a badge count and the prefixes of that path, by which the
 * service adds the count to its sums and picks the widgets to redraw. Both constructors put the
 * path together first and then call InitHelper, which reads it once. An item's count is set
 * without conditions, while an upgrade's start count passes the checks of TrySetValue.
 */
#include "menu/badges/BadgeNotificationProviders.h"

#include <algorithm>
#include <utility>

#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemSlotDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::menu::badges {

// For "Arsenal/A/B" the cuts fall at 7, at 9 and at npos, which gives "Arsenal", "Arsenal/A" and
// the whole path. The npos pass must run before the break, or the full path would be missing.
void BadgeNotificationProvider::InitHelper() {
    _PathHelper.clear();
    _Prefixes.clear();
    for (std::size_t at = _Path.find('/');; at = _Path.find('/', at + 1)) {
        std::string prefix = _Path.substr(0, at);
        if (_PathHelper.insert(prefix).second) _Prefixes.push_back(std::move(prefix));
        if (at == std::string::npos) break;
    }
}

ItemBadgeNotificationProvider::ItemBadgeNotificationProvider(std::string itemId, std::string slot,
                                                             std::int32_t startValue)
    : _Slot(std::move(slot)), _ItemId(std::move(itemId)), _InitialValue(startValue) {
    _Path = "Arsenal/" + _Slot + "/" + _ItemId;
    InitHelper();
}

UpgradeBadgeNotificationProvider::UpgradeBadgeNotificationProvider(
    std::string weaponId, std::string weaponSlot, std::string slotType, ItemPtr upgrade,
    std::int32_t startValue, ItemPtr baseUpgradeItem, ItemPtr weaponItem)
    : _WeaponSlot(std::move(weaponSlot)),
      _WeaponId(std::move(weaponId)),
      _SlotType(std::move(slotType)),
      _Upgrade(std::move(upgrade)),
      _BaseUpgradeItem(std::move(baseUpgradeItem)),
      _WeaponItem(std::move(weaponItem)),
      _InitialValue(startValue) {
    _Path = "Arsenal/" + _WeaponSlot + "/" + _WeaponId + "/" + _SlotType + "/" + UpgradeId();
    InitHelper();
}

const std::string& UpgradeBadgeNotificationProvider::UpgradeId() const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string none;
    return _Upgrade ? shared::inventory::DefIdOf(*_Upgrade) : none;
}

void UpgradeBadgeNotificationProvider::TrySetValue(std::int32_t value) {
    auto unlockedOf = [](const ItemPtr& item) {
        auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
        return unlock && unlock->IsUnlocked;
    };
    // A null item or one without UnlockData counts as locked, so such a weapon refuses the value
    // and such an upgrade lets it through. A refused call leaves the present count as it was. Past
    // this line _WeaponItem is known to be non-null.
    if (!unlockedOf(_WeaponItem) || unlockedOf(_Upgrade)) return;
    auto slots = shared::inventory::DefinitionOf<shared::ItemSlotDef>(*_WeaponItem);
    if (!slots || std::ranges::find(slots->SlotGroupsArray, _SlotType) == slots->SlotGroupsArray.end())
        return;
    Value.SetValue(value);
}

}  // namespace fox::menu::badges

FOX_TYPE(fox::menu::badges::BadgeNotificationProvider)
FOX_TYPE(fox::menu::badges::ItemBadgeNotificationProvider)
FOX_TYPE(fox::menu::badges::UpgradeBadgeNotificationProvider)
