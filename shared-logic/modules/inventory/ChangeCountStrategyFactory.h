#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/signals/SignalBus.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::shared {

class ContractModule;

// Chooses the strategy of one count change by the item's group (first match wins).
class ChangeCountStrategyFactory {
public:
    // What the strategies are made with; the inventory module owns all of it.
    struct Ctx {
        ScheduledAction<std::int32_t>* CardGained = nullptr;
        ScheduledAction<std::string>* FirstCardItemDrop = nullptr;
        shared::protocol::Inventory* Inventory = nullptr;
        ScheduledAction<std::string, std::int32_t>* CurrencyGained = nullptr;
        core::SignalBus* SignalBus = nullptr;
        const DefsList<DefaultEquipmentDef>* DefaultEquipmentDefs = nullptr;
        const shared::DefinitionsWrapper* DefinitionsWrapper = nullptr;
        // Weak: the contract module reaches the inventory through its own dependencies.
        std::weak_ptr<shared::ContractModule> ContractModule;
    };

    explicit ChangeCountStrategyFactory(Ctx ctx) : ctx_(std::move(ctx)) {}

    // The strategy of the kind that fits, made on first use and kept with the factory, or the shared
    // null strategy of the factory when none fits.
    std::shared_ptr<ChangeCountStrategy> GetFactory(const ItemGroupDef* groupDef,
                                                    const shared::protocol::Item* item) const;

private:
    enum Kind { Consumable, Card, Experience, Pack, Currency, EquipBox, Case, ContractSlot, None, KindCount };
    template <class S, class... A>
    const std::shared_ptr<ChangeCountStrategy>& Made(Kind kind, A&&... args) const {
        std::shared_ptr<ChangeCountStrategy>& made = made_[kind];
        if (!made) made = std::make_shared<S>(std::forward<A>(args)...);
        return made;
    }

    Ctx ctx_;
    mutable std::array<std::shared_ptr<ChangeCountStrategy>, KindCount> made_;
};

}  // namespace fox::shared
