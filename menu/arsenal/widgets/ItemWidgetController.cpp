/*
 * Gives the arsenal's item widgets their shared view of the client data: which item is previewed,
 * its record in the selected set, and whether an upgrade is installed or unlocked for a weapon.
 * The free functions take their data as arguments and answer null or false when a piece is
 * missing. The controller's methods build on them and on Item(), which a subclass may override.
 */
#include "menu/arsenal/widgets/ItemWidgetController.h"

#include <stdexcept>
#include <utility>

#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnlockData.h"

namespace fox::menu {

std::shared_ptr<shared::protocol::ItemEquip> SelectedSetItemEquip(
    const matchnet::ClientContextDataGroup& clientData, const shared::protocol::Item* item) {
    auto set = ArsenalProcessor::SelectedSetOf(clientData);
    if (!set || !item) return nullptr;
    auto id = item->GetData<shared::protocol::IdIntData>();
    return id ? set->GetEquippedItem(id.get()) : nullptr;
}

bool IsUpgradeInstalled(const shared::protocol::ItemEquip* itemEquip, const shared::protocol::Item* upgrade) {
    auto id = upgrade ? upgrade->GetData<shared::protocol::IdIntData>() : nullptr;
    if (!itemEquip || !id || itemEquip->EquippedSlots.IsNull()) return false;
    // Matching is by id, so a different object for the same upgrade still counts as installed;
    // empty slots are skipped.
    for (const auto& [slot, installed] : *itemEquip->EquippedSlots)
        if (installed && installed->Id == id->Id) return true;
    return false;
}

bool IsUpgradeUnlockedFor(const shared::protocol::Item* upgrade, const shared::protocol::Item* weapon) {
    auto unlock = upgrade ? upgrade->GetData<shared::protocol::UnlockData>() : nullptr;
    auto weaponId = weapon ? weapon->GetData<shared::protocol::IdIntData>() : nullptr;
    // Without an unlock record, a list of weapons or a weapon id, the upgrade counts as not
    // unlocked for the weapon.
    if (!unlock || unlock->UnlockedFor.IsNull() || !weaponId) return false;
    for (const auto& id : *unlock->UnlockedFor)
        if (id && id->Id == weaponId->Id) return true;
    return false;
}

ui::ViewExtensions::DefinitionsLookup ClientDefinitionsLookup(
    std::shared_ptr<matchnet::ClientContextDataGroup> clientData) {
    // The lambda shares ownership of the client data and walks it on each call, so it can outlive
    // the caller and sees definitions that are loaded later.
    return [clientData = std::move(clientData)](
               const std::string& key) -> std::shared_ptr<shared::protocol::ItemDefinitionData> {
        if (!clientData || !clientData->DefinitionsContextData ||
            !clientData->DefinitionsContextData->Definitions)
            return nullptr;
        const auto* found = clientData->DefinitionsContextData->Definitions->TryGetValue(key);
        return found && *found ? (*found)->Definitions : nullptr;
    };
}

ItemWidgetController::ItemWidgetController(std::shared_ptr<core::Context> context,
                                           std::shared_ptr<core::SignalBus> signalBus,
                                           std::shared_ptr<StateHandlerType> stateHandler,
                                           core::ViewsContainer* viewsContainer,
                                           std::shared_ptr<core::ILocalization> localization)
    : core::SignalListenerController(std::move(context), std::move(signalBus)),
      StateHandler(std::move(stateHandler)),
      ViewsContainer(viewsContainer),
      ClientData(Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr),
      Localization(std::move(localization)) {
    // The methods below use ClientData without a null check, so a missing data group has to stop
    // construction here.
    if (!ClientData)
        throw std::runtime_error("ItemWidgetController: no ClientContextDataGroup in the context");
}

std::shared_ptr<shared::protocol::Item> ItemWidgetController::Item() const {
    return ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
}

std::shared_ptr<shared::protocol::ItemEquip> ItemWidgetController::ItemEquip() const {
    // Item() is virtual, so a subclass that draws another item also gets that item's record here,
    // and IsItemEquipped follows it.
    return SelectedSetItemEquip(*ClientData, Item().get());
}

bool ItemWidgetController::IsItemEquipped() const {
    auto equip = ItemEquip();
    // A record in the set is not enough: its IsEquipped flag must be set too.
    return equip && equip->IsEquipped;
}

}  // namespace fox::menu
