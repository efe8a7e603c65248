/*
 * Runs the contracts panel: builds controllers for today's contracts and the contract slots from
 * copies taken from the rules, and turns their clicks into purchases, ads and reward claims. A
 * purchase goes out as a signal with a callback, and the callback sends the command to the rules.
 * The rules answer through module events, whose handlers refresh the slot and redraw what changed.
 * The selected card and the selected slot are raw pointers into the controller lists, shared by
 * the selecting and buying steps, so a rebuild of the lists has to renew them.
 */
#include "menu/goals/ContractService.h"

#include <algorithm>
#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "backend/commands/SharedLogicCommand.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/RewardSignals.h"
#include "core/logging/ConsoleLog.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/ShopReward.h"
#include "menu/services/EndDayTimerService.h"
#include "runtime/DateTime.h"
#include "runtime/Format.h"
#include "shared-logic/modules/CurrencyType.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

// What the analytics are told a spend was for.
constexpr std::int32_t kSpentOnContract = 0;
constexpr std::int32_t kSpentOnContractSlot = 1;

// The inventory keeps a slot as an item named after its number: slot 2 is CONTRACT_SLOT_2.
// SlotItem finds the price under this id and TryBuySlot raises the count of the same item, so the
// format must match the inventory's ids.
std::string ContractSlotItemId(std::int32_t slotId) {
    return rt::Format("CONTRACT_SLOT_{0}", slotId);
}

// Names for the developer console. There is no default case, so a value outside the enum reaches
// the empty string at the end.
const char* ContractSlotStateName(shared::ContractSlotState state) {
    switch (state) {
        case shared::ContractSlotState::Empty: return "Empty";
        case shared::ContractSlotState::Locked: return "Locked";
        case shared::ContractSlotState::Active: return "Active";
        case shared::ContractSlotState::Completed: return "Completed";
        case shared::ContractSlotState::AvailableForBuy: return "AvailableForBuy";
        case shared::ContractSlotState::AvailableForAds: return "AvailableForAds";
    }
    return "";
}

}  // namespace

ContractService::ContractService() = default;

// Repeats the parts of Unload that matter when the object goes, because the callbacks hold this.
// The module and frame links end first, so that neither reaches controllers that are being
// disposed. If Unload has run already, the controllers' views are not disposed a second time.
ContractService::~ContractService() {
    _moduleLinks.Reset();
    _frame.Reset();
    DisposeControllers();
    if (_EndDayTimer) _EndDayTimer->Dispose();
    if (_panelButton && _panelClick) _panelButton->onClick.Remove(_panelClick);
}

// For callbacks that may run after the service has gone. The service must be owned by a
// shared_ptr, otherwise shared_from_this throws.
std::weak_ptr<ContractService> ContractService::Weak() {
    return std::static_pointer_cast<ContractService>(shared_from_this());
}

// Gets the data first, then the views, then subscribes, and starts the day timer and the frame
// update last. Without the contract module or the rules' container it logs an error and returns
// before anything is subscribed. The inventory module may be missing: SlotItem and SlotPrice then
// return null.
void ContractService::Load() {
    _ContractModule = _SharedLogic ? _SharedLogic->GetModule<shared::ContractModule>() : nullptr;
    _InventoryModule = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    if (!_ContractModule || !_SharedLogic->Container()) {
        core::ConsoleLog::LogError("ContractService: no contract module");
        return;
    }
    _ContractDefs = _SharedLogic->Container()->Resolve<shared::DefsList<shared::ContractDef>>();
    _ContractChallengeDefs =
        _SharedLogic->Container()->Resolve<shared::DefsList<shared::ContractChallengeDef>>();

    if (_UiService) {
        if (auto* panel = _UiService->GetPanel<ui::ContractsPanel>()) {
            _ContractsPanel = engine::Ref<ui::ContractsPanel>(panel);
            for (ContractView* view : panel->GetViews<ContractView>()) _ContractViews.emplace_back(view);
            for (ContractSlotView* view : panel->GetViews<ContractSlotView>())
                _ContractSlotViews.emplace_back(view);
            // The panel's background deselects.
            if (auto* background = panel->GetView<ui::ButtonView>(); background && background->Button) {
                // Button and handle are kept so that Unload and the destructor can take the click
                // off again; the callback holds this.
                _panelButton = background->Button;
                _panelClick = _panelButton->onClick.Add([this] { OnContractSelect(nullptr); });
            }
        }
        if (auto* lobby = _UiService->GetPanel<ui::LobbyPanel>())
            for (ContractWidgetView* view : lobby->GetViews<ContractWidgetView>())
                _ContractWidgetViews.emplace_back(view);
    }

    // Up before the first signal goes out, because the purchase callbacks do nothing while it is
    // false.
    _loaded = true;
    SubscribeModuleEvents();
    SubscribeSignals();
    // Fired after the subscriptions, so that a list update that follows from it finds
    // OnUpdateContractsList linked.
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<shared::InitContractsSharedLogicSignal>());
    StartEndDayTimer();
    if (_FrameEventProvider)
        _frame = _FrameEventProvider->OnUpdate().Subscribe<&ContractService::OnFrame>(this);
}

// Lowers _loaded first, so that purchase callbacks still on their way give up, and drops the
// action that waits for the next frame. The controllers are disposed but stay in their lists until
// the next list update clears them.
void ContractService::Unload() {
    _loaded = false;
    UnsubscribeModuleEvents();
    DisposeControllers();
    if (_EndDayTimer) {
        _EndDayTimer->Dispose();
        _EndDayTimer.reset();
    }
    _frame.Reset();
    _AfterSlotCharged = nullptr;
    if (_panelButton && _panelClick) _panelButton->onClick.Remove(_panelClick);
    _panelClick = {};
}

// Gathers the links in _moduleLinks, so that one Reset ends them together; an event the module
// does not have is skipped. The module pointer is used without a test, so this may run only after
// Load has checked it.
void ContractService::SubscribeModuleEvents() {
    shared::ContractModule& m = *_ContractModule;
    if (m.ContractsListUpdated)
        _moduleLinks += m.ContractsListUpdated->SubscribeScoped([this] { OnUpdateContractsList(); });
    if (m.ContractStarted)
        _moduleLinks += m.ContractStarted->SubscribeScoped(
            [this](std::int32_t slot, const std::string& id) { OnContractStarted(slot, id); });
    if (m.ContractProgressUpdated)
        _moduleLinks += m.ContractProgressUpdated->SubscribeScoped(
            [this](std::int32_t slot, const std::shared_ptr<shared::Contract>& c) {
                OnContractUpdated(slot, c);
            });
    if (m.ContractCompleted)
        _moduleLinks += m.ContractCompleted->SubscribeScoped(
            [this](std::int32_t slot, const std::string& id) { OnContractCompleted(slot, id); });
    if (m.ContractCanceled)
        _moduleLinks += m.ContractCanceled->SubscribeScoped(
            [this](std::int32_t slot, const std::string& id, std::int64_t day) {
                OnContractCanceled(slot, id, day);
            });
    if (m.SlotBought)
        _moduleLinks += m.SlotBought->SubscribeScoped([this](std::int32_t slot) { OnSlotBought(slot); });
    if (m.RewardTaken)
        _moduleLinks +=
            m.RewardTaken->SubscribeScoped([this](const std::string& id, const std::string& item,
                                                  std::int32_t amount) { OnRewardTaken(id, item, amount); });
}

void ContractService::UnsubscribeModuleEvents() {
    _moduleLinks.Reset();
}

void ContractService::SubscribeSignals() {
    // Without a bus the panel is still drawn from the module events, but purchases and ads do
    // nothing.
    if (!_SignalBus) return;
    _SignalBus->Subscribe<ui::ToContractsSignal>(
        [this](const ui::ToContractsSignal&) { OnToContractsClick(); }, this);
    _SignalBus->Subscribe<ui::BackClickSignal>([this](const ui::BackClickSignal&) { OnBackClick(); }, this);
    _SignalBus->Subscribe<AdWatchedSignal>([this](const AdWatchedSignal& s) { OnAdWatched(s); }, this);
    _SignalBus->Subscribe<battle::DevContractSignal>(
        [this](const std::shared_ptr<battle::DevContractSignal>&) { PrintContracts(); }, this);
    _SignalBus->Subscribe<battle::ClearContractDevSignal>(
        [this](const std::shared_ptr<battle::ClearContractDevSignal>&) { ClearContracts(); }, this);
}

// Leaves the controllers in their lists, so the raw selection pointers stay valid until
// OnUpdateContractsList resets them. A second call does not touch the views again, since a
// controller disposes its view once.
void ContractService::DisposeControllers() {
    for (auto& slot : _ContractSlotControllers) slot->Dispose();
    for (auto& contract : _ContractControllers) contract->Dispose();
}

// Unix-style seconds for the countdown sum in FillController, from the shared time service or,
// without one, from the engine's clock.
std::int64_t ContractService::NowSeconds() const {
    const rt::DateTime now = _SharedTimeContextService
                                 ? _SharedTimeContextService->UtcNow()
                                 : rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    return EndDayTimerService::TotalSeconds(now);
}

// Null when the definitions were not resolved or hold no such id. The controllers accept that null
// and skip drawing.
std::shared_ptr<shared::ContractDef> ContractService::ContractDefOf(
    const rt::Nullable<std::string>& id) const {
    if (!_ContractDefs) return nullptr;
    for (const auto& def : *_ContractDefs)
        if (def && def->Id == id) return def;
    return nullptr;
}

std::shared_ptr<shared::ContractChallengeDef> ContractService::ChallengeDefOf(
    const rt::Nullable<std::string>& id) const {
    if (!_ContractChallengeDefs) return nullptr;
    for (const auto& def : *_ContractChallengeDefs)
        if (def && def->Id == id) return def;
    return nullptr;
}

// Null when there is no inventory or when it has no item for this slot.
std::shared_ptr<shared::protocol::Item> ContractService::SlotItem(std::int32_t slotId) const {
    const auto inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    if (!inventory) return nullptr;
    const auto it = inventory->ItemsMap.find(ContractSlotItemId(slotId));
    return it == inventory->ItemsMap.end() ? nullptr : it->second;
}

// Null means that no price is known. Callers differ here: the card and the slot offer show 0,
// while TryBuySlot logs an error and stops.
std::shared_ptr<shared::ItemCurrencyDef> ContractService::SlotPrice(std::int32_t slotId) const {
    const auto item = SlotItem(slotId);
    return item ? shared::inventory::DefinitionOf<shared::ItemCurrencyDef>(*item) : nullptr;
}

// Turns a slot number from the rules into its controller, using the number as the index into both
// the controllers and a fresh copy of the slots. The controller gets the fresh slot before it is
// returned, because the copy it held may be out of date. A number outside the list, such as 3 with
// three controllers, gives null, which the callers take as nothing to do.
ContractSlotController* ContractService::RefreshedSlot(std::int32_t slotId) {
    if (slotId < 0 || slotId >= static_cast<std::int32_t>(_ContractSlotControllers.size())) return nullptr;
    ContractSlotController* controller = _ContractSlotControllers[static_cast<std::size_t>(slotId)].get();
    const auto slots = _ContractModule->CurrentSlotsCopy();
    if (static_cast<std::size_t>(slotId) < slots.size())
        controller->SetContractSlot(slots[static_cast<std::size_t>(slotId)]);
    return controller;
}

// The slots are searched before Completed is read, so a contract that sits in a slot shows as
// active whatever its flag says. Id and creation day must both match: a contract from yesterday
// that still runs does not mark today's card with the same id as active.
const ContractShowStrategyBase& ContractService::GetContractStrategy(const shared::Contract& contract) const {
    for (const auto& slot : _ContractModule->CurrentSlotsCopy())
        if (slot && slot->Contract && slot->Contract->Id == contract.Id &&
            slot->Contract->DayCreatingTimestamp == contract.DayCreatingTimestamp)
            return ContractShowStrategies::ActiveStrategy;
    if (contract.Completed) return ContractShowStrategies::ReadyStrategy;
    return ContractShowStrategies::AvailableStrategy;
}

// Returns the addresses of the shared strategies, which OnUpdateContractsList compares. A state
// outside the enum gives null, and the callers then leave the slot's look as it is.
const ContractSlotShowStrategyBase* ContractService::GetSlotStrategy(const shared::ContractSlot& slot) const {
    switch (slot.SlotState) {
        case shared::ContractSlotState::Empty: return &ContractShowStrategies::EmptySlotStrategy;
        case shared::ContractSlotState::Locked: return &ContractShowStrategies::NotAvailableSlotStrategy;
        case shared::ContractSlotState::Active: return &ContractShowStrategies::ActiveSlotStrategy;
        case shared::ContractSlotState::Completed: return &ContractShowStrategies::ReadySlotStrategy;
        case shared::ContractSlotState::AvailableForBuy: return &ContractShowStrategies::BuySlotStrategy;
        case shared::ContractSlotState::AvailableForAds: return &ContractShowStrategies::AdsSlotStrategy;
    }
    return nullptr;
}

// Rebuilds both controller lists from the rules. The order matters: the selection is noted as ids
// and the pointers are cleared before the lists are emptied, because emptying them destroys the
// controllers those pointers refer to.
void ContractService::OnUpdateContractsList() {
    // The selection outlives a rebuild: it moves to the new controllers of the same contract and slot.
    rt::Nullable<std::string> selectedId;
    std::int64_t selectedDay = 0;
    if (_SelectedContractController && _SelectedContractController->Contract()) {
        selectedId = _SelectedContractController->Contract()->Id;
        selectedDay = _SelectedContractController->Contract()->DayCreatingTimestamp;
    }
    // Stands for no selected slot when it is -1, so that the test at the end of the slot loop is
    // not meant to match.
    const std::int32_t selectedSlot = _SelectedSlotController && _SelectedSlotController->ContractSlot()
                                          ? _SelectedSlotController->ContractSlot()->SlotId
                                          : -1;
    _SelectedContractController = nullptr;
    _SelectedSlotController = nullptr;
    // The old controllers let go of their views before new ones take the same cards; disposing
    // them later would hit a card already in use.
    DisposeControllers();
    _ContractSlotControllers.clear();
    _ContractControllers.clear();

    // In their order now: a done contract's card has moved last.
    if (_ContractsPanel) {
        _ContractViews.clear();
        // The true also collects inactive cards, so a hidden card keeps its place in the list.
        for (ContractView* view : _ContractsPanel->gameObject()->GetComponentsInChildren<ContractView>(true))
            _ContractViews.emplace_back(view);
    }
    const auto contracts = _ContractModule->CurrentContractsCopy();
    // Contract i is drawn on card i. A null contract leaves its card alone, and the first contract
    // without a card ends the loop: with 3 cards, contract 3 is logged and later ones get no
    // controller.
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        const auto& contract = contracts[i];
        if (!contract) continue;
        if (i >= _ContractViews.size()) {
            core::ConsoleLog::LogError(
                rt::Format("ContractService: no card for contract {0}", contract->Id.ValueOr(std::string())));
            break;
        }
        auto controller = std::make_unique<ContractController>(
            contract, _ContractViews[i].get(), ContractDefOf(contract->Id),
            ChallengeDefOf(contract->ChallengeId), _Localization);
        controller->OnSelect.Add([this](ContractController* c) { OnContractSelect(c); });
        controller->OnBuy.Add([this](ContractController* c) { BuyContract(c); });
        controller->SetShowStrategy(GetContractStrategy(*contract));
        controller->Init();
        controller->DrawContract();
        if (contract->Id == selectedId && contract->DayCreatingTimestamp == selectedDay)
            _SelectedContractController = controller.get();
        _ContractControllers.push_back(std::move(controller));
    }

    const auto slots = _ContractModule->CurrentSlotsCopy();
    // Read once, so that the countdowns of all slots start from the same moment.
    const std::int64_t now = NowSeconds();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot) continue;
        if (i >= _ContractSlotViews.size()) {
            core::ConsoleLog::LogError(rt::Format("ContractService: no card for slot {0}", slot->SlotId));
            break;
        }
        // The lobby may have fewer widgets than there are slots; the controller accepts null.
        ContractWidgetView* widget =
            i < _ContractWidgetViews.size() ? _ContractWidgetViews[i].get() : nullptr;
        auto controller = std::make_unique<ContractSlotController>(slot, _ContractSlotViews[i].get(), widget,
                                                                   _Localization, _FrameEventProvider.get());
        controller->OnBuy.Add([this](ContractSlotController* s) { OnSlotBuyClick(s); });
        controller->OnTakeReward.Add([this](ContractSlotController* s) { OnTakeReward(s); });
        controller->OnWatchAdsClick.Add([this](ContractSlotController* s) { OnSlotWatchAdsClick(s); });
        // Taken before the move, which leaves the unique_ptr empty. The controller itself stays
        // where it is when the vector grows, so the reference and the pointers to it hold.
        ContractSlotController& added = *controller;
        _ContractSlotControllers.push_back(std::move(controller));
        const ContractSlotShowStrategyBase* strategy = GetSlotStrategy(*slot);
        if (strategy) added.SetShowStrategy(*strategy);
        added.Init(SlotPrice(slot->SlotId));
        // Only a running or a finished contract has texts and progress to show. FillController
        // then starts a countdown for the active slot and none for the finished one.
        if ((strategy == &ContractShowStrategies::ActiveSlotStrategy ||
             strategy == &ContractShowStrategies::ReadySlotStrategy) &&
            slot->Contract)
            added.FillController(ContractDefOf(slot->Contract->Id),
                                 ChallengeDefOf(slot->Contract->ChallengeId), now);
        if (slot->SlotId == selectedSlot) _SelectedSlotController = &added;
    }
}

// Null deselects. Choosing the selected card again or a completed one changes nothing. Otherwise
// the former card goes back to the available look before SelectContractSlot marks the new card and
// looks for an empty slot.
void ContractService::OnContractSelect(ContractController* controller) {
    if (controller == _SelectedContractController) return;
    if (controller && controller->ShowStrategy() == &ContractShowStrategies::ReadyStrategy) return;
    if (_SelectedContractController)
        _SelectedContractController->SetShowStrategy(ContractShowStrategies::AvailableStrategy);
    SelectContractSlot(controller);
    _SelectedContractController = controller;
}

// Renews the slot data by position, up to the end of the shorter list. Looks and countdowns are
// not touched, so a card may show the former state until its module event arrives.
void ContractService::RefreshSlots() {
    const auto slots = _ContractModule->CurrentSlotsCopy();
    for (std::size_t i = 0; i < slots.size() && i < _ContractSlotControllers.size(); ++i)
        _ContractSlotControllers[i]->SetContractSlot(slots[i]);
}

void ContractService::SelectContractSlot(ContractController* controller) {
    // The rules' notices come with the next sync: what is empty now is read from the rules.
    RefreshSlots();
    // The first empty slot is taken: with the states Active, Empty, Empty that is the one at index
    // 1.
    ContractSlotController* empty = nullptr;
    for (const auto& slot : _ContractSlotControllers) {
        if (slot->ContractSlot() && slot->ContractSlot()->SlotState == shared::ContractSlotState::Empty) {
            empty = slot.get();
            break;
        }
    }
    if (empty) empty->SetSelection(controller != nullptr);
    // Null here while a card is selected means that no slot is free; BuyContract takes that as the
    // sign to offer a slot first.
    _SelectedSlotController = controller ? empty : nullptr;
    if (controller) controller->SetShowStrategy(ContractShowStrategies::SelectedStrategy);
}

// Opens the contracts with the first available card already selected. If none is available, the
// null deselects instead.
void ContractService::OnToContractsClick() {
    if (_UiService) _UiService->SetStateGeneric<ui::ContractsState>();
    ContractController* first = nullptr;
    for (const auto& controller : _ContractControllers) {
        if (controller->ShowStrategy() == &ContractShowStrategies::AvailableStrategy) {
            first = controller.get();
            break;
        }
    }
    OnContractSelect(first);
}

void ContractService::OnBackClick() {
    // Back clicks in other states are not for the contracts and leave the selection alone.
    if (!_UiService || !_UiService->IsCurrentState<ui::ContractsState>()) return;
    _UiService->BackToPrevious(0);
    OnContractSelect(nullptr);
}

// First step of a purchase: asks whether the price can be paid. The answer leads to the notice
// about missing soft currency, to TryBuyContract when a slot is selected, or to SlotBuyProcess
// when none is free.
void ContractService::BuyContract(ContractController* controller) {
    if (!controller || !controller->ContractDef() || !_SignalBus) return;
    const std::int32_t price = controller->ContractDef()->Price;
    _SignalBus->FireSignal(std::make_shared<ui::CheckBuyAbilitySignal>(
        kContractCurrency, price, [this, controller](bool canBuy) {
            if (!canBuy) {
                _SignalBus->FireSignal(
                    std::make_shared<ui::NotEnoughCurrencySignal>(shared::CurrencyType::CURRENCY_SOFT));
                return;
            }
            RefreshSlots();
            // A slot filled since it was selected takes no second contract: the price would buy nothing.
            if (_SelectedSlotController && _SelectedSlotController->ContractSlot() &&
                _SelectedSlotController->ContractSlot()->SlotState != shared::ContractSlotState::Empty)
                SelectContractSlot(controller);
            // SelectContractSlot may just have found no empty slot and cleared the pointer, so it
            // is tested again.
            if (_SelectedSlotController)
                TryBuyContract(controller);
            else
                SlotBuyProcess(controller);
        }));
}

// Needs a selected slot, which BuyContract has checked. The callback gets its own copy of the
// definition pointer and the slot number and does not use the controllers, since a list update may
// replace them before it runs.
void ContractService::TryBuyContract(ContractController* controller) {
    const auto& def = controller->ContractDef();
    const std::int32_t slotId =
        _SelectedSlotController->ContractSlot() ? _SelectedSlotController->ContractSlot()->SlotId : 0;
    _SignalBus->FireSignal(std::make_shared<ui::TryBuyItemSignal>(
        kContractCurrency, def->Price,
        [weak = Weak(), def, slotId] {
            const auto self = weak.lock();
            if (!self || !self->_loaded) return;
            // The spend is reported before the command goes out. The card and the slot change
            // later, when the rules raise ContractStarted.
            self->_SignalBus->FireSignal(ui::CurrencySpentLocalSignal(
                kContractCurrency, kSpentOnContract, def->Id.ValueOr(std::string()), def->Price));
            backend::SharedLogicCommand::ContractModule::StartContract(slotId, def->Id);
        },
        1, nullptr, false));
}

// For a player who picked a contract but has no empty slot: offers the first slot for sale and,
// once it is bought, goes on with the contract. The path runs from the offer's confirmation
// through TryBuySlot and a wait of one frame back to BuyContract. With no slot for sale,
// NoContractSlotSignal ends it.
void ContractService::SlotBuyProcess(ContractController* controller) {
    ContractSlotController* forSale = nullptr;
    for (const auto& slot : _ContractSlotControllers) {
        if (slot->ContractSlot() &&
            slot->ContractSlot()->SlotState == shared::ContractSlotState::AvailableForBuy) {
            forSale = slot.get();
            break;
        }
    }
    if (!forSale) {
        _SignalBus->FireSignal(NoContractSlotSignal{});
        return;
    }
    const std::int32_t slotId = forSale->ContractSlot()->SlotId;
    // Without a price the offer shows 0, and TryBuySlot then stops before it asks for a payment.
    const auto price = SlotPrice(slotId);
    // Controllers are rebuilt with the list: the confirmation finds them again by slot and contract.
    const rt::Nullable<std::string> contractId =
        controller->Contract() ? controller->Contract()->Id : rt::Nullable<std::string>();
    _SignalBus->FireSignal(
        std::make_shared<BuyContractSlotSignal>(price ? price->Cost : 0, [weak = Weak(), slotId, contractId] {
            const auto self = weak.lock();
            ContractSlotController* slot = self && self->_loaded ? self->RefreshedSlot(slotId) : nullptr;
            if (!slot) return;
            // Captures weak and not self: this action may be stored in _AfterSlotCharged, a member
            // of the service, and a strong pointer there would make the service keep itself alive.
            self->TryBuySlot(slot, [weak, slotId, contractId] {
                const auto bought = weak.lock();
                ContractSlotController* boughtSlot =
                    bought && bought->_loaded ? bought->RefreshedSlot(slotId) : nullptr;
                if (!boughtSlot) return;
                for (const auto& card : bought->_ContractControllers) {
                    if (card->Contract() && card->Contract()->Id == contractId) {
                        // BuyContract reads this slot's state again and uses the slot if the rules
                        // show it as empty; if not, it looks for another.
                        bought->_SelectedSlotController = boughtSlot;
                        bought->BuyContract(card.get());
                        return;
                    }
                }
            });
        }));
}

void ContractService::OnSlotBuyClick(ContractSlotController* slot) {
    // A slot bought from its own card has no contract purchase to follow, so the action is empty.
    TryBuySlot(slot, nullptr);
}

// Serves both the slot's own button and SlotBuyProcess. Currency, cost and item id are copied for
// the callback, which may run after the controllers were rebuilt. The success action may be empty;
// if given, it is left for the next OnFrame.
void ContractService::TryBuySlot(ContractSlotController* slot, std::function<void()> success) {
    if (!slot || !slot->ContractSlot() || !_SignalBus) return;
    const std::int32_t slotId = slot->ContractSlot()->SlotId;
    const auto price = SlotPrice(slotId);
    if (!price) {
        core::ConsoleLog::LogError(
            rt::Format("ContractService: no price for {0}", ContractSlotItemId(slotId)));
        return;
    }
    const std::string currency = price->Currency.ValueOr(std::string());
    const std::int32_t cost = price->Cost;
    const std::string itemId = ContractSlotItemId(slotId);
    _SignalBus->FireSignal(std::make_shared<ui::TryBuyItemSignal>(
        currency, cost,
        [weak = Weak(), currency, cost, itemId, success = std::move(success)] {
            const auto self = weak.lock();
            if (!self || !self->_loaded) return;
            self->_SignalBus->FireSignal(
                ui::CurrencySpentLocalSignal(currency, kSpentOnContractSlot, itemId, cost));
            // The slot is granted as an inventory item, by raising its count by 1.
            self->_SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
                rt::Nullable<std::string>(itemId), 1));
            // The wallet charges the slot once this returns: the contract's purchase waits for the next
            // frame, so that its own test sees the balance after the slot's price.
            if (success) self->_AfterSlotCharged = success;
        },
        1, SlotItem(slotId), false));
}

void ContractService::OnSlotWatchAdsClick(ContractSlotController* slot) {
    if (!slot || !slot->ContractSlot() || !_SignalBus) return;
    // The number is kept and not the controller, because the list may be rebuilt while the ad
    // plays. OnAdWatched reads it back.
    _AdsClickedSlotId = slot->ContractSlot()->SlotId;
    _SignalBus->FireSignal(ShowAdSignal{AdSource::ContrtactSlot});
}

void ContractService::OnAdWatched(const AdWatchedSignal& signal) {
    // Ads from other sources arrive here too, and a negative number means that no slot is waiting
    // for one.
    if (signal.Source != AdSource::ContrtactSlot || _AdsClickedSlotId < 0) return;
    backend::SharedLogicCommand::ContractModule::UnlockSlot(_AdsClickedSlotId, true);
}

void ContractService::OnTakeReward(ContractSlotController* slot) {
    if (!slot || !slot->ContractSlot()) return;
    // Sends the command only; the reward is shown when RewardTaken reaches OnRewardTaken.
    backend::SharedLogicCommand::ContractModule::TakeContractReward(slot->ContractSlot()->SlotId);
}

// Wraps the item as a reward to be shown, then reports the gain with the contract as its source.
// Both need the bus, while the selection is renewed without it.
void ContractService::OnRewardTaken(const std::string& contractId, const std::string& itemId,
                                    std::int32_t amount) {
    if (_SignalBus) {
        std::vector<std::shared_ptr<shared::IRewardItem>> items{
            std::make_shared<ShopRewardItem>(itemId, amount)};
        _SignalBus->FireSignal(RewardReadySignal{
            std::make_shared<ShopReward>(shared::RewardType::ContractReward, std::move(items))});
        _SignalBus->FireSignal(battle::rewards::CurrencyGainLocalSignal{
            itemId, battle::rewards::CurrencySourceGain::Contract, contractId, amount});
    }
    // Taking the reward may have emptied a slot, which a selected card can use from now on.
    // Without a selected card this takes the highlight off the first empty slot.
    SelectContractSlot(_SelectedContractController);
}

// Finds the card by its definition's id and the slot by its number. RefreshedSlot comes before
// FillController, which needs the slot's new state, contract and start time to begin the
// countdown. An unknown slot ends the handler before the card changes.
void ContractService::OnContractStarted(std::int32_t slotId, const std::string& contractId) {
    ContractController* card = nullptr;
    for (const auto& controller : _ContractControllers)
        if (controller->ContractDef() && controller->ContractDef()->Id == contractId) {
            card = controller.get();
            break;
        }
    ContractSlotController* slot = RefreshedSlot(slotId);
    if (!slot) return;
    const auto def = ContractDefOf(contractId);
    slot->FillController(def, def ? ChallengeDefOf(def->ChallengeId) : nullptr, NowSeconds());
    slot->SetShowStrategy(ContractShowStrategies::ActiveSlotStrategy);
    if (card) card->SetShowStrategy(ContractShowStrategies::ActiveStrategy);
    // Cleared directly and not through OnContractSelect, which would turn the card just shown as
    // active back to the available look.
    _SelectedContractController = nullptr;
}

void ContractService::OnContractUpdated(std::int32_t slotId,
                                        const std::shared_ptr<shared::Contract>& contract) {
    ContractSlotController* slot = RefreshedSlot(slotId);
    if (!slot || !contract) return;
    // The challenge holds the amount to collect; without it the progress has no target to be shown
    // against.
    if (const auto challenge = ChallengeDefOf(contract->ChallengeId))
        slot->UpdateProgress(*contract, *challenge);
}

void ContractService::OnContractCompleted(std::int32_t slotId, const std::string&) {
    ContractSlotController* slot = RefreshedSlot(slotId);
    if (!slot) return;
    slot->SetShowStrategy(ContractShowStrategies::ReadySlotStrategy);
    // A countdown left running would send a cancel for a contract that is finished and waits for
    // its reward.
    slot->StopTimer();
}

void ContractService::OnContractCanceled(std::int32_t slotId, const std::string& contractId,
                                         std::int64_t day) {
    ContractSlotController* slot = RefreshedSlot(slotId);
    if (!slot) return;
    // The contract may end before its time is up, for example through ClearContracts, so the
    // countdown can still be running.
    slot->StopTimer();
    if (const auto* strategy = GetSlotStrategy(*slot->ContractSlot())) slot->SetShowStrategy(*strategy);
    const auto today = _ContractModule->CurrentContractsCopy();
    for (const auto& controller : _ContractControllers) {
        const auto& contract = controller->Contract();
        if (!contract || contract->Id != contractId || contract->DayCreatingTimestamp != day) continue;
        // The card's contract as the rules hold it now: done, or back to the start.
        for (const auto& current : today)
            if (current && current->Id == contract->Id && current->DayCreatingTimestamp == day) {
                // Written into the object the card's controller already holds, because
                // GetContractStrategy reads Completed from it below. A contract that has left
                // today's list keeps its old values.
                contract->Completed = current->Completed;
                contract->Progress = current->Progress;
            }
        controller->SetShowStrategy(GetContractStrategy(*contract));
        break;
    }
}

void ContractService::OnSlotBought(std::int32_t slotId) {
    ContractSlotController* slot = RefreshedSlot(slotId);
    if (!slot) return;
    if (const auto* strategy = GetSlotStrategy(*slot->ContractSlot())) slot->SetShowStrategy(*strategy);
    // The slot after the bought one is redrawn as well, since its state may have changed with the
    // purchase: with slots 0 to 2, buying 1 redraws 1 and 2. After the last slot RefreshedSlot
    // gives null.
    if (ContractSlotController* next = RefreshedSlot(slotId + 1))
        if (const auto* strategy = GetSlotStrategy(*next->ContractSlot())) next->SetShowStrategy(*strategy);
    // A card selected while no slot was free gets the new slot here, if that slot is empty.
    if (_SelectedContractController) SelectContractSlot(_SelectedContractController);
}

// One line for each slot, with the contract fields left blank where it holds none. Without the
// module the list is empty, and the text says so.
std::string ContractService::ContractsText() const {
    const auto slots =
        _ContractModule ? _ContractModule->CurrentSlotsCopy() : shared::ContractModule::SlotList{};
    std::string text = slots.empty() ? "Don't have contract slot" : "";
    for (const auto& slot : slots) {
        if (!slot) continue;
        const auto& c = slot->Contract;
        text += rt::Format(
            "slotID: {0} slotState: {1} contractId: {2} contractChallengeId: {3} contractCompleted: {4}\n",
            slot->SlotId, std::string(ContractSlotStateName(slot->SlotState)),
            c ? c->Id.ValueOr(std::string()) : std::string(),
            c ? c->ChallengeId.ValueOr(std::string()) : std::string(),
            c ? std::string(c->Completed ? "True" : "False") : std::string());
    }
    return text;
}

void ContractService::PrintContracts() {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(ContractsText()));
}

void ContractService::ClearContracts() {
    if (!_ContractModule) return;
    // Loops over a copy, so changes to the rules' slots during the loop do not disturb it.
    for (const auto& slot : _ContractModule->CurrentSlotsCopy())
        if (slot && slot->Contract)
            backend::SharedLogicCommand::ContractModule::CancelContract(slot->Contract->Id);
    // Stopped at once, without waiting for the rules' notices, so that no countdown sends a second
    // cancel for the same contract.
    for (const auto& slot : _ContractSlotControllers) slot->StopTimer();
}

void ContractService::OnFrame() {
    if (_AfterSlotCharged) {
        // Taken out and cleared before the call: the action may lead to another slot purchase that
        // stores a new one, and clearing afterwards would lose it. The null is set explicitly
        // because a moved-from std::function has no defined content.
        auto action = std::move(_AfterSlotCharged);
        _AfterSlotCharged = nullptr;
        action();
    }
    // A developer's reroll of today's list, once per press.
    if (backend::DeveloperMode::Enabled() && engine::Input::GetKeyDown(engine::KeyCode::Q))
        backend::SharedLogicCommand::ContractModule::HardRefreshContracts();
}

void ContractService::StartEndDayTimer() {
    const rt::DateTime now = _SharedTimeContextService
                                 ? _SharedTimeContextService->UtcNow()
                                 : rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
    // Seconds until the next midnight in UTC. At 22:30:00 that is 86400 - 81000 = 5400.
    const std::int64_t seconds =
        EndDayTimerService::TotalSeconds(now.Date().AddDays(1)) - EndDayTimerService::TotalSeconds(now);
    _EndDayTimer = std::make_shared<ShopTimer>(_FrameEventProvider.get(), static_cast<double>(seconds),
                                               [this] { OnEndDay(); });
    _EndDayTimer->Run();
}

void ContractService::OnEndDay() {
    // The same signal as in Load. The controllers are rebuilt when ContractsListUpdated arrives,
    // not here.
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<shared::InitContractsSharedLogicSignal>());
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ContractService)
