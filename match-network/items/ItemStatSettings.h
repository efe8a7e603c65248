#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/helpers/EnumUtils.h"
#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// An item statistic the arsenal shows; stored as its integer.
enum class StatType : std::int32_t {
    Damage = 0,
    Accuracy = 1,
    Distance = 2,
    Ammo = 3,
    FireRate = 4,
    GrenadeExplosionRange = 5,
    SummaryHeal = 6,
    HP = 7,
    Armor = 8,
    GrenadeDamage = 9,
};

}  // namespace fox::matchnet

template <>
struct fox::core::EnumValues<fox::matchnet::StatType> {
    using StatType = fox::matchnet::StatType;
    static constexpr std::array Values{StatType::Damage,      StatType::Accuracy,
                                       StatType::Distance,    StatType::Ammo,
                                       StatType::FireRate,    StatType::GrenadeExplosionRange,
                                       StatType::SummaryHeal, StatType::HP,
                                       StatType::Armor,       StatType::GrenadeDamage};
};

namespace fox::matchnet {

// The statistics shown for the items whose group starts with `GroupStart`, in order.
struct ItemStatContainer {
    FOX_STRUCT(ItemStatContainer, "ItemStatContainer")
    std::string GroupStart;
    std::vector<StatType> Stats;
    FOX_SETTINGS_TABLE(ItemStatContainer, FOX_SETTING(GroupStart), FOX_SETTING_WITH(Stats, ReadStats))

private:
    // A value outside the enumeration would select no statistic downstream: it fails the asset.
    static void ReadStats(const nlohmann::json& data, const char* key, std::vector<StatType>& field);
};

// Which statistics the arsenal shows per item group and how long a bar takes to move
// ("Config/ItemStatSettings").
class ItemStatSettings final : public core::Settings {
    FOX_CLASS(ItemStatSettings, "ItemStatSettings", core::Settings)
public:
    float ProgressDuration = 1.0f;
    std::vector<ItemStatContainer> ItemStats;

    FOX_SETTINGS(ItemStatSettings, FOX_SETTING(ProgressDuration), FOX_SETTING(ItemStats))
};

}  // namespace fox::matchnet
