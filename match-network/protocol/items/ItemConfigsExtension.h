#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/ItemConfigData.h"

namespace fox::matchnet::protocol {

// Typed access to an item's configs and the fold of its upgrades' config values into one of them.
struct ItemConfigsExtension {
    using Value = std::shared_ptr<shared::ComplexValue>;

    // The data's container must be an ItemConfigsContainer, else DefinitionsCastException
    // "<color=red>Cant cast type:*{0}* to {1}</color>" (the held type, empty for none; the container type).
    template <class T>
    static std::shared_ptr<T> GetItemConfig(const shared::protocol::ItemConfigData& itemConfigData) {
        return ContainerOf(itemConfigData).GetConfig<T>();
    }

    // The base's base value, then each upgrade's T config value in order: a base value replaces the
    // result and ends the walk; a mul adds base × mul (every multiplier scales the given base); an add
    // adds. 0 without a result. A mul with no base to scale is logged and skipped.
    template <class T>
    static float Fold(const Value& base, const ItemList* upgrades,
                      const std::function<Value(const T&)>& getter) {
        std::optional<float> result;
        if (base) result = base->BaseValue;
        if (upgrades && getter)
            for (const auto& upgrade : *upgrades) {
                auto data = upgrade ? upgrade->GetData<shared::protocol::ItemConfigData>() : nullptr;
                auto container =
                    data ? std::dynamic_pointer_cast<ItemConfigsContainer>(data->ItemConfigs) : nullptr;
                auto config = container ? container->GetConfig<T>() : nullptr;
                if (!config) continue;
                Value v = getter(*config);
                if (!v) continue;
                if (v->HasBaseValue()) {
                    result = v->BaseValue;
                    break;
                }
                if (v->HasMulValue()) {
                    if (base && result)
                        *result += base->BaseValue * v->MulValue;
                    else
                        core::ConsoleLog::LogError("Cant apply the multiplier of " + rt::TypeOf<T>().Name() +
                                                   " without a base value");
                }
                if (v->HasAddValue() && result) *result += v->AddValue;
            }
        return result.value_or(0.0f);
    }

private:
    static const ItemConfigsContainer& ContainerOf(const shared::protocol::ItemConfigData& itemConfigData);
};

}  // namespace fox::matchnet::protocol
