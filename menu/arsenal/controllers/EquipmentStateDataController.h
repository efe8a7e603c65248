/*
 * Decides what an arsenal screen's two buttons do and explains a refused upgrade. UpdateController
 * resets both actions and the state machine, clears the processor's data and lets the machine pick
 * a state afresh; whatever actions stand in the shared result afterwards are what the presses run.
 * After an upgrade press the processor's lock markers are read, and a currency lock leads to a
 * notice or to the upgrade-currency decision. The machine lives in the client data and is looked
 * up by processor type, while the processor and the neutral state are made here.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/contexts/Context.h"
#include "core/contexts/SignalListenerController.h"
#include "core/localization/ILocalization.h"
#include "core/logging/ConsoleLog.h"
#include "core/signals/SignalBus.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/arsenal/flows/IEquipmentStateDataController.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "menu/notifications/UpgradeCurrencySignals.h"
#include "menu/rewards/NotEnoughCurrencySignal.h"
#include "shared-logic/base/EnumNames.h"
#include "shared-logic/modules/CurrencyType.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenSignals.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu {

// What a press that lacks currency reports, beyond the base's notice.
enum class CurrencyShortage {
    // NotEnoughCurrencySignal, unless the machine stayed neutral.
    Notice,
    // The weapon upgrade process: the error animation and a screen block, then after the settings'
    // delay (blind to the time scale) the unblock and the upgrade-currency decision.
    DelayedUpgradeDecision,
    // The body-part upgrade process: the upgrade-currency decision at once.
    UpgradeDecision,
};

// One arsenal screen's button states: while TGlobalState is the UI's state it re-evaluates TProcessor
// on its triggers, and the equip (bottom) and upgrade (top) presses run what the latest evaluation
// left. Every member is this class configured with its name, triggers and currency shortage.
template <class TProcessor, class TGlobalState>
class EquipmentStateDataController final : public core::SignalListenerController,
                                           public IEquipmentStateDataController {
public:
    using StateHandler = ui::MainMenuUiPanelsService;

    // The order matters: the result and the machine's neutral state are ready before the
    // processor, which receives this object by reference, and Init runs on the finished processor.
    // No evaluation happens here, so the actions stay empty until the first update.
    EquipmentStateDataController(std::string name, std::shared_ptr<core::Context> context,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<StateHandler> stateHandler,
                                 std::shared_ptr<core::ILocalization> localization,
                                 std::shared_ptr<IAPService> iapService,
                                 CurrencyShortage shortage = CurrencyShortage::Notice,
                                 std::shared_ptr<ArsenalPreviewSettings> previewSettings = nullptr)
        : core::SignalListenerController(std::move(context), std::move(signalBus)),
          _Name(std::move(name)),
          _Neutral(std::make_shared<ui::AnyArsenalItemState>(nullptr, false)),
          _StateHandler(std::move(stateHandler)),
          _ClientData(Context ? Context->GetDataGroup<matchnet::ClientContextDataGroup>() : nullptr),
          _Localization(std::move(localization)),
          _IapService(std::move(iapService)),
          _Shortage(shortage),
          _ArsenalPreviewSettings(std::move(previewSettings)) {
        // Checked before any subscription, because a constructor that throws never reaches the
        // destructor that unsubscribes. _Name is already set, being the first member declared.
        if (!_ClientData) throw std::runtime_error(_Name + ": no ClientContextDataGroup in the context");
        // A press that comes before the first evaluation finds an action that does nothing.
        _ProcessorResult.SetBottomButtonAction(EmptyAction());
        _ProcessorResult.SetTopButtonAction(EmptyAction());
        InnerSignalBus->Subscribe<ui::UpgradeButtonClickSignal>(
            [this](const ui::UpgradeButtonClickSignal&) { OnUpgradePress(); }, this);
        InnerSignalBus->Subscribe<ui::EquipButtonClickSignal>(
            [this](const ui::EquipButtonClickSignal&) { OnEquipPress(); }, this);
        // These three triggers apply to every instance, whatever Triggers adds later.
        SubscribeUpdate<shared::EquipItemSharedLogicSignal>();
        SubscribeUpdate<shared::ChangeItemCountSharedLogicSignal>();
        SubscribeUpdate<ui::BackClickSignal>();
        // The machine outlives the controller in the client data: the neutral state's entry (OnEnter,
        // which does nothing) keeps nothing of it.
        StatelessMachine().AddState(
            _Neutral, [] {}, [](const ::fox::menu::ArsenalProcessor::StatePtr&) {});
        // The machine begins at neutral as well as returning there on every update.
        StatelessMachine().SetDefaultState(_Neutral);
        _ArsenalProcessor = std::make_unique<TProcessor>(*this, _ClientData, SignalBus, _IapService);
        _ArsenalProcessor->Init();
    }
    // Runs while all members are still alive, so no handler can meet a destroyed processor.
    ~EquipmentStateDataController() override { InnerSignalBus->UnSubscribeFromAll(this); }

    // The member's own triggers, after the base's.
    template <class... TSignals>
    EquipmentStateDataController& Triggers() {
        (SubscribeUpdate<TSignals>(), ...);
        return *this;
    }

    const std::string& Name() const { return _Name; }
    TProcessor& ArsenalProcessor() { return *_ArsenalProcessor; }

    const std::shared_ptr<ui::AnyArsenalItemState>& AnyArsenalItemState() const override { return _Neutral; }
    // Handed out by mutable reference, so a holder of the interface can replace the actions that
    // the presses run.
    ArsenalProcessorResult& ProcessorResult() override { return _ProcessorResult; }
    // Keyed by TProcessor alone: two controllers with the same processor type and the same client
    // data ask for the same machine, even when their UI states differ.
    matchnet::ArsenalItemStateData::Machine& StatelessMachine() override {
        return _ClientData->ArsenalItemStateData->template GetMachine<TProcessor>();
    }
    // Finds the selected set's entry for an item id, and gives null when the id, the set, its data
    // or its list is missing or nothing matches. The first match wins: among entries for ids 3, 7
    // and 7, asking for 7 returns the second entry.
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquip(
        const shared::protocol::IdIntData* id) const override {
        const auto& selected = _ClientData->SelectedEquipmentSharedData;
        auto set = selected ? selected->EquipmentItemDataGroup() : nullptr;
        if (!id || !set || !set->EquipmentData || set->EquipmentData->ItemEquips.IsNull()) return nullptr;
        for (const auto& entry : *set->EquipmentData->ItemEquips)
            if (entry && entry->ItemId && entry->ItemId->Id == id->Id) return entry;
        return nullptr;
    }
    void OnEnter(const std::shared_ptr<matchnet::ArsenalItemState>&) override {}

protected:
    // Guards the presses as well as the updates. Without a state handler it is false, so the
    // presses do nothing.
    bool UpdateCondition() const override {
        return _StateHandler && _StateHandler->template IsCurrentState<TGlobalState>();
    }

    void UpdateController() override {
        // Emptied first, so a state that sets only one action cannot leave the other button with
        // the previous item's action.
        _ProcessorResult.SetBottomButtonAction(EmptyAction());
        _ProcessorResult.SetTopButtonAction(EmptyAction());
        // The forced switch makes each evaluation start from this controller's own neutral state,
        // whichever state the last one ended in.
        StatelessMachine().ForceSwitchStateTo(_Neutral);
        _ArsenalProcessor->ClearData();
        // Read after ClearData, so the neutral state holds the data as the clearing left it and no
        // markers of the previous evaluation.
        _Neutral->Data = _ArsenalProcessor->ArsenalProcessorData();
        // Comes last because it evaluates from the neutral state and the cleared data prepared
        // above.
        StatelessMachine().Process();
    }

private:
    static void NoOp() {}
    // Gives a callable that does nothing instead of an empty one, so whoever reads an action from
    // the result can call it.
    static ArsenalProcessorResult::Action EmptyAction() { return &NoOp; }

    void OnEquipPress() {
        // Every controller hears the same press signal; this check leaves only those whose screen
        // is showing.
        if (!UpdateCondition()) return;
        core::ConsoleLog::Log("Try equip!");
        // Copies: what an action fires re-evaluates this screen at once, which replaces the result's
        // actions while the one pressed still runs.
        if (const ArsenalProcessorResult::Action action = _ProcessorResult.EquipmentAction()) action();
    }

    // Runs the upgrade action first and looks for a reason of refusal afterwards. The markers are
    // fetched after the action, so if the action caused a re-evaluation they describe the new
    // state.
    void OnUpgradePress() {
        if (!UpdateCondition()) return;
        if (const ArsenalProcessorResult::Action action = _ProcessorResult.UpgradeAction()) action();
        const auto& markers = _ArsenalProcessor->ArsenalProcessorData();
        // Only the first lock found is reported. An item marked with both LockedByCards and
        // LockedByCurrency just logs the cards, and no currency signal is fired.
        if (markers->template HasData<ui::LockedByCards>()) {
            core::ConsoleLog::Log("Cant do this shit because of <b>LockedByCards</b>");
        } else if (markers->template HasData<ui::LockedByLevel>()) {
            core::ConsoleLog::Log("Cant do this shit because of <b>LockedByLevel</b>");
        } else if (auto currency = markers->template GetData<ui::LockedByCurrency>()) {
            OnNotEnoughCurrency(*currency);
        } else if (markers->template HasData<ui::LockedByMaxLevel>()) {
            core::ConsoleLog::Log("Cant do this shit because of <b>LockedByMaxLevel</b>");
        }
    }

    // Also names the machine's current state, or leaves the name blank when there is no state or
    // it has no descriptor.
    void LogShortage() {
        core::ConsoleLog::Log(_Name + ": Cant do this shit because of <b>LockedByCurrency</b>");
        const auto current = StatelessMachine().CurrentState();
        core::ConsoleLog::Log("State: " + (current && current->StateDescriptor
                                               ? current->StateDescriptor->GetType().Name()
                                               : std::string()));
    }

    void OnNotEnoughCurrency(const ui::LockedByCurrency& record) {
        switch (_Shortage) {
            case CurrencyShortage::Notice: {
                LogShortage();
                const auto current = StatelessMachine().CurrentState();
                // No state, or one described by the neutral type, means the evaluation settled on
                // nothing, so the log is all that remains of the press.
                if (!current || std::dynamic_pointer_cast<ui::AnyArsenalItemState>(current->StateDescriptor))
                    return;
                // Fires only if the currency id parses; a bad id ends in ParseCurrency's error
                // log.
                if (auto type = ParseCurrency(record.CurrencyId))
                    SignalBus->FireSignal(std::make_shared<NotEnoughCurrencySignal>(*type));
                return;
            }
            case CurrencyShortage::UpgradeDecision: CurrencyDecision(record.CurrencyId); return;
            case CurrencyShortage::DelayedUpgradeDecision: {
                LogShortage();
                // The animation and the block are both fired before the delay starts, so the
                // screen is held while the error plays.
                SignalBus->FireSignal(ui::PlayErrorAnimationSignal{});
                SignalBus->FireSignal(
                    ui::ScreenBlockSignal{std::make_shared<ui::WaitForAnimationBlockKey>(true)});
                // Without preview settings the delay falls back to 2.0.
                const float delay = _ArsenalPreviewSettings
                                        ? _ArsenalPreviewSettings->WeaponUpgradeErrorNotificationDelay
                                        : 2.0f;
                // The currency id is copied into the callback because record is only a reference
                // and need not last through the delay.
                engine::Tweens::DelayedCall(
                    delay, [this, alive = std::weak_ptr<int>(_Alive), currencyId = record.CurrencyId] {
                        if (alive.expired()) return;
                        // Lifts the block before the decision, so what the decision opens is not
                        // held by it.
                        SignalBus->FireSignal(
                            ui::ScreenBlockSignal{std::make_shared<ui::WaitForAnimationBlockKey>(false)});
                        CurrencyDecision(currencyId);
                    });
                return;
            }
        }
    }

    // Chooses between two signals. CURRENCY_ARMORUPGRADE, for example, fires
    // GetFromCasesNotificationSignal with a callback, while an id outside the two listed is parsed
    // and fires NotEnoughUpgradeCurrencySignal.
    void CurrencyDecision(const std::string& currencyId) {
        if (currencyId == "CURRENCY_WEAPONUPGRADE" || currencyId == "CURRENCY_ARMORUPGRADE") {
            // The callback may run long after this call, so it holds its own copy of the id and
            // passes it to the processor only if the controller still exists.
            SignalBus->FireSignal(std::make_shared<GetFromCasesNotificationSignal>(
                [this, alive = std::weak_ptr<int>(_Alive), currencyId] {
                    if (!alive.expired()) _ArsenalProcessor->GetFromCasesIntention(currencyId);
                }));
            return;
        }
        if (auto type = ParseCurrency(currencyId))
            SignalBus->FireSignal(std::make_shared<NotEnoughUpgradeCurrencySignal>(*type));
    }

    // A price currency that names no currency type reports nothing.
    std::optional<shared::CurrencyType> ParseCurrency(const std::string& currencyId) const {
        auto type = shared::ParseEnumName<shared::CurrencyType>(currencyId);
        // Logged here once, so the callers need only test the optional.
        if (!type)
            core::ConsoleLog::LogError(_Name + ": the currency " + currencyId + " is no currency type");
        return type;
    }

    std::string _Name;
    // Rewritten on each update; a press copies the action out before running it.
    ArsenalProcessorResult _ProcessorResult;
    // Shared with the machine, which can therefore still hold it after this controller is gone.
    std::shared_ptr<ui::AnyArsenalItemState> _Neutral;
    std::shared_ptr<StateHandler> _StateHandler;
    // Never null once the constructor has finished, so the methods use it unchecked.
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<IAPService> _IapService;
    CurrencyShortage _Shortage;
    // May be null; only the delayed upgrade decision reads it.
    std::shared_ptr<ArsenalPreviewSettings> _ArsenalPreviewSettings;
    // Holds a reference to this controller, so it is owned here and made last. Members are
    // destroyed in reverse order, so _Alive expires before the processor goes.
    std::unique_ptr<TProcessor> _ArsenalProcessor;
    // Expires with the controller: its delayed decision and case action check it first.
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
