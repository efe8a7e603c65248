#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/common/consumables/ActivationStrategies.h"
#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Nullable.h"

// The consumables' settings assets: the strategy activators that make a consumable's button
// strategy, the item settings, and the consumables' own timing.
namespace fox::battle::consumables {

// Names the strategy class it makes; the class is found in ConsumableFactories' table.
class StrategyActivator : public engine::ScriptableObject {
    FOX_CLASS(StrategyActivator, "Settings.GamePlay.Consumables.StrategyActivator", engine::ScriptableObject)
public:
    virtual std::string StrategyType() const = 0;
    // A new strategy for the item; null when the name is in no table (logged).
    std::shared_ptr<ActivationStrategy> Create(
        std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
        std::shared_ptr<core::SignalBus> signalBus) const;
};

class GrenadeStrategyActivator final : public StrategyActivator {
    FOX_CLASS(GrenadeStrategyActivator, "Settings.GamePlay.Consumables.GrenadeStrategyActivator",
              StrategyActivator)
public:
    std::string StrategyType() const override { return "GrenadeStrategy"; }
};
class HealStrategyActivator final : public StrategyActivator {
    FOX_CLASS(HealStrategyActivator, "Settings.GamePlay.Consumables.HealStrategyActivator", StrategyActivator)
public:
    std::string StrategyType() const override { return "HealStrategy"; }
};
class StimStrategyActivator final : public StrategyActivator {
    FOX_CLASS(StimStrategyActivator, "Settings.GamePlay.Consumables.StimStrategyActivator", StrategyActivator)
public:
    std::string StrategyType() const override { return "StimStrategy"; }
};

class ItemSettings : public engine::ScriptableObject {
    FOX_CLASS(ItemSettings, "Settings.GamePlay.Items.ItemSettings", engine::ScriptableObject)
public:
    std::string ItemName;
    std::string ItemPrefabName;
    std::string ItemIconName;
    std::string Group;
    std::int32_t UnlockAmount = 0;
    std::int32_t UnlockLevel = 0;
    std::int32_t SlotCount = 0;
    std::string DataActivatorName;
    rt::Nullable<std::vector<std::string>> _GroupArray;

    // All groups but the last, joined with "/"; empty (with a warning) without a group array.
    std::string GetGroupPath() const;
    FOX_SETTINGS(ItemSettings, FOX_SETTING(ItemName), FOX_SETTING(ItemPrefabName), FOX_SETTING(ItemIconName),
                 FOX_SETTING(Group), FOX_SETTING(UnlockAmount), FOX_SETTING(UnlockLevel),
                 FOX_SETTING(SlotCount), FOX_SETTING(DataActivatorName),
                 FOX_SETTING_WITH(_GroupArray, ReadGroupArray))

private:
    // A group array of another form than a list is left as it was.
    static void ReadGroupArray(const nlohmann::json& data, const char* key,
                               rt::Nullable<std::vector<std::string>>& field);
};

// A unit body's item record; no operation reads it.
class UnitSettings final : public ItemSettings {
    FOX_CLASS(UnitSettings, "Settings.GamePlay.Unit.UnitSettings", ItemSettings)
public:
    std::string ItemMaterialName;
    FOX_TUNING(UnitSettings, FOX_TUNING_FIELD(ItemMaterialName))
    void ReadJson(const nlohmann::json& data) override;
};

class ConsumableSettings final : public ItemSettings {
    FOX_CLASS(ConsumableSettings, "Settings.GamePlay.Consumables.ConsumableSettings", ItemSettings)
public:
    std::int32_t InMatchAmount = 5;
    std::uint8_t SortOrder = 0;
    std::string StrategyActivator;
    std::string VfxName = "BigExplosion";
    float Cooldown = 5.0f;
    FOX_SETTINGS_OF(ConsumableSettings, ItemSettings, FOX_SETTING(InMatchAmount), FOX_SETTING(SortOrder),
                    FOX_SETTING(StrategyActivator), FOX_SETTING(VfxName), FOX_SETTING(Cooldown))
};

// The consumables' network timing (asset "Config/ConsumableNetworkSettings").
class ConsumableNetworkSettings final : public core::Settings {
    FOX_CLASS(ConsumableNetworkSettings, "Settings.GamePlay.Consumables.ConsumableNetworkSettings",
              core::Settings)
public:
    // Seconds a sent use waits for the server's confirmation before it counts as refused.
    float ConsumableConfirmTimeout = 3.0f;
    FOX_SETTINGS(ConsumableNetworkSettings, FOX_SETTING(ConsumableConfirmTimeout))
};

}  // namespace fox::battle::consumables
