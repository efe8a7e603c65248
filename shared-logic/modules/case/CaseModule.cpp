/*
 * Opens cases, and keeps their sale multipliers and the advert group's cooldown. Opening starts
 * from the construct signal: the player's case is found, its pools are checked, one case is taken,
 * the cells are drawn and processed, and the rewards go out as item-count signals. A case marked
 * for double pricing then has its multiplier raised; another signal clears the multipliers when
 * the day changes. Construct data is cached per case until a definition list changes. Opening
 * works only after OnInjected, which builds the constructor and the processors.
 */
#include "shared-logic/modules/case/CaseModule.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/formatting/DateTimeUtils.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "shared-logic/modules/case/CaseConstructor.h"
#include "shared-logic/modules/case/CaseDataGroup.h"
#include "shared-logic/modules/case/CellCustomCostProcessor.h"
#include "shared-logic/modules/case/CountRewardsProcessor.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/records/ShopTabType.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"

namespace fox::shared {

namespace {

const std::string AdsCurrency = "CURRENCY_ADS";
const std::string AdGroup = "Ad";

// Math.Min of the original over floats: a NaN on the left wins.
float MinOf(float a, float b) {
    // A NaN on the right is returned too, because a < b is then false; std::min(a, b) would give a
    // in that case.
    if (a < b || std::isnan(a)) return a;
    return b;
}

}  // namespace

CaseModule::CaseModule() = default;

CaseModule::~CaseModule() = default;

void CaseModule::OnInjected() {
    CaseConstructedAction.emplace(ScheduledActionCaller());
    // Built here and not in the module's constructor, because the modules and definitions it takes
    // are set by injection.
    _CaseConstructor = std::make_unique<CaseConstructor>(_InventoryModule, _RandomModule, _ItemCasePoolDefs);
    // Pool cells carry their reward count already: they take the pools' processor, not the one that
    // turns a cell's cost into a count (their cost is 0, which would give nothing).
    cellsProcessors_ = {std::make_shared<CellCustomCostProcessor>(),
                        std::make_shared<CountRewardsProcessor::PoolProcessor>()};
    if (!_SignalBus) return;
    _links.Reset();
    _links += _SignalBus->Subscribe<&CaseModule::OnConstructCaseSignal>(this);
    _links += _SignalBus->Subscribe<&CaseModule::OnItemCountChangedSignal>(this);
    _links += _SignalBus->Subscribe<UpdateDoublePriceCooldownSharedLogicSignal,
                                    &CaseModule::CheckMultiplierCooldown>(this);
    _links += _SignalBus->Subscribe<&CaseModule::OnConsoleSetTimer>(this);
}

rt::Bytes CaseModule::SerializedState() {
    return platform::LZ4MessagePackSerializer::Serialize(State);
}

void CaseModule::SerializedState(const rt::Bytes& value) {
    try {
        // The assignment happens only once Deserialize has returned, so data that cannot be
        // decoded is logged and State keeps its former value.
        State = platform::LZ4MessagePackSerializer::Deserialize<CaseModuleState>(value);
    } catch (const std::exception& e) {
        Log("Something wrong with case module because of: {0}", e.what());
    }
}

CaseModuleState& CaseModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

std::int64_t CaseModule::Now() {
    return core::DateTimeUtils::TotalSeconds(CommandTimestamp());
}

// Inventory changes go out as signals, with a negative amount to take and a positive one to give.
// This module subscribes to the same signal, so a reward of the advert currency also concerns
// OnItemCountChangedSignal.
void CaseModule::Fire(const std::string& id, std::int32_t amount) {
    if (!_SignalBus) throw rt::NullReferenceException();
    _SignalBus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>(id, amount));
}

// Without a stored multiplier the definition's starting one applies, so clearing the map is enough
// to bring every defined case back to its starting price.
float CaseModule::GetPriceMultiplier(const std::string& caseId) {
    const CaseModuleState& state = Checked();
    if (!state.CasePriceMultiplier.IsNull())
        if (const float* stored = state.CasePriceMultiplier->TryGetValue(caseId)) return *stored;
    if (_ItemCaseDefs)
        for (const std::shared_ptr<ItemCaseDef>& def : *_ItemCaseDefs)
            if (def && def->Id == caseId) return def->StartSaleMultiplier;
    throw std::invalid_argument("Unknown case " + caseId);
}

std::int64_t CaseModule::GetCooldown(const std::string& group) {
    const CaseModuleState& state = Checked();
    if (state.CaseGroupsCooldownTimestamps.IsNull()) return 0;
    const std::int64_t* end = state.CaseGroupsCooldownTimestamps->TryGetValue(group);
    return end ? *end : 0;
}

// Cells follow the order of CellsIds, which fixes the order of the draws. For each id the first
// matching definition is taken, and an id that matches none is skipped.
CaseModule::CaseConstructData CaseModule::GetCaseConstructData(const std::string& caseId) const {
    std::shared_ptr<ItemCaseDef> def;
    if (_ItemCaseDefs)
        for (const std::shared_ptr<ItemCaseDef>& candidate : *_ItemCaseDefs)
            if (candidate && candidate->Id == caseId) {
                def = candidate;
                break;
            }
    // The original raised a bare exception here.
    if (!def) throw std::runtime_error("Exception of type 'System.Exception' was thrown.");
    CaseConstructData data;
    if (!def->CellsIds.IsNull() && _CellDefs) {
        for (const rt::Nullable<std::string>& cellId : *def->CellsIds) {
            for (const std::shared_ptr<ItemCaseCellGroupDef>& cell : *_CellDefs) {
                if (cell && cell->Id == cellId) {
                    data.AddCellDef(cell);
                    break;
                }
            }
        }
    }
    data.Cost = def->Cost;
    data.Id = caseId;
    data.Ratio = def->ExpensiveCellsRatio / 100;
    data.ExpensiveCellsCount = def->ExpensiveCellsCount;
    return data;
}

// The returned reference lasts until a later call finds either list changed and replaces the
// cache. A case that is not found throws before anything is stored, so the failure is not
// remembered.
const CaseModule::CaseConstructData& CaseModule::ConstructDataOf(const std::string& caseId) const {
    ConstructDataCache& cache = constructData_;
    const ListStamp cases = ListStamp::Of(_ItemCaseDefs.get());
    const ListStamp cells = ListStamp::Of(_CellDefs.get());
    if (cache.cases != cases || cache.cells != cells) cache = ConstructDataCache{cases, cells, {}};
    if (auto it = cache.byId.find(caseId); it != cache.byId.end()) return it->second;
    return cache.byId.emplace(caseId, GetCaseConstructData(caseId)).first->second;
}

void CaseModule::OnConstructCaseSignal(const ConstructCaseSharedLogicSignal& signal) {
    if (!_InventoryModule || !_CaseConstructor) throw rt::NullReferenceException();
    const std::string caseId = signal.CaseId.ValueOr(std::string());
    std::optional<CaseDataGroup> playerCase;
    const shared::protocol::Inventory& inventory = *_InventoryModule->Inventory();
    if (!caseId.empty()) {
        // A case id of text is the definition id its item holds.
        if (auto item = inventory::FirstWithDefId(inventory, caseId, [](const shared::protocol::Item& i) {
                return CaseDataGroup::Of(i).has_value();
            }))
            playerCase = CaseDataGroup::Of(*item);
    } else {
        // The comparison uses signal.CaseId itself, because caseId has already turned null into
        // empty text and the two are different ids here.
        for (const std::shared_ptr<shared::protocol::Item>& item : inventory.Items()) {
            if (!item) continue;
            playerCase = CaseDataGroup::Of(*item);
            if (playerCase && playerCase->DefIdData->Id == signal.CaseId) break;
            playerCase.reset();
        }
    }
    if (!playerCase) throw std::invalid_argument("No case " + caseId + " in the inventory");
    // A case that is absent is an error, but one with a count below 1 ends the command quietly.
    if (playerCase->AmountData->Amount < 1) return;

    // Everything that can fail is checked before the case is taken, so that a failing command
    // changes nothing.
    Checked();
    const CaseConstructData& data = ConstructDataOf(caseId);
    _CaseConstructor->CheckPools(data);

    Fire(caseId, -1);
    std::shared_ptr<CompleteCaseData> opened = _CaseConstructor->Construct(data);
    // The processors run before the rewards are given out, so the loop below sees the cells as
    // they leave them.
    for (const std::shared_ptr<ICellsProcessor>& processor : cellsProcessors_)
        processor->Process(*opened->CompleteCellData);
    for (const std::shared_ptr<CompleteCellData>& cell : *opened->CompleteCellData)
        if (!cell->RewardId.ValueOr(std::string()).empty() && cell->RewardCount != 0)
            Fire(*cell->RewardId, cell->RewardCount);

    // playerCase shares ownership of the item's data, so the definitions can still be read here
    // even if taking the last case removed the item.
    if (const auto def = playerCase->WrappedDefinitionsData->Get<ItemCaseDef>(); def && def->IsDoublePrice)
        RaiseMultiplier(*def);
    if (CaseConstructedAction) CaseConstructedAction->Schedule(opened);
}

void CaseModule::RaiseMultiplier(const ItemCaseDef& def) {
    CaseModuleState& state = Checked();
    if (state.CasePriceMultiplier.IsNull()) state.CasePriceMultiplier.Emplace();
    CaseModuleState::MultiplierMap& multipliers = *state.CasePriceMultiplier;
    const std::string id = def.Id.ValueOr(std::string());
    if (!multipliers.ContainsKey(id)) multipliers.Set(id, def.StartSaleMultiplier);
    // The starting value is stored first and doubled in the same call: with a start of 1 and a
    // maximum of 5, successive openings give 2, 4, 5 and 5.
    multipliers.Set(id, MinOf(2.0f * multipliers.at(id), def.MaxSaleMultiplier));
}

void CaseModule::OnItemCountChangedSignal(const ChangeItemCountSharedLogicSignal& signal) {
    if (signal.Amount <= 0 || signal.Id != AdsCurrency) return;
    CaseModuleState& state = Checked();
    if (!_ItemCaseDefs) return;
    for (const std::shared_ptr<ItemCaseDef>& def : *_ItemCaseDefs) {
        if (!def || def->Group != AdGroup || def->Cooldown == 0) continue;
        if (state.CaseGroupsCooldownTimestamps.IsNull()) state.CaseGroupsCooldownTimestamps.Emplace();
        // The end is stored per group, so when several advert cases have a cooldown the last in
        // definition order decides: 600 then 300 at time 1000 leaves 1300.
        state.CaseGroupsCooldownTimestamps->Set(*def->Group, Now() + def->Cooldown);
    }
}

void CaseModule::CheckMultiplierCooldown() {
    CaseModuleState& state = Checked();
    // The day as the command's clock reads it, without any time-zone conversion.
    const std::int32_t day = CommandTimestamp().DayOfYear();
    // Any different day clears the multipliers, not only a later one; a repeat on the same day,
    // such as 32 and 32, keeps them.
    if (state.DoublePriceCooldown != day) {
        if (state.CasePriceMultiplier.IsNull()) state.CasePriceMultiplier.Emplace();
        state.CasePriceMultiplier->Clear();
    }
    state.DoublePriceCooldown = day;
}

void CaseModule::OnConsoleSetTimer(const ConsoleCaseRewardSetTimerSignal& signal) {
    CaseModuleState& state = Checked();
    if (state.CaseGroupsCooldownTimestamps.IsNull()) state.CaseGroupsCooldownTimestamps.Emplace();
    // The new end replaces a running cooldown: a Time of 60 at 1000 gives 1060. It is stored
    // before the shop tab signals go out, so their listeners can read it.
    state.CaseGroupsCooldownTimestamps->Set(AdGroup, signal.Time + Now());
    if (!_SignalBus) return;
    _SignalBus->FireSignal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::Chests));
    _SignalBus->FireSignal(std::make_shared<UpdateShopTabSharedLogicSignal>(ShopTabType::VerticalChests));
}

template const rt::Type& calls::ModuleClass<CaseModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::CaseModule)
