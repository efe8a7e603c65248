/*
 * Lets a test run one arsenal processor on client data and see which state, markers and button
 * actions it ends with. The controller owns the processor, evaluates its state machine on request
 * and keeps the result, whose actions the test then presses. A pressed action may fire signals on
 * the bus, where the wallet answers the buying ones and the trace notes the names of those it
 * watches. The wallet and the trace hold the bus by plain reference and unsubscribe in their
 * destructors, so the bus must outlive both.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "core/signals/SignalBus.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/arsenal/flows/IEquipmentStateDataController.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu::testing {

// Evaluates one processor as the arsenal's controllers do: clear the actions, force the neutral
// state, clear the markers, bind the neutral state to them, process the machine once.
template <class TProcessor>
class EvaluatingController final : public IEquipmentStateDataController {
public:
    EvaluatingController(std::shared_ptr<matchnet::ClientContextDataGroup> clientData,
                         std::shared_ptr<core::SignalBus> bus, std::shared_ptr<IAPService> iap = nullptr)
        : _ClientData(std::move(clientData)),
          _Neutral(std::make_shared<ui::AnyArsenalItemState>(nullptr, false)) {
        // The neutral state is added and made the default before the processor exists, so the
        // machine is usable once the processor gets this controller. The callback captures this
        // while the machine belongs to the client data, so the machine must not be processed after
        // the controller is gone.
        StatelessMachine().AddState(
            _Neutral, [] {}, [this](const ArsenalProcessor::StatePtr& state) { OnEnter(state); });
        StatelessMachine().SetDefaultState(_Neutral);
        // Passes the member because the clientData parameter was already moved from in the
        // initializer list.
        _Processor = std::make_unique<TProcessor>(*this, _ClientData, std::move(bus), std::move(iap));
        _Processor->Init();
    }

    void Evaluate() {
        // Both actions are reset first, so one left by an earlier evaluation cannot pass for a
        // result of this one.
        _Result.SetBottomButtonAction(NoOp());
        _Result.SetTopButtonAction(NoOp());
        StatelessMachine().ForceSwitchStateTo(_Neutral);
        _Processor->ClearData();
        // Bound after ClearData, so the state holds the processor's current data object whether or
        // not clearing replaced it.
        _Neutral->Data = _Processor->ArsenalProcessorData();
        StatelessMachine().Process();
    }
    void PressBottom() const {
        if (_Result.EquipmentAction()) _Result.EquipmentAction()();
    }
    void PressTop() const {
        if (_Result.UpgradeAction()) _Result.UpgradeAction()();
    }
    // Whether a press does anything.
    bool HasBottomAction() const { return !IsNoOp(_Result.EquipmentAction()); }
    bool HasTopAction() const { return !IsNoOp(_Result.UpgradeAction()); }

    ArsenalProcessor::StatePtr Current() { return StatelessMachine().CurrentState()->StateDescriptor; }
    std::string CurrentName() { return std::string(Current()->GetType().Name()); }
    // The markers' class names, in the order they were added.
    std::vector<std::string> Markers() const {
        std::vector<std::string> names;
        for (const auto& data : _Processor->ArsenalProcessorData()->Objects())
            names.emplace_back(data->GetType().Name());
        return names;
    }
    template <class T>
    std::shared_ptr<T> Marker() const {
        // The template keyword is needed because the data's type depends on TProcessor.
        return _Processor->ArsenalProcessorData()->template GetData<T>();
    }
    TProcessor& Processor() { return *_Processor; }

    const std::shared_ptr<ui::AnyArsenalItemState>& AnyArsenalItemState() const override { return _Neutral; }
    ArsenalProcessorResult& ProcessorResult() override { return _Result; }
    matchnet::ArsenalItemStateData::Machine& StatelessMachine() override {
        return _ClientData->ArsenalItemStateData->template GetMachine<TProcessor>();
    }
    // Scans the selected equipment for the entry with this item id. Null entries and entries
    // without an id are skipped, the first match wins, and a null id or absent equipment gives
    // null.
    std::shared_ptr<shared::protocol::ItemEquip> ItemEquip(
        const shared::protocol::IdIntData* id) const override {
        auto set = _ClientData->SelectedEquipmentSharedData->EquipmentItemDataGroup();
        if (!id || !set || !set->EquipmentData || set->EquipmentData->ItemEquips.IsNull()) return nullptr;
        for (const auto& entry : *set->EquipmentData->ItemEquips)
            if (entry && entry->ItemId && entry->ItemId->Id == id->Id) return entry;
        return nullptr;
    }
    void OnEnter(const std::shared_ptr<matchnet::ArsenalItemState>&) override {}

private:
    static void NoOpAction() {}
    static ArsenalProcessorResult::Action NoOp() { return &NoOpAction; }
    // A std::function can't be compared with another, so the idle action is recognised by the
    // function pointer stored in it. An empty action counts as idle too, but a lambda with an
    // empty body would count as a real one, since its target has another type.
    static bool IsNoOp(const ArsenalProcessorResult::Action& action) {
        auto* target = action.template target<void (*)()>();
        return !action || (target && *target == &NoOpAction);
    }

    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<ui::AnyArsenalItemState> _Neutral;
    ArsenalProcessorResult _Result;
    // Declared last and so destroyed first, while the client data, neutral state and result it
    // reaches through the controller still exist.
    std::unique_ptr<TProcessor> _Processor;
};

// The wallet as the shop answers the arsenal: a balance check at once; a purchase refused when the
// balance is short, else its action and then the charge, in one batch of the command processor.
class FakeWallet {
public:
    // The inventory comes as a function, so each balance is read from whatever inventory is
    // current at that moment. The processor may be null; purchases then run without batching.
    FakeWallet(core::SignalBus& bus, std::function<const shared::protocol::Inventory*()> inventory,
               backend::CommandProcessor* processor)
        : _Bus(bus), _Inventory(std::move(inventory)), _Processor(processor) {
        bus.Subscribe<ui::CheckBuyAbilitySignal>(
            [this](const std::shared_ptr<ui::CheckBuyAbilitySignal>& check) {
                ++Checks;
                check->Response(Balance(check->CurrencyId) >= check->Amount);
            },
            this);
        bus.Subscribe<ui::TryBuyItemSignal>(
            [this](const std::shared_ptr<ui::TryBuyItemSignal>& buy) { Buy(*buy); }, this);
    }
    ~FakeWallet() { _Bus.UnSubscribeFromAll(this); }
    FakeWallet(const FakeWallet&) = delete;
    FakeWallet& operator=(const FakeWallet&) = delete;

    // A missing inventory, item or currency record counts as 0, so a price of 0 is still
    // affordable.
    std::int64_t Balance(const std::string& currency) const {
        const auto* inventory = _Inventory();
        if (!inventory) return 0;
        const auto it = inventory->ItemsMap.find(currency);
        if (it == inventory->ItemsMap.end() || !it->second) return 0;
        auto data = it->second->GetData<shared::protocol::CurrencyData>();
        return data ? data->CurrentValue() : 0;
    }

    // Each buy signal raises exactly one of Refused and Bought; Checks counts only the balance
    // questions.
    int Checks = 0;
    int Refused = 0;
    int Bought = 0;

private:
    void Buy(const ui::TryBuyItemSignal& buy) {
        if (buy.CurrencyId == "CURRENCY_REAL") {
            // As the wallet does: the store took the money.
            if (buy.BuyAction) buy.BuyAction();
            ++Bought;
            return;
        }
        // An exact balance is enough: with 80 held, a price of 80 is bought and one of 81 refused.
        if (Balance(buy.CurrencyId) < buy.Amount) {
            ++Refused;
            return;
        }
        // Optional because the guard needs a processor to refer to. It lives until the method
        // returns, so it spans both the action and the charge.
        std::optional<backend::CommandProcessor::KeepTogether> together;
        if (_Processor) together.emplace(*_Processor);
        if (buy.BuyAction) buy.BuyAction();
        auto charge = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
        charge->Id = buy.CurrencyId;
        // A price of 30 is sent as a change of -30. The wallet doesn't touch the inventory itself;
        // the balance falls only if a subscriber applies this signal.
        charge->Amount = -buy.Amount;
        _Bus.FireSignal(charge);
        ++Bought;
    }

    core::SignalBus& _Bus;
    std::function<const shared::protocol::Inventory*()> _Inventory;
    backend::CommandProcessor* _Processor;
};

// The store's prices of the tests: every product at 4.99 in the store's currency.
class FakeIapPrices final : public IAPService {
public:
    rt::Decimal GetPrice(const std::string&) const override { return rt::Decimal::Parse("4.99"); }
    std::string GetProductCurrencyCode(const std::string&) const override { return "USD"; }
};

// Records the class names of the signals fired on a bus, in order.
class SignalTrace {
public:
    explicit SignalTrace(core::SignalBus& bus) : _Bus(bus) {}
    ~SignalTrace() { _Bus.UnSubscribeFromAll(this); }
    SignalTrace(const SignalTrace&) = delete;
    SignalTrace& operator=(const SignalTrace&) = delete;

    template <class... T>
    void Watch() {
        (WatchOne<T>(), ...);
    }
    std::vector<std::string> Names;

private:
    template <class T>
    void WatchOne() {
        // Signals derived from rt::Object are subscribed to as shared pointers, the others by
        // reference. The choice is made at compile time, so the handler form that doesn't fit T is
        // never instantiated.
        if constexpr (std::is_base_of_v<rt::Object, T>) {
            _Bus.Subscribe<T>(
                [this](const std::shared_ptr<T>&) { Names.emplace_back(rt::TypeOf<T>().Name()); }, this);
        } else {
            _Bus.Subscribe<T>([this](const T&) { Names.emplace_back(rt::TypeOf<T>().Name()); }, this);
        }
    }
    core::SignalBus& _Bus;
};

}  // namespace fox::menu::testing
