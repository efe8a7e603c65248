#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/Nullable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/data/ListStamp.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemCaseCellGroupDef.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCasePoolDef.h"
#include "shared-logic/modules/case/ICellsProcessor.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/records/CaseModuleState.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class CaseConstructor;
class ConstructCaseSharedLogicSignal;
class ChangeItemCountSharedLogicSignal;
class ConsoleCaseRewardSetTimerSignal;

// Opens the player's cases: one case leaves the inventory, every cell draws one reward by weight from
// its pool (client and back-end draw the same, from the rules' generator) and the rewards go to the
// inventory. Also keeps the advert case's cooldown and the price multipliers of cases that get
// dearer with each opening until the day changes.
class CaseModule : public SharedLogicModule<CaseModuleState>, public core::IDependent {
    FOX_CLASS(CaseModule, "CorvidLib.SharedLogic.Modules.CaseModule", SharedLogicModule<CaseModuleState>,
              core::IDependent)
    FOX_DEPENDENCIES(CaseModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_RandomModule),
                     FOX_DEPENDENCY(_InventoryModule), FOX_DEPENDENCY(_ItemCaseDefs),
                     FOX_DEPENDENCY(_CellDefs), FOX_DEPENDENCY(_ItemCasePoolDefs))
public:
    // What the constructor opens: the case's cells in cell order and its pricing.
    struct CaseConstructData {
        static constexpr float RandomRatio = 0.2f;

        rt::Nullable<std::string> Id;
        std::vector<std::shared_ptr<ItemCaseCellGroupDef>> Cells;
        std::int32_t Cost = 0;
        float Ratio = 0.0f;
        std::int32_t ExpensiveCellsCount = 0;

        void AddCellDef(std::shared_ptr<ItemCaseCellGroupDef> def) { Cells.push_back(std::move(def)); }
    };

    CaseModule();
    ~CaseModule() override;

    // The opened case, after the command.
    std::optional<ScheduledAction<std::shared_ptr<CompleteCaseData>>> CaseConstructedAction;

    // The stored multiplier of a double-price case, else its StartSaleMultiplier; an unknown case is
    // std::invalid_argument.
    float GetPriceMultiplier(const std::string& caseId);
    // When the group's cooldown ends (seconds since 1970), 0 when it has none.
    std::int64_t GetCooldown(const std::string& group);

    // The case's cells and pricing from its definition; a case without one is an error.
    CaseConstructData GetCaseConstructData(const std::string& caseId) const;

    void OnInjected() override;
    // Written and read with the LZ4 MessagePack serializer itself; a state that cannot be read is
    // logged and the module keeps the one it has.
    rt::Bytes SerializedState() override;
    void SerializedState(const rt::Bytes& value) override;

    // The handlers of the rules signals.
    void OnConstructCaseSignal(const ConstructCaseSharedLogicSignal& signal);
    void OnItemCountChangedSignal(const ChangeItemCountSharedLogicSignal& signal);
    void CheckMultiplierCooldown();
    void OnConsoleSetTimer(const ConsoleCaseRewardSetTimerSignal& signal);

private:
    CaseModuleState& Checked() const;
    std::int64_t Now();
    void Fire(const std::string& id, std::int32_t amount);
    void RaiseMultiplier(const ItemCaseDef& def);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<RandomModule> _RandomModule;
    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<DefsList<ItemCaseDef>> _ItemCaseDefs;
    std::shared_ptr<DefsList<ItemCaseCellGroupDef>> _CellDefs;
    std::shared_ptr<DefsList<ItemCasePoolDef>> _ItemCasePoolDefs;
    std::unique_ptr<CaseConstructor> _CaseConstructor;
    // GetCaseConstructData's answers by case id, for the case and cell lists as they were (storage
    // and length) when they were read; a case without definition is not kept.
    const CaseConstructData& ConstructDataOf(const std::string& caseId) const;
    struct ConstructDataCache {
        ListStamp cases;
        ListStamp cells;
        std::unordered_map<std::string, CaseConstructData> byId;
    };
    mutable ConstructDataCache constructData_;
    // Run in order over the drawn cells before the rewards are given.
    std::vector<std::shared_ptr<ICellsProcessor>> cellsProcessors_;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
