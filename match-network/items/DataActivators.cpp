/*
 * Finds the activator behind a gameplay definition and lets it make the item's battle records.
 * Activate is shared by the activators: it passes their Kind to GamePlayRecords, so a subclass
 * chooses its records by overriding Kind, and Types has to name the matching record type.
 */
#include "match-network/items/DataActivators.h"

#include "match-network/items/LoadedResource.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/MeleeGamePlayData.h"

namespace fox::matchnet {

// The definition may hold the activator itself or a LoadedResource that wraps it; both are tried
// in that order. Null covers a definition without data, data of another type and a resource that
// is no activator.
const DataActivator* DataActivator::Of(const shared::ItemGamePlayDef& def) {
    if (!def._GamePlayData) return nullptr;
    if (auto* direct = dynamic_cast<const DataActivator*>(def._GamePlayData.get())) return direct;
    auto* loaded = dynamic_cast<const LoadedResource*>(def._GamePlayData.get());
    return loaded ? dynamic_cast<const DataActivator*>(loaded->Resource.get()) : nullptr;
}

std::vector<std::shared_ptr<shared::protocol::IData>> DataActivator::Activate(
    const shared::protocol::Item& item, const shared::protocol::CompositeData* complexData) const {
    return loadout::GamePlayRecords::Make(Kind(), item, complexData);
}

std::vector<const rt::Type*> GunGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<shared::protocol::GunGamePlayData>()};
}

std::vector<const rt::Type*> MeleeGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<shared::protocol::MeleeGamePlayData>()};
}

std::vector<const rt::Type*> ConsumableGamePlayDataActivator::Types() const {
    return {&rt::TypeOf<shared::protocol::ConsumableGamePlayData>()};
}

std::int32_t ConsumableGamePlayDataActivator::Count(
    const shared::protocol::Item&, const shared::protocol::CompositeData* complexData) const {
    // The item plays no part: the kind and complexData alone decide the count.
    return loadout::GamePlayRecords::InMatchCapacity(Kind(), complexData);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ConsumableGamePlayDataActivator)
FOX_TYPE(fox::matchnet::DataActivator)
FOX_TYPE(fox::matchnet::GrenadeGamePlayDataActivator)
FOX_TYPE(fox::matchnet::GunGamePlayDataActivator)
FOX_TYPE(fox::matchnet::HealGamePlayDataActivator)
FOX_TYPE(fox::matchnet::MeleeGamePlayDataActivator)
FOX_TYPE(fox::matchnet::SpeedStimGamePlayDataActivator)
