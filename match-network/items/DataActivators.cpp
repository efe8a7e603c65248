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
const protocol::ConsumableEquipmentData* Capacities(const protocol::CompositeData* complexData) {
    auto map = complexData ? complexData->GetData<protocol::ConsumableEquipmentMapData>() : nullptr;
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

std::vector<std::shared_ptr<protocol::IData>> DataActivator::Activate(const protocol::Item&,
                                                                      const protocol::CompositeData*) const {
    return {};
}

std::vector<const rt::Type*> GunGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<protocol::GunGamePlayData>()};
}
std::vector<std::shared_ptr<protocol::IData>> GunGamePlayDataActivator::Activate(
    const protocol::Item&, const protocol::CompositeData*) const {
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
    data->NetworkInventoryCount = amount ? amount->Amount : 0;
    data->InMatchCount = Count(item, complexData);
    data->CurrentCount = std::min(data->NetworkInventoryCount, data->InMatchCount);
    auto wrapped = item.GetData<protocol::WrappedDefinitionsData>();
    data->ItemDef = wrapped ? wrapped->Get<protocol::ItemDef>() : nullptr;
    if (auto id = item.GetData<protocol::IdIntData>())
        data->IdIntData = std::make_shared<protocol::IdIntData>(id->Id);
    data->CoolDownNormalized = 1.0f;
    return {data};
}

std::int32_t GrenadeGamePlayDataActivator::Count(const protocol::Item&,
                                                 const protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    return c ? c->GrenadeCapacity : 0;
}

std::int32_t HealGamePlayDataActivator::Count(const protocol::Item&,
                                              const protocol::CompositeData* complexData) const {
    const auto* c = Capacities(complexData);
    return c ? c->FakCapacity : 0;
}

std::int32_t SpeedStimGamePlayDataActivator::Count(const protocol::Item&,
                                                   const protocol::CompositeData* complexData) const {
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
