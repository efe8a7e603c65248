/*
 * Load ties the inventory, the wallet widgets and the signal bus together, and from then on the
 * work is driven by events: a gained currency rewrites one count, an entered state switches
 * widgets on or off, and a buy signal runs through OnTryBuyItem to Charge. Balance reads go
 * through GetCurrencyFromInventory, which finds the currency's item with CurrencyItem and its
 * cache. Unload drops the inventory module, and Charge takes its absence as the sign to do
 * nothing.
 */
#include "menu/rewards/WalletService.h"

#include <algorithm>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/definitions/IntExtension.h"
#include "menu/shop/ShopViews.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu {

namespace {

using shared::CurrencyType;

// The order of the wallet widget's currency widgets.
constexpr CurrencyType kWalletWidgetOrder[] = {CurrencyType::CURRENCY_ARMORUPGRADE,
                                               CurrencyType::CURRENCY_WEAPONUPGRADE,
                                               CurrencyType::CURRENCY_SOFT, CurrencyType::CURRENCY_HARD};

// Turns a list of state classes into the addresses of their runtime types, in the order written.
// OnStateEntered compares these addresses, so a state derived from a listed one does not match
// unless it is listed itself.
template <class... TStates>
std::vector<const rt::Type*> WalletStateTypes() {
    return {&rt::TypeOf<TStates>()...};
}

}  // namespace

WalletService::WalletService() {
    using namespace ui;
    // Soft and hard currency share this list; the two upgrade currencies have short lists of their
    // own. In UnitConstructionUIState, for example, the armor, soft and hard widgets show, while
    // in WeaponUpgradeProcessUIState only the weapon one does.
    const std::vector<const rt::Type*> main =
        WalletStateTypes<UpgradeSelectionUIState, WeaponSelectionUIState, ConsumableSelectionUIState,
                         MainMenuState, ArsenalState, ShopState, ContractsState, UserSettingsState,
                         RewardState, UnitConstructionUIState, AvatarSelectState, LeaguesState, KeysState,
                         LevelUpState>();
    _CurrencyActiveMap[CurrencyType::CURRENCY_WEAPONUPGRADE] =
        WalletStateTypes<WeaponUpgradeProcessUIState, WeaponSelectionUIState, ArsenalState>();
    _CurrencyActiveMap[CurrencyType::CURRENCY_ARMORUPGRADE] =
        WalletStateTypes<BodyPartUpgradeProcessUIState, UnitConstructionUIState, ArsenalState>();
    _CurrencyActiveMap[CurrencyType::CURRENCY_SOFT] = main;
    _CurrencyActiveMap[CurrencyType::CURRENCY_HARD] = main;
}

WalletService::~WalletService() = default;

// The order matters: the module comes first because the amounts are read from it, and the widgets
// are mapped before they are filled and before any state is applied to them. Without the module
// nothing is subscribed, so buy signals go unanswered.
void WalletService::Load() {
    if (_SharedLogic) _InventoryModule = _SharedLogic->GetModule<shared::InventoryModule>();
    if (!_InventoryModule) {
        core::ConsoleLog::LogError("WalletService: the rules have no InventoryModule");
        return;
    }
    if (_UiService) _SharedPanel = engine::Ref<ui::SharedPanel>(_UiService->GetPanel<ui::SharedPanel>());
    auto* wallet = _SharedPanel ? _SharedPanel->GetView<ui::WalletWidgetView>() : nullptr;
    if (wallet) {
        const std::vector<ui::CurrencyWidgetView*> widgets = wallet->GetViews<ui::CurrencyWidgetView>();
        // Pairs widgets and currencies by position: the first widget shows armor upgrades, the
        // third soft currency. Widgets past the fourth are left alone, and with fewer than four
        // the last currencies stay unmapped.
        for (std::size_t i = 0; i < widgets.size() && i < std::size(kWalletWidgetOrder); ++i)
            _CurrencyWidgetMap[kWalletWidgetOrder[i]] = engine::Ref<ui::CurrencyWidgetView>(widgets[i]);
    } else {
        core::ConsoleLog::LogWarning("WalletService: the shared panel has no WalletWidgetView");
    }
    for (const auto& [type, widget] : _CurrencyWidgetMap)
        if (widget) InitWidget(type, *widget);
    if (_InventoryModule->CurrencyGained)
        _currencyGained = _InventoryModule->CurrencyGained->SubscribeScoped(
            [this](const std::string& id, const std::int32_t&) { OnCurrencyGained(id); });
    if (_SignalBus) {
        _SignalBus->Subscribe<ui::TryBuyItemSignal>(
            [this](const std::shared_ptr<ui::TryBuyItemSignal>& signal) {
                if (signal) OnTryBuyItem(*signal);
            },
            this);
        _SignalBus->Subscribe<ui::CheckBuyAbilitySignal>(
            [this](const std::shared_ptr<ui::CheckBuyAbilitySignal>& signal) {
                if (signal) CheckBuyAbility(*signal);
            },
            this);
    }
    if (_FgSettingsService) _ConfirmSettings = _FgSettingsService->GetValue<bool>(kConfirmSetting);
    if (_UiService) {
        _stateEntered = _UiService->OnEnter.Subscribe(
            [this](const std::shared_ptr<ui::UIState>& state) { OnStateEntered(state); });
        // The state already open at load is applied by hand, so the widgets are right before the
        // next state change.
        if (auto current = _UiService->CurrentState()) OnStateEntered(current);
    }
}

void WalletService::Unload() {
    _currencyGained.Reset();
    _stateEntered.Reset();
    // A pop-up accepted once the menu is gone charges nothing.
    _InventoryModule.reset();
    // The cached items came from the inventory just released; a later Load has to look them up
    // again.
    _CurrencyCache.clear();
}

ui::CurrencyWidgetView* WalletService::Widget(CurrencyType type) const {
    const auto it = _CurrencyWidgetMap.find(type);
    return it == _CurrencyWidgetMap.end() ? nullptr : it->second.get();
}

const std::vector<const rt::Type*>& WalletService::ActiveStates(CurrencyType type) const {
    // Static, so the reference returned for an unmapped currency stays valid after the call.
    static const std::vector<const rt::Type*> none;
    const auto it = _CurrencyActiveMap.find(type);
    return it == _CurrencyActiveMap.end() ? none : it->second;
}

std::optional<CurrencyType> WalletService::CurrencyOf(const std::string& id, const char* operation) const {
    // Names are matched exactly, as the ids of the definitions spell them.
    const std::optional<CurrencyType> type = shared::ParseEnumName<CurrencyType>(id);
    // Parsing alone is not enough: the parsed value's own name must equal the id, so text spelled
    // in another way counts as unknown.
    if (type && shared::EnumName(*type) == id) return type;
    core::ConsoleLog::LogError(std::string("Wallet: ") + operation + ": no currency type " + id);
    return std::nullopt;
}

std::shared_ptr<shared::protocol::Item> WalletService::CurrencyItem(CurrencyType type,
                                                                    const std::string& id) {
    // Only the item is cached, not its amount, which the caller reads anew from the item's data
    // each time. A failed lookup is not stored, so a currency first received later is still found.
    if (const auto cached = _CurrencyCache.find(type); cached != _CurrencyCache.end()) return cached->second;
    const auto& inventory = _InventoryModule ? _InventoryModule->Inventory() : nullptr;
    auto item = inventory ? shared::inventory::FirstWithDefId(*inventory, id) : nullptr;
    if (item) _CurrencyCache.emplace(type, item);
    return item;
}

std::int32_t WalletService::GetCurrencyFromInventory(const std::string& currencyId) {
    const std::optional<CurrencyType> type = CurrencyOf(currencyId, "GetCurrencyFromInventory");
    if (!type) return kMissingCurrency;
    const auto item = CurrencyItem(*type, currencyId);
    const auto data = item ? item->GetData<shared::protocol::CurrencyData>() : nullptr;
    // An item without currency data reads the same as a missing one.
    return data ? data->CurrentValue() : kMissingCurrency;
}

void WalletService::CheckBuyAbility(const ui::CheckBuyAbilitySignal& signal) {
    // An unheld currency compares as -999, so even a price of 0 is refused. With 120 held, a price
    // of 120 passes and 121 fails.
    if (signal.Response) signal.Response(GetCurrencyFromInventory(signal.CurrencyId) >= signal.Amount);
}

void WalletService::InitWidget(CurrencyType type, ui::CurrencyWidgetView& widget) {
    const std::string id(shared::EnumName(type));
    const auto item = CurrencyItem(type, id);
    // With no such item in the inventory the widget keeps the picture and text it already has.
    if (!item) return;
    if (auto* image = widget.GetView<ui::CurrencyImageView>(); image && image->Image()) {
        const auto wrapped = item->GetData<shared::protocol::WrappedDefinitionsData>();
        const auto icon =
            wrapped && wrapped->Definitions ? wrapped->Definitions->Get<shared::ItemIconDef>() : nullptr;
        if (icon)
            image->Image()->set_sprite(ui::ViewExtensions::LoadIcon(icon->IconPath.ValueOr(std::string())));
    }
    // Written even when the item has no icon or the widget no image.
    WriteAmount(widget, GetCurrencyFromInventory(id));
}

void WalletService::WriteAmount(ui::CurrencyWidgetView& widget, std::int32_t amount) {
    if (auto* count = widget.GetView<ZeroBackgroundTextView>())
        count->SetText(matchnet::protocol::IntExtension::ToCachedString(amount));
}

// The event only tells which currency changed; the number shown is read again from the inventory,
// so it is the full balance and not the gain. An id that names no currency is passed over without
// a log entry.
void WalletService::OnCurrencyGained(const std::string& id) {
    const std::optional<CurrencyType> type = shared::ParseEnumName<CurrencyType>(id);
    if (!type || shared::EnumName(*type) != id) return;
    if (auto* widget = Widget(*type)) WriteAmount(*widget, GetCurrencyFromInventory(id));
}

void WalletService::OnStateEntered(const std::shared_ptr<ui::UIState>& state) {
    // A null state gives a null type, which is in no list, so every mapped widget is hidden.
    const rt::Type* entered = state ? &state->GetType() : nullptr;
    for (const auto& [type, states] : _CurrencyActiveMap) {
        ui::CurrencyWidgetView* widget = Widget(type);
        if (!widget || !widget->gameObject()) continue;
        widget->gameObject()->SetActive(std::find(states.begin(), states.end(), entered) != states.end());
    }
}

void WalletService::OnTryBuyItem(const ui::TryBuyItemSignal& signal) {
    if (!CurrencyOf(signal.CurrencyId, "TryBuyItemSignal")) return;
    // The setting's value is read at each purchase, not kept from Load.
    const bool confirm = _ConfirmSettings && _ConfirmSettings->Value();
    // The pop-up is only for a hard currency purchase the player can pay. At a price of 100, a
    // balance of 120 asks first, while 80 goes straight to Charge, which reports the shortage.
    if (confirm && !signal.IgnoreConfirm &&
        signal.CurrencyId == shared::EnumName(CurrencyType::CURRENCY_HARD) &&
        GetCurrencyFromInventory(signal.CurrencyId) >= signal.Amount) {
        // Held weakly: the pop-up may outlive the menu.
        std::weak_ptr<WalletService> self = std::static_pointer_cast<WalletService>(shared_from_this());
        // Id, amount and action are copied into the callback, since the signal is only borrowed
        // for this call and the answer may come later.
        auto accept = [self, id = signal.CurrencyId, amount = signal.Amount, action = signal.BuyAction] {
            if (auto wallet = self.lock()) wallet->Charge(id, amount, action);
        };
        if (_SignalBus)
            _SignalBus->FireSignal(std::make_shared<ui::BuyItemPopupSignal>(signal.Item, std::move(accept),
                                                                            signal.Amount, signal.Count));
        return;
    }
    Charge(signal.CurrencyId, signal.Amount, signal.BuyAction);
}

bool WalletService::Charge(const std::string& currencyId, std::int32_t amount,
                           const std::function<void()>& buyAction) {
    // Stands before the real money case, so after Unload no purchase action runs, whatever the
    // currency.
    if (!_InventoryModule) return false;
    // Real money has no balance in the inventory: the action runs with no test, no batch and no
    // count change.
    if (currencyId == shared::EnumName(CurrencyType::CURRENCY_REAL)) {
        if (buyAction) buyAction();
        return true;
    }
    const std::optional<CurrencyType> type = CurrencyOf(currencyId, "Charge");
    if (!type) return false;
    // Tested at the charge itself, so a confirmation accepted after the balance fell buys nothing.
    if (GetCurrencyFromInventory(currencyId) < amount) {
        if (_SignalBus) {
            // Two signals tell of the shortage: the first carries the currency type, the second
            // the currency id for the rules.
            _SignalBus->FireSignal(std::make_shared<ui::NotEnoughCurrencySignal>(*type));
            _SignalBus->FireSignal(std::make_shared<shared::NotEnoughCurrencySharedLogicSignal>(
                rt::Nullable<std::string>(currencyId)));
        }
        return false;
    }
    // The back-end takes the purchase only with its charge in the same batch.
    std::optional<backend::CommandProcessor::KeepTogether> together;
    // Lives until the function returns, so it spans both the action and the count change below.
    // Narrowing its scope would let the two fall into separate batches.
    if (backend::CommandProcessor* processor = _CommandProcessor.get()) together.emplace(*processor);
    if (buyAction) buyAction();
    if (_SignalBus)
        _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
            rt::Nullable<std::string>(currencyId), -amount));
    return true;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::WalletService)
