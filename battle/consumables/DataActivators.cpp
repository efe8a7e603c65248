/*
 * Builds the starting game-play data for an item. Types() tells which data class an activator
 * yields and Activate() makes a fresh object of that class, so the two must change together. Guns
 * and melee weapons get a default-made object, while consumables get one filled from the item's
 * own data and from the equipped set's capacities. The consumable subclasses differ here only in
 * Count(), which the shared Activate() calls to learn the limit for a match.
 */
#include "battle/consumables/DataActivators.h"

#include <algorithm>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::battle::consumables {

namespace {

// The equipped set's capacities; null when complexData has no usable table.
const protocol::ConsumableEquipmentData* Capacities(const protocol::CompositeData* complexData) {
    auto map = complexData ? complexData->GetData<protocol::ConsumableEquipmentMapData>() : nullptr;
    // EquippedSetId must be a key of the table before Data() is asked for the entry; a missing
    // map, table or key all end in null.
    if (!map || !map->Map || !map->Map->ContainsKey(map->EquippedSetId)) return nullptr;
    // The raw pointer owns nothing, so it should be used at once, as the Count methods do, and not
    // stored.
    return map->Data().get();
}

}  // namespace

std::vector<std::shared_ptr<protocol::IData>> DataActivator::Activate(const protocol::Item&,
                                                                      const protocol::CompositeData*) const {
    // An activator that does not override this adds no data to its item.
    return {};
}

std::vector<const rt::Type*> GunGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<protocol::GunGamePlayData>()};
}
std::vector<std::shared_ptr<protocol::IData>> GunGamePlayDataActivator::Activate(
    const protocol::Item&, const protocol::CompositeData*) const {
    // A new object per call keeps the state of one gun apart from that of another.
    return {std::make_shared<protocol::GunGamePlayData>()};
}

std::vector<const rt::Type*> MeleeGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<protocol::MeleeGamePlayData>()};
}
std::vector<std::shared_ptr<protocol::IData>> MeleeGamePlayDataActivator::Activate(
    const protocol::Item&, const protocol::CompositeData*) const {
    return {std::make_shared<protocol::MeleeGamePlayData>()};
}

std::vector<const rt::Type*> ConsumableGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<protocol::ConsumableGamePlayData>()};
}

std::vector<std::shared_ptr<protocol::IData>> ConsumableGamePlayDataActivator::Activate(
    const protocol::Item& item, const protocol::CompositeData* complexData) const {
    auto data = std::make_shared<protocol::ConsumableGamePlayData>();
    auto amount = item.GetData<protocol::AmountData>();
    // An item without AmountData counts as none owned.
    data->NetworkInventoryCount = amount ? amount->Amount : 0;
    data->InMatchCount = Count(item, complexData);
    // Both counts must be set before this line. With 5 owned and a capacity of 3 the unit starts
    // with 3; with 2 owned it starts with 2. If either is 0, it starts with none.
    data->CurrentCount = std::min(data->NetworkInventoryCount, data->InMatchCount);
    auto wrapped = item.GetData<protocol::WrappedDefinitionsData>();
    // Stays null when the item has no wrapped definitions, so readers of ItemDef must check it.
    data->ItemDef = wrapped ? wrapped->Get<protocol::ItemDef>() : nullptr;
    // The id goes into a new IdIntData, so the game-play data does not share the item's object and
    // later changes to one do not reach the other.
    if (auto id = item.GetData<protocol::IdIntData>())
        data->IdIntData = std::make_shared<protocol::IdIntData>(id->Id);
    data->CoolDownNormalized = 1.0f;
    return {data};
}

std::int32_t GrenadeGamePlayDataActivator::Count(const protocol::Item&,
                                                 const protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    // Without a usable equipped set the limit is 0, which makes CurrentCount 0 however many
    // grenades are owned.
    return c ? c->GrenadeCapacity : 0;
}

std::int32_t HealGamePlayDataActivator::Count(const protocol::Item&,
                                              const protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    // FakCapacity is the limit for heals, with the same fall to 0 when no set is found.
    return c ? c->FakCapacity : 0;
}

std::int32_t SpeedStimGamePlayDataActivator::Count(const protocol::Item&,
                                                   const protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    return c ? c->FakCapacity : 0;
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::DataActivator)
FOX_TYPE(fox::battle::consumables::GunGamePlayDataActivator)
FOX_TYPE(fox::battle::consumables::MeleeGamePlayDataActivator)
FOX_TYPE(fox::battle::consumables::ConsumableGamePlayDataActivator)
FOX_TYPE(fox::battle::consumables::GrenadeGamePlayDataActivator)
FOX_TYPE(fox::battle::consumables::HealGamePlayDataActivator)
FOX_TYPE(fox::battle::consumables::SpeedStimGamePlayDataActivator)
