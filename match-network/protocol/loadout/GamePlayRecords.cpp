/*
 * Turns the registered name of a gameplay activator into a kind, and a kind into the battle
 * records an item carries. KindOfActivator comes first; its result goes to Make, which for a
 * consumable also calls InMatchCapacity to read the equipped set's table out of complexData. No
 * state is kept between calls, and missing data yields zero counts or null fields instead of an
 * error.
 */
#include "match-network/protocol/loadout/GamePlayRecords.h"

#include <algorithm>
#include <string>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::matchnet::loadout {

namespace {

// The equipped set's capacities; null when complexData has no usable table.
const shared::protocol::ConsumableEquipmentData* Capacities(
    const shared::protocol::CompositeData* complexData) {
    auto map = complexData ? complexData->GetData<shared::protocol::ConsumableEquipmentMapData>() : nullptr;
    // The key is checked before Data() is called, so an EquippedSetId that the table lacks ends as
    // capacity 0 in InMatchCapacity.
    if (!map || !map->Map || !map->Map->ContainsKey(map->EquippedSetId)) return nullptr;
    return map->Data().get();
}

}  // namespace

GamePlayKind GamePlayRecords::KindOfActivator(std::string_view typeName) {
    static constexpr std::string_view kPrefix = "Settings.GamePlay.Items.";
    // A name shorter than the prefix gives a shorter substr and fails the comparison, so the
    // second substr never starts past the end. What follows the prefix must match exactly, case
    // included.
    if (typeName.substr(0, kPrefix.size()) != kPrefix) return GamePlayKind::None;
    const std::string_view name = typeName.substr(kPrefix.size());
    if (name == "GunGamePlayDataActivator") return GamePlayKind::Gun;
    if (name == "MeleeGamePlayDataActivator") return GamePlayKind::Melee;
    if (name == "GrenadeGamePlayDataActivator") return GamePlayKind::Grenade;
    if (name == "HealGamePlayDataActivator") return GamePlayKind::Heal;
    if (name == "SpeedStimGamePlayDataActivator") return GamePlayKind::SpeedStim;
    return GamePlayKind::None;
}

std::int32_t GamePlayRecords::InMatchCapacity(GamePlayKind kind,
                                              const shared::protocol::CompositeData* complexData) {
    const auto* c = Capacities(complexData);
    if (!c) return 0;
    if (kind == GamePlayKind::Grenade) return c->GrenadeCapacity;
    // A stim takes a kit's place.
    if (kind == GamePlayKind::Heal || kind == GamePlayKind::SpeedStim) return c->FakCapacity;
    return 0;
}

std::vector<std::shared_ptr<shared::protocol::IData>> GamePlayRecords::Make(
    GamePlayKind kind, const shared::protocol::Item& item,
    const shared::protocol::CompositeData* complexData) {
    if (kind == GamePlayKind::Gun) return {std::make_shared<shared::protocol::GunGamePlayData>()};
    if (kind == GamePlayKind::Melee) return {std::make_shared<shared::protocol::MeleeGamePlayData>()};
    if (!IsConsumable(kind)) return {};
    auto data = std::make_shared<shared::protocol::ConsumableGamePlayData>();
    auto amount = item.GetData<shared::protocol::AmountData>();
    data->NetworkInventoryCount = amount ? amount->Amount : 0;
    data->InMatchCount = InMatchCapacity(kind, complexData);
    // Owning 7 with a capacity of 3 starts the match with 3; owning 2 starts it with 2. Without
    // AmountData or without a capacity table the result is 0.
    data->CurrentCount = std::min(data->NetworkInventoryCount, data->InMatchCount);
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    data->ItemDef = wrapped ? wrapped->Get<shared::protocol::ItemDef>() : nullptr;
    // A new IdIntData is made from the id, so the record does not share the item's own object.
    if (auto id = item.GetData<shared::protocol::IdIntData>())
        data->IdIntData = std::make_shared<shared::protocol::IdIntData>(id->Id);
    data->CoolDownNormalized = 1.0f;
    return {data};
}

}  // namespace fox::matchnet::loadout
