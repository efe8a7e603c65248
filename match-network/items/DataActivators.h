#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ScriptableObject.h"
#include "match-network/protocol/loadout/GamePlayRecords.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"

// Data activators: settings assets that make an item's battle records from its definitions and, for a
// consumable, name its controller class (resolved by ConsumableFactories).
namespace fox::matchnet {

class DataActivator : public engine::ScriptableObject {
    FOX_CLASS(DataActivator, "Settings.GamePlay.Items.DataActivator", engine::ScriptableObject)
public:
    // The activator an item's gameplay definition names, as the items service loaded it (the engine
    // owns the asset: the pointer only borrows it); null without one.
    static const DataActivator* Of(const shared::ItemGamePlayDef& def);

    virtual std::vector<const rt::Type*> Types() const { return {}; }
    // What the activator makes of an item (loadout::GamePlayRecords).
    virtual loadout::GamePlayKind Kind() const { return loadout::GamePlayKind::None; }
    // One new record per type of Types.
    std::vector<std::shared_ptr<shared::protocol::IData>> Activate(
        const shared::protocol::Item& item, const shared::protocol::CompositeData* complexData) const;
};

class GunGamePlayDataActivator final : public DataActivator {
    FOX_CLASS(GunGamePlayDataActivator, "Settings.GamePlay.Items.GunGamePlayDataActivator", DataActivator)
public:
    std::vector<const rt::Type*> Types() const override;
    loadout::GamePlayKind Kind() const override { return loadout::GamePlayKind::Gun; }
};

class MeleeGamePlayDataActivator final : public DataActivator {
    FOX_CLASS(MeleeGamePlayDataActivator, "Settings.GamePlay.Items.MeleeGamePlayDataActivator", DataActivator)
public:
    std::vector<const rt::Type*> Types() const override;
    loadout::GamePlayKind Kind() const override { return loadout::GamePlayKind::Melee; }
};

// A consumable's record: the counts it starts the match with, and the controller class it gets.
class ConsumableGamePlayDataActivator : public DataActivator {
    FOX_CLASS(ConsumableGamePlayDataActivator, "Settings.GamePlay.Items.ConsumableGamePlayDataActivator",
              DataActivator)
public:
    std::vector<const rt::Type*> Types() const override;
    // The in-match capacity from the equipped set's consumable capacities in complexData (0 without).
    std::int32_t Count(const shared::protocol::Item& item,
                       const shared::protocol::CompositeData* complexData) const;
    virtual std::string GamePlayControllerType() const = 0;
};

class GrenadeGamePlayDataActivator final : public ConsumableGamePlayDataActivator {
    FOX_CLASS(GrenadeGamePlayDataActivator, "Settings.GamePlay.Items.GrenadeGamePlayDataActivator",
              ConsumableGamePlayDataActivator)
public:
    loadout::GamePlayKind Kind() const override { return loadout::GamePlayKind::Grenade; }
    std::string GamePlayControllerType() const override { return "GrenadeConsumableController"; }
};

class HealGamePlayDataActivator final : public ConsumableGamePlayDataActivator {
    FOX_CLASS(HealGamePlayDataActivator, "Settings.GamePlay.Items.HealGamePlayDataActivator",
              ConsumableGamePlayDataActivator)
public:
    loadout::GamePlayKind Kind() const override { return loadout::GamePlayKind::Heal; }
    std::string GamePlayControllerType() const override { return "HealConsumableController"; }
};

class SpeedStimGamePlayDataActivator final : public ConsumableGamePlayDataActivator {
    FOX_CLASS(SpeedStimGamePlayDataActivator, "Settings.GamePlay.Items.SpeedStimGamePlayDataActivator",
              ConsumableGamePlayDataActivator)
public:
    loadout::GamePlayKind Kind() const override { return loadout::GamePlayKind::SpeedStim; }
    std::string GamePlayControllerType() const override { return "HealConsumableController"; }
};

}  // namespace fox::matchnet
