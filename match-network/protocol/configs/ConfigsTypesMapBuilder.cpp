/*
 * Builds the two opposite lookups between config record types and their room-property keys from a
 * single static table. Both directions run through BuildMap and differ only in the lambda that
 * orders the pair, so without an explicit span they cover the same records. The table is made once
 * and shared as a span, while each call builds a new map and returns it by value.
 */
#include "match-network/protocol/configs/ConfigsTypesMapBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/HealthSynchronizationConfig.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"

namespace fox::matchnet::match {
namespace {

// Takes the key from the record itself, so a type without a ConfigKey, such as PointsConfig, does
// not compile here. Bind<AIConfig>() gives "AI" paired with the type of AIConfig.
template <class T>
ConfigKeyBinding Bind() {
    return {T::ConfigKey, &rt::TypeOf<T>()};
}

// Adds the pairs in table order; Add fails on a key met twice.
template <class Map, class Pair>
Map BuildMap(std::span<const ConfigKeyBinding> bindings, Pair pair) {
    Map map;
    for (const auto& b : bindings) {
        auto [key, value] = pair(b);
        map.Add(key, value);
    }
    return map;
}

}  // namespace

std::span<const ConfigKeyBinding> ConfigsTypesMapBuilder::GetTypesKeysBinding() {
    // Static because the returned span points into it. The count has to match the entries: one too
    // many does not compile, while one too few leaves a last binding with a null Key and Type. The
    // order is independent of the union keys: TenderConfig is third here but case 11 of IConfig.
    static const std::array<ConfigKeyBinding, 11> bindings{
        Bind<AIConfig>(),
        Bind<AchievementProcessorsConfigsLibrary>(),
        Bind<TenderConfig>(),
        Bind<ControlPointsConfig>(),
        Bind<HealthSynchronizationConfig>(),
        Bind<ItemConfig>(),
        Bind<MatchData>(),
        Bind<PointsConfigAllMods>(),
        Bind<PointsValuesConfig>(),
        Bind<SpawnConfig>(),
        Bind<TimeConfig>(),
    };
    return bindings;
}

ConfigsTypesMapBuilder::KeysTypesMap ConfigsTypesMapBuilder::BuildConfigsKeysTypesMap() {
    return BuildConfigsKeysTypesMap(GetTypesKeysBinding());
}

ConfigsTypesMapBuilder::KeysTypesMap ConfigsTypesMapBuilder::BuildConfigsKeysTypesMap(
    std::span<const ConfigKeyBinding> bindings) {
    return BuildMap<KeysTypesMap>(
        bindings, [](const ConfigKeyBinding& b) { return std::pair(std::string(b.Key), b.Type); });
}

ConfigsTypesMapBuilder::TypesKeysMap ConfigsTypesMapBuilder::BuildConfigsTypesKeysMap() {
    return BuildConfigsTypesKeysMap(GetTypesKeysBinding());
}

ConfigsTypesMapBuilder::TypesKeysMap ConfigsTypesMapBuilder::BuildConfigsTypesKeysMap(
    std::span<const ConfigKeyBinding> bindings) {
    // With the type as the map's key, a repeated type fails but two types sharing one ConfigKey
    // pass; only the key-to-type map rejects those.
    return BuildMap<TypesKeysMap>(
        bindings, [](const ConfigKeyBinding& b) { return std::pair(b.Type, std::string(b.Key)); });
}

}  // namespace fox::matchnet::match
