#include "match-network/items/DataActivators.h"

#include <algorithm>

#include "match-network/items/LoadedResource.h"

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/MeleeGamePlayData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::matchnet {

namespace {

// The equipped set's capacities; null when complexData has no usable table.
const shared::protocol::ConsumableEquipmentData* Capacities(
    const shared::protocol::CompositeData* complexData) {
    auto map = complexData ? complexData->GetData<shared::protocol::ConsumableEquipmentMapData>() : nullptr;
    if (!map || !map->Map || !map->Map->ContainsKey(map->EquippedSetId)) return nullptr;
    return map->Data().get();
}

}  // namespace

const DataActivator* DataActivator::Of(const shared::ItemGamePlayDef& def) {
    if (!def._GamePlayData) return nullptr;
    if (auto* direct = dynamic_cast<const DataActivator*>(def._GamePlayData.get())) return direct;
    auto* loaded = dynamic_cast<const LoadedResource*>(def._GamePlayData.get());
    return loaded ? dynamic_cast<const DataActivator*>(loaded->Resource.get()) : nullptr;
}

std::vector<std::shared_ptr<shared::protocol::IData>> DataActivator::Activate(
    const shared::protocol::Item&, const shared::protocol::CompositeData*) const {
    return {};
}

std::vector<const rt::Type*> GunGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<shared::protocol::GunGamePlayData>()};
}
std::vector<std::shared_ptr<shared::protocol::IData>> GunGamePlayDataActivator::Activate(
    const shared::protocol::Item&, const shared::protocol::CompositeData*) const {
    return {std::make_shared<shared::protocol::GunGamePlayData>()};
}

std::vector<const rt::Type*> MeleeGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<shared::protocol::MeleeGamePlayData>()};
}
std::vector<std::shared_ptr<shared::protocol::IData>> MeleeGamePlayDataActivator::Activate(
    const shared::protocol::Item&, const shared::protocol::CompositeData*) const {
    return {std::make_shared<shared::protocol::MeleeGamePlayData>()};
}

std::vector<const rt::Type*> ConsumableGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<shared::protocol::ConsumableGamePlayData>()};
}

std::vector<std::shared_ptr<shared::protocol::IData>> ConsumableGamePlayDataActivator::Activate(
    const shared::protocol::Item& item, const shared::protocol::CompositeData* complexData) const {
    auto data = std::make_shared<shared::protocol::ConsumableGamePlayData>();
    auto amount = item.GetData<shared::protocol::AmountData>();
    data->NetworkInventoryCount = amount ? amount->Amount : 0;
    data->InMatchCount = Count(item, complexData);
    data->CurrentCount = std::min(data->NetworkInventoryCount, data->InMatchCount);
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    data->ItemDef = wrapped ? wrapped->Get<shared::protocol::ItemDef>() : nullptr;
    if (auto id = item.GetData<shared::protocol::IdIntData>())
        data->IdIntData = std::make_shared<shared::protocol::IdIntData>(id->Id);
    data->CoolDownNormalized = 1.0f;
    return {data};
}

std::int32_t GrenadeGamePlayDataActivator::Count(const shared::protocol::Item&,
                                                 const shared::protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    return c ? c->GrenadeCapacity : 0;
}

std::int32_t HealGamePlayDataActivator::Count(const shared::protocol::Item&,
                                              const shared::protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    return c ? c->FakCapacity : 0;
}

std::int32_t SpeedStimGamePlayDataActivator::Count(const shared::protocol::Item&,
                                                   const shared::protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    return c ? c->FakCapacity : 0;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ConsumableGamePlayDataActivator)
FOX_TYPE(fox::matchnet::DataActivator)
FOX_TYPE(fox::matchnet::GrenadeGamePlayDataActivator)
FOX_TYPE(fox::matchnet::GunGamePlayDataActivator)
FOX_TYPE(fox::matchnet::HealGamePlayDataActivator)
FOX_TYPE(fox::matchnet::MeleeGamePlayDataActivator)
FOX_TYPE(fox::matchnet::SpeedStimGamePlayDataActivator)
