/*
 * Builds and fires one record of the player's equipped items, entirely within the constructor, so
 * making the object is what sends the event. The selected items are read from the client's
 * inventory, matched to slots through their group names, and written into the signal by group id.
 * Client data that is absent leaves the level at 0 or the slots unset, and the record is still
 * fired.
 */
#include "services/analytics/BattleStartEquipmentEvent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "match-network/items/ClientDataUtils.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::services::analytics {

BattleStartEquipmentEvent::BattleStartEquipmentEvent(
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<matchnet::match::MatchData> matchData,
    std::shared_ptr<matchnet::ClientContextDataGroup> clientContextDataGroup)
    : EventDataBase(std::move(signalBus), std::move(matchData)),
      _ClientContextDataGroup(std::move(clientContextDataGroup)) {
    if (!_SignalBus) return;
    auto event = std::make_shared<BattleStartEquipmentEventSignal>();
    const matchnet::ClientContextDataGroup* client = _ClientContextDataGroup.get();
    // Both the client group and its experience data may be null, and either case gives level 0.
    event->PlayerLevel = client && client->ExperienceData ? client->ExperienceData->Level : 0;
    // With nullptr as the other arm the conditional yields a temporary; binding it to a const
    // reference keeps it alive to the end of the constructor.
    const auto& inventory =
        client && client->InventorySharedData ? client->InventorySharedData->Inventory : nullptr;
    if (inventory) {
        matchnet::ItemList items;
        matchnet::ClientDataUtils::SelectedEquipmentData(*inventory, items);
        // Pairs a group name with the signal field it fills, as a pointer to member, so one loop
        // serves all the slots.
        const std::pair<const char*, rt::Nullable<std::string> BattleStartEquipmentEventSignal::*> slots[] = {
            {"Helmet", &BattleStartEquipmentEventSignal::HelmetID},
            {"Body", &BattleStartEquipmentEventSignal::JacketID},
            {"Legs", &BattleStartEquipmentEventSignal::PantsID},
            {"Primary", &BattleStartEquipmentEventSignal::PrimaryWeaponID},
            {"Secondary", &BattleStartEquipmentEventSignal::SecondaryWeaponID},
            {"Melee", &BattleStartEquipmentEventSignal::AdditionalWeaponID},
            {"Grenade", &BattleStartEquipmentEventSignal::PrimaryAbilityID},
            {"Heal", &BattleStartEquipmentEventSignal::SecondaryAbilityID},
        };
        for (const auto& item : items) {
            const auto group = item ? shared::inventory::GroupDefOf(*item) : nullptr;
            if (!group) continue;
            const std::vector<std::string>& names = group->GroupArray();
            // The first slot in table order whose name is among the item's groups wins: an item in
            // both "Primary" and "Melee" fills only PrimaryWeaponID.
            for (const auto& [name, field] : slots) {
                if (std::find(names.begin(), names.end(), name) == names.end()) continue;
                (*event).*field = group->Id;
                break;
            }
        }
    }
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics
