#include "menu/arsenal/widgets/ItemWidgetController.h"

#include <stdexcept>
#include <utility>

#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnlockData.h"

namespace fox::menu {

std::shared_ptr<shared::protocol::Item> ShownItemOf(const matchnet::ClientContextDataGroup& clientData,
                                                    ShownItem shown) {
    switch (shown) {
        case ShownItem::PreviewedBodyPart:
            return clientData.PreviewedBodyPartData ? clientData.PreviewedBodyPartData->Item : nullptr;
        case ShownItem::SelectedUpgrade:
            return clientData.SelectedUpgradeData ? clientData.SelectedUpgradeData->Item : nullptr;
        case ShownItem::PreviewedItem: break;
    }
    return clientData.PreviewedItemData ? clientData.PreviewedItemData->Item : nullptr;
}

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
    for (const auto& [slot, installed] : *itemEquip->EquippedSlots)
        if (installed && installed->Id == id->Id) return true;
    return false;
}

bool IsUpgradeUnlockedFor(const shared::protocol::Item* upgrade, const shared::protocol::Item* weapon) {
    auto unlock = upgrade ? upgrade->GetData<shared::protocol::UnlockData>() : nullptr;
    auto weaponId = weapon ? weapon->GetData<shared::protocol::IdIntData>() : nullptr;
    if (!unlock || unlock->UnlockedFor.IsNull() || !weaponId) return false;
    for (const auto& id : *unlock->UnlockedFor)
        if (id && id->Id == weaponId->Id) return true;
    return false;
}

ui::ViewExtensions::DefinitionsLookup ClientDefinitionsLookup(
    std::shared_ptr<matchnet::ClientContextDataGroup> clientData) {
    return [clientData = std::move(clientData)](
               const std::string& key) -> std::shared_ptr<shared::protocol::ItemDefinitionData> {
        if (!clientData || !clientData->DefinitionsContextData ||
            !clientData->DefinitionsContextData->Definitions)
            return nullptr;
        const auto* found = clientData->DefinitionsContextData->Definitions->TryGetValue(key);
        return found && *found ? (*found)->Definitions : nullptr;
    };
}

ItemDefinitionsById ClientDefinitionsById(const matchnet::ClientContextDataGroup& clientData) {
    ItemDefinitionsById byId;
    if (!clientData.DefinitionsContextData || !clientData.DefinitionsContextData->Definitions) return byId;
    for (const auto& [id, wrapped] : *clientData.DefinitionsContextData->Definitions)
        if (wrapped) byId[id] = wrapped->Definitions;
    return byId;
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
    if (!ClientData)
        throw std::runtime_error("ItemWidgetController: no ClientContextDataGroup in the context");
}

std::shared_ptr<shared::protocol::Item> ItemWidgetController::Item() const {
    return ShownItemOf(*ClientData, ShownItem::PreviewedItem);
}

std::shared_ptr<shared::protocol::ItemEquip> ItemWidgetController::ItemEquip() const {
    return SelectedSetItemEquip(*ClientData, Item().get());
}

std::optional<matchnet::protocol::ItemList> ItemWidgetController::InstalledUpgrades(
    const std::shared_ptr<shared::protocol::Item>& selected) const {
    auto item = Item();
    auto equip = ItemEquip();
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!item || !equip || !inventory) return std::nullopt;
    return matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(*inventory, *item, equip.get(),
                                                                         selected);
}

bool ItemWidgetController::IsItemEquipped() const {
    auto equip = ItemEquip();
    return equip && equip->IsEquipped;
}

}  // namespace fox::menu
