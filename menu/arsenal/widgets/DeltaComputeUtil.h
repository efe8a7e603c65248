#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match-network/protocol/items/DefinitionExtensions.h"
#include "runtime/Dictionary.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemDefinitionData.h"

namespace fox::menu {

using ItemDefinitionsById =
    rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>;
// A stat's value for definitions with the given upgrades installed (upgrades may be null).
using StatValueFunction =
    std::function<float(const shared::protocol::ItemDefinitionData&, const matchnet::protocol::ItemList*)>;

// What a delta compares against: definitions and the upgrades to apply to them (may be none).
class DeltaItem {
public:
    DeltaItem(std::shared_ptr<shared::protocol::ItemDefinitionData> item,
              std::optional<matchnet::protocol::ItemList> upgrades)
        : Item(std::move(item)), Upgrades(std::move(upgrades)) {}

    std::shared_ptr<shared::protocol::ItemDefinitionData> Item;
    std::optional<matchnet::protocol::ItemList> Upgrades;
};

// One stat of the item card: its bar's maximum, its name's key, whether definitions have it and its value.
class StatContainer {
public:
    using ExistenceFunction = std::function<bool(const shared::protocol::ItemDefinitionData&)>;

    StatContainer(float maxValue, std::string localizationKey, ExistenceFunction existenceCallback,
                  StatValueFunction valueCallback)
        : MaxValue(maxValue),
          LocalizationKey(std::move(localizationKey)),
          ValueCallback(std::move(valueCallback)),
          ExistenceCallback(std::move(existenceCallback)) {}

    const float MaxValue;
    const std::string LocalizationKey;
    const StatValueFunction ValueCallback;
    const ExistenceFunction ExistenceCallback;
};

// The inputs of one delta.
struct DeltaComputationData {
    std::int32_t ItemStatValue = 0;
    std::shared_ptr<menu::DeltaItem> DeltaItem;
    std::shared_ptr<menu::StatContainer> StatContainer;
    std::int32_t CharStatValue = 0;
    std::shared_ptr<shared::protocol::ItemDefinitionData> CharStatDefinitionData;
    std::shared_ptr<shared::protocol::ItemDefinitionData> BaseItem;
};

class DeltaComputation {
public:
    virtual ~DeltaComputation() = default;
    virtual std::int32_t ComputeDelta(const DeltaComputationData& data) const = 0;
};

// The compared definitions' value less the shown one.
class StandardItemDeltaComputation final : public DeltaComputation {
public:
    std::int32_t ComputeDelta(const DeltaComputationData& data) const override;
};

// What swapping the shown body part for the compared one makes to the character's value.
class BodyPartItemDeltaComputation final : public DeltaComputation {
public:
    std::int32_t ComputeDelta(const DeltaComputationData& data) const override;
};

struct DeltaComputeUtil {
    // value(delta item, its upgrades) + character value - current value, unrounded.
    static float ComputeDelta(float currentValue, float charValue, const StatValueFunction& value,
                              const DeltaItem& deltaItem);
    // The next level's definitions, or the item's own at its last level (a delta of 0).
    static std::shared_ptr<shared::protocol::ItemDefinitionData> GetNextLevelItem(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions);
    // "RIFLE_AR_3" is "RIFLE_AR_4"; an id whose last piece is no number is itself.
    static std::string ComputeNextLevelItemId(const std::string& id);
    // "{name}_1", "{name}_2", ... up to the first level missing.
    static std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> GetAllLevelItemsDefs(
        const shared::protocol::Item& item, const ItemDefinitionsById& definitions);
    // "+3", "-2", "" for 0.
    static std::string GetSignedDelta(std::int32_t delta);
    // Half to even on the double of the value.
    static std::int32_t RoundStat(float value);
};

}  // namespace fox::menu
