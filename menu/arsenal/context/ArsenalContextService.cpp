/*
 * Turns clicks, state changes and inventory changes in the arsenal into updates of the shared
 * selection records, menu state switches and redraw signals. Load finds the optional services,
 * sets the main menu state, hooks callbacks and signals, then builds the listeners and controllers
 * that react to them. A typical click handler writes its item into _ClientData, switches the state
 * and passes the signal to ForwardToListeners; the state callbacks read the same records, so there
 * the write comes before the switch. Redraws of one item go out on the bus through
 * NotifyItemStateChanged and come back through a forwarding subscription. State callbacks and
 * bundle answers may fire late, so they check the weak _Alive token first.
 */
#include "menu/arsenal/context/ArsenalContextService.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/signals/SmallViewSignals.h"
#include "core/data/IDataProvider.h"
#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/model/SwitchWeaponDataGroup.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/context/ArsenalRoster.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/arsenal/screen/InventoryWrapper.h"
#include "menu/arsenal/screen/SlotGroupDatasList.h"
#include "menu/goals/ExperienceSignals.h"
#include "menu/rewards/NotEnoughCurrencySignal.h"
#include "runtime/Format.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"

namespace fox::menu {

namespace {

using battle::equipment::DefaultEquipmentClickSignal;
using battle::equipment::SelectEquipmentClickSignal;
using UpgradesSlotClickSignal = battle::movement::UpgradesSlotClickSignal;

// A bundle name as the bundle server knows it: lower case, and nothing that could leave its folder.
std::optional<std::string> PlainBundleName(const std::string& name) {
    // Returns the lowered name, or nullopt if a character falls outside a-z, 0-9, dot, underscore
    // and hyphen. "Rifle_01.Bundle" becomes "rifle_01.bundle", while "a/b" is refused for its
    // slash.
    std::string lower = name;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The loop below accepts dots, so the two names made of dots that mean a folder have to be
    // refused here.
    if (lower.empty() || lower == "." || lower == "..") return std::nullopt;
    for (char c : lower)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'))
            return std::nullopt;
    return lower;
}

// Walks from the item's config data to its container and then to the bundle config. If a link is
// missing or has another type, the result is an empty list, so callers need no check of their own.
std::vector<std::string> NecessaryBundlesOf(const shared::protocol::Item& item) {
    auto data = item.GetData<shared::protocol::ItemConfigData>();
    auto container =
        data ? std::dynamic_pointer_cast<matchnet::ItemConfigsContainer>(data->ItemConfigs) : nullptr;
    auto config = container ? container->GetConfig<matchnet::ItemBundleConfig>() : nullptr;
    return config ? config->NecessaryBundles : std::vector<std::string>{};
}

// Gives an empty string for a null item or one without an id, so the log lines can be built for a
// click that carries no item.
std::string ArsenalItemLogId(const std::shared_ptr<shared::protocol::Item>& item) {
    auto id = item ? item->GetData<shared::protocol::IdIntData>() : nullptr;
    return id ? std::to_string(id->Id) : std::string();
}

}  // namespace

ArsenalContextService::~ArsenalContextService() {
    // Dropped with its scope without an unload (a session that ends in the menu): the shared bus may
    // outlive it.
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    // The item count handler captures a raw this, so it must be gone before the service is. After
    // an Unload the module pointer is already null and this step is skipped.
    if (_InventoryModule && _InventoryModule->OnItemCountChanged)
        _InventoryModule->OnItemCountChanged->Unsubscribe(_ItemCountSubscription);
}

// The menu's scope wins over the global container when both have the type. Each Resolve is
// preceded by a registration check, so an absent service comes back as null. A null menu goes
// straight to the global container.
template <class T>
std::shared_ptr<T> ArsenalContextService::Optional(core::MenuContainer* menu) {
    if (menu && menu->IsRegistred<T>()) return menu->Resolve<T>();
    if (core::ContainerHolder::Exists()) {
        auto global = core::ContainerHolder::Container();
        if (global->IsRegistred<T>()) return global->Resolve<T>();
    }
    return nullptr;
}

// The order of the steps matters: optional services are found first because BuildListeners copies
// them into the listeners' inputs, and the listeners must exist before their first Update. The
// three dependencies checked at the top are used without null checks later; others, such as the
// shared logic or the bundle cache, may be missing and are tested where they are used.
void ArsenalContextService::Load() {
    if (!_UiService || !_ClientData || !_SignalBus)
        throw std::logic_error(
            "ArsenalContextService needs the menu's panels service, the client data and a bus");
    // The scope owns this service: kept past the load, it would own its owner and neither would go.
    const std::shared_ptr<core::MenuContainer> menu = std::move(_MenuContainer);
    if (auto view = Optional<UpgradeProcessView>(menu.get()))
        _UpgradeProcessView = engine::Ref<UpgradeProcessView>(view.get());
    if (auto view = Optional<ArsenalBackgroundAnimatorView>(menu.get()))
        _BackgroundAnimatorView = engine::Ref<ArsenalBackgroundAnimatorView>(view.get());
    _ItemWidgetPoolService = Optional<ui::GlobalNotification::ItemWidgetPoolService>(menu.get());
    _BundleCache = Optional<IArsenalBundleCache>(menu.get());
    _IapService = Optional<IAPService>(menu.get());
    // Without the resource a default-constructed settings object takes its place, so the
    // listeners' inputs carry a settings object in both cases.
    auto* preview = engine::Resources::Load<ArsenalPreviewSettings>(ArsenalPreviewSettings::ResourcePath);
    _ArsenalPreviewSettings =
        preview ? core::ShareEngineObject(preview) : std::make_shared<ArsenalPreviewSettings>();

    // 1. The rules' item count changes redraw their items.
    _InventoryModule = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    // Keeps the subscription handle because Unload or the destructor needs it to detach the
    // handler. The event supplies an item name, which is why the string overload of
    // NotifyItemStateChanged is called.
    if (_InventoryModule && _InventoryModule->OnItemCountChanged)
        _ItemCountSubscription = _InventoryModule->OnItemCountChanged->Subscribe(
            [this](const std::string& name) { NotifyItemStateChanged(name); });
    // 2-4. The first state hears none of this service's callbacks.
    _UiService->SetStateGeneric<ui::MainMenuState>();
    RegisterStateCallbacks();
    SubscribeSignals();
    // 5-6.
    BuildListeners();
    // Runs before the invoke buffer exists. A signal forwarded during this first refresh is
    // therefore delivered to the listeners at once instead of being held for a frame.
    for (const auto& listener : _Listeners) listener->Update();
    // 7-10.
    _InvokeBuffer = std::make_unique<ui::InvokeBuffer>();
    // Created after SubscribeSignals, so the back click handler has to check it for null. The
    // callback gives the controller a way to pass the click on to the listeners.
    _BackClickController = std::make_unique<BackClickController>(
        _SignalBus, _Localization, _UiService,
        [this](const ui::BackClickSignal& signal) { ForwardToListeners(signal); });
    _ArsenalAnimationController =
        std::make_unique<ArsenalAnimationController>(_UiService, _BackgroundAnimatorView.get());
    _UpgradeProcessAnimationController = std::make_unique<UpgradeProcessAnimationController>(
        _UpgradeProcessView.get(), _CoreContext, _SignalBus, _UiService, _UiService);
    // 11.
    if (_ItemWidgetPoolService) {
        // The cards live in the scroll lists' layout; a panel without one holds them itself.
        auto* itemPanel = _UiService->GetPanel<ui::ItemPanel>();
        auto* layout = itemPanel ? itemPanel->GetView<ui::LayoutUIView>() : nullptr;
        // The cast gives both branches of the conditional a common pointer type. If the panel
        // itself is missing, the pool receives null.
        _ItemWidgetPoolService->CreateMediumWidgetsPool(layout ? static_cast<core::View*>(layout)
                                                               : itemPanel);
    }
    // The inventory's mirror for the object inspector, a developer's aid.
    if (backend::DeveloperMode::Enabled())
        _InventoryWrapperController = std::make_unique<InventoryWrapperController>(_CoreContext, _SignalBus);
    // 12. (13, the group icon asked once, waits for the icon library.)
    _SignalBus->Subscribe<DevEquipAllWeaponsSignal>(
        [this](const DevEquipAllWeaponsSignal&) { OnDevEquipAllWeapons(); }, this);
}

// Stops the listeners but leaves them in the vector, so Listeners() still returns the same entries
// afterwards. The bus subscriptions are not dropped here; the destructor does that. Clearing the
// module pointer at the end keeps the destructor from unsubscribing the item count handler a
// second time.
void ArsenalContextService::Unload() {
    for (const auto& listener : _Listeners) listener->Dispose();
    _InventoryWrapperController.reset();
    if (_UpgradeProcessAnimationController) _UpgradeProcessAnimationController->Dispose();
    if (_InventoryModule && _InventoryModule->OnItemCountChanged)
        _InventoryModule->OnItemCountChanged->Unsubscribe(_ItemCountSubscription);
    _InventoryModule = nullptr;
}

// Gathers what the listeners need into one input record and lets the roster factory create them.
// It relies on Load having set the optional services and preview settings first. Missing settings
// give null stat settings, and missing definitions leave AbilityDefs as it was constructed.
void ArsenalContextService::BuildListeners() {
    ArsenalRosterInputs in;
    in.Context = _CoreContext;
    in.SignalBus = _SignalBus;
    in.UiService = _UiService;
    in.ResourceLoader = _ResourceLoaderService;
    in.Localization = _Localization;
    in.Logger = _Logger;
    in.Settings = _SettingsGameService;
    in.IapService = _IapService;
    in.PreviewSettings = _ArsenalPreviewSettings;
    in.StatSettings =
        _SettingsGameService ? _SettingsGameService->GetSettings<matchnet::ItemStatSettings>() : nullptr;
    in.WidgetPoolService = _ItemWidgetPoolService;
    // Passing a null menu limits the lookup to the global container. By this point Load has moved
    // _MenuContainer out of the field, so the scope is not available here.
    if (auto definitions = Optional<core::IDataProvider<shared::Definitions>>(nullptr))
        if (auto data = definitions->Data(); data && data->AbilityDefs)
            in.AbilityDefs.assign(data->AbilityDefs->begin(), data->AbilityDefs->end());
    // Emptied before the factory writes to it, so names from an earlier build cannot shift the
    // position by position match with _Listeners.
    _ListenerNames.clear();
    _Listeners = MakeArsenalListeners(in, &_ListenerNames);
}

template <class TState>
void ArsenalContextService::SwitchTo() {
    _UiService->SetStateGeneric<TState>();
}

// Returns a reference to the shared record's own pointer, so assigning to the result changes the
// client data that the listeners read. The method is const because the service's fields stay the
// same, not because the record does.
ArsenalContextService::ItemPtr& ArsenalContextService::UpgradeProcessItem() const {
    return _ClientData->PreviewedUpgradeProcessItemData->Item;
}

// Ignores a null item, which lets the handlers pass a selection record without first testing
// whether something is selected.
void ArsenalContextService::NotifyItemStateChanged(const ItemPtr& item) {
    if (!item) return;
    NotifyItemStateChanged(shared::inventory::DefIdOf(*item));
}

// Fires on the bus instead of calling the listeners directly, so other subscribers can hear it
// too. The signal carries the definition name, not the item pointer, so an item's record may be
// cleared right after the call.
void ArsenalContextService::NotifyItemStateChanged(const std::string& itemName) {
    _SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(itemName));
}

// Chooses the handler form at compile time: signals derived from rt::Object arrive as a shared
// pointer, others as a const reference. ForwardToListeners then captures the pointer or a copy of
// the value, so the signal stays alive until a buffered delivery. Passing this as the subscriber
// lets the destructor remove them together.
template <class TSignal>
void ArsenalContextService::Forward() {
    if constexpr (std::is_base_of_v<rt::Object, TSignal>)
        _SignalBus->Subscribe<TSignal>(
            [this](const std::shared_ptr<TSignal>& signal) { ForwardToListeners(signal); }, this);
    else
        _SignalBus->Subscribe<TSignal>([this](const TSignal& signal) { ForwardToListeners(signal); }, this);
}

// Keeps the selection records in step with the menu's states and asks for redraws on entering and
// leaving them. The lambdas read the records when they run, not when they are registered, so they
// see the selection of that moment.
void ArsenalContextService::RegisterStateCallbacks() {
    using ui::CallbackType;
    // The callbacks are not removed from the panels service, so each one tests this token before
    // touching the service. The captured data reference is covered by the same test, because the
    // service holds the shared pointer that keeps the client data alive. _Alive is the last
    // declared field and so the first destroyed, which expires the token before the other fields
    // go.
    const std::weak_ptr<int> alive = _Alive;
    auto on = [this, alive](auto action) {
        return [this, alive, action] {
            if (!alive.expired()) action(*this);
        };
    };
    auto& data = *_ClientData;
    // Clearing on exit matters for the next entry: the enter callback fills the record only when
    // it is null, so a leftover item would be shown in place of the one now previewed.
    _UiService->AddCallbackToState<ui::WeaponUpgradeProcessUIState>(
        CallbackType::OnExit, on([](ArsenalContextService& s) { s.UpgradeProcessItem() = nullptr; }));
    // A preview click has already stored its item before switching here, and that one is kept.
    // Entered another way with the record empty, the state takes the weapon being previewed.
    _UiService->AddCallbackToState<ui::WeaponUpgradeProcessUIState>(
        CallbackType::OnEnter, on([&data](ArsenalContextService& s) {
            if (!s.UpgradeProcessItem()) s.UpgradeProcessItem() = data.PreviewedItemData->Item;
            s.NotifyItemStateChanged(s.UpgradeProcessItem());
        }));
    _UiService->AddCallbackToState<ui::BodyPartUpgradeProcessUIState>(
        CallbackType::OnExit, on([](ArsenalContextService& s) { s.UpgradeProcessItem() = nullptr; }));
    // Same rule as for weapons, but the fallback comes from the body part preview, which is a
    // separate record from the one weapons and consumables share.
    _UiService->AddCallbackToState<ui::BodyPartUpgradeProcessUIState>(
        CallbackType::OnEnter, on([&data](ArsenalContextService& s) {
            if (!s.UpgradeProcessItem()) s.UpgradeProcessItem() = data.PreviewedBodyPartData->Item;
            s.NotifyItemStateChanged(s.UpgradeProcessItem());
        }));
    _UiService->AddCallbackToState<ui::UpgradeSelectionUIState>(
        CallbackType::OnExit,
        on([&data](ArsenalContextService& s) { s.NotifyItemStateChanged(data.SelectedUpgradeData->Item); }));
    _UiService->AddCallbackToState<ui::WeaponSelectionUIState>(
        CallbackType::OnEnter, on([&data](ArsenalContextService& s) {
            s.NotifyItemStateChanged(data.PreviewedItemData->Item);
            s._SignalBus->FireSignal(std::make_shared<ui::UpdateScrollSignal>());
        }));
    _UiService->AddCallbackToState<ui::WeaponSelectionUIState>(
        CallbackType::OnExit,
        on([&data](ArsenalContextService& s) { s.NotifyItemStateChanged(data.PreviewedItemData->Item); }));
    _UiService->AddCallbackToState<ui::UpgradeSelectionUIState>(
        CallbackType::OnEnter,
        on([&data](ArsenalContextService& s) { s.NotifyItemStateChanged(data.SelectedUpgradeData->Item); }));
    _UiService->AddCallbackToState<ui::ConsumableSelectionUIState>(
        CallbackType::OnEnter,
        on([&data](ArsenalContextService& s) { s.NotifyItemStateChanged(data.PreviewedItemData->Item); }));
    _UiService->AddCallbackToState<ui::ConsumableSelectionUIState>(
        CallbackType::OnExit,
        on([&data](ArsenalContextService& s) { s.NotifyItemStateChanged(data.PreviewedItemData->Item); }));
    _UiService->AddCallbackToState<ui::UnitConstructionUIState>(
        CallbackType::OnEnter, on([&data](ArsenalContextService& s) {
            s.NotifyItemStateChanged(data.PreviewedBodyPartData->Item);
        }));
    _UiService->AddCallbackToState<ui::UnitConstructionUIState>(
        CallbackType::OnExit, on([&data](ArsenalContextService& s) {
            s.NotifyItemStateChanged(data.PreviewedBodyPartData->Item);
        }));
    _UiService->AddCallbackToState<ui::ArsenalState>(CallbackType::OnEnter,
                                                     on([&data](ArsenalContextService&) {
                                                         data.PreviewedBodyPartData->Item = nullptr;
                                                         data.PreviewedItemData->Item = nullptr;
                                                     }));
    // Resets both previews, then looks for the first inventory entry flagged as the default set
    // and selects it by firing the same signal a click would. With sets 1 and 2 and the flag on 2,
    // the signal carries 2. A flagged entry without EquipmentData gives 0, and with no flagged
    // entry nothing is fired.
    _UiService->AddCallbackToState<ui::MainMenuState>(
        CallbackType::OnEnter, on([&data](ArsenalContextService& s) {
            data.PreviewedBodyPartData->Item = nullptr;
            data.PreviewedItemData->Item = nullptr;
            const auto* shared = data.InventorySharedData.get();
            if (!shared || !shared->Inventory) return;
            for (const auto& item : shared->Inventory->Items()) {
                auto set = item ? item->GetDataGroup<matchnet::protocol::EquipmentItemDataGroup>() : nullptr;
                if (!set || !set->DefaultSelectedData || !set->DefaultSelectedData->IsDefaultSelected)
                    continue;
                s._SignalBus->FireSignal(
                    SelectEquipmentClickSignal{set->EquipmentData ? set->EquipmentData->EquipmentId : 0});
                // Stops at the first match, so several flagged sets would still produce one
                // selection signal.
                return;
            }
        }));
}

// Binds the handlers to this service as subscriber. Those that change records or state do so here
// and forward last, because listeners redraw from the client data and some deliveries are
// immediate. If two buffered signals come in one frame, the listeners receive the later one, but
// the record and state changes of both handlers have already taken place.
void ArsenalContextService::SubscribeSignals() {
    auto& bus = *_SignalBus;
    auto& data = *_ClientData;
    bus.Subscribe<ui::BackClickSignal>(
        [this](const ui::BackClickSignal& signal) {
            // In the contracts state the click is ignored here: no record is cleared and the
            // controller is not called.
            if (_UiService->IsCurrentState<ui::ContractsState>()) return;
            // Must precede the clearing below, since afterwards the item whose card needs
            // redrawing would no longer be known.
            NotifyItemStateChanged(UpgradeProcessItem());
            UpgradeProcessItem() = nullptr;
            if (_BackClickController) _BackClickController->OnBackClick(signal);
        },
        this);
    bus.Subscribe<ui::BuyUpgradeDevSignal>([this](const ui::BuyUpgradeDevSignal&) { OnBuyUpgradeDev(); },
                                           this);
    bus.Subscribe<ui::UpgradeItemPreviewClickSignal>(
        [this](const ui::UpgradeItemPreviewClickSignal& signal) {
            // Stored before the state switches, because the enter callback of the process state
            // would otherwise fill the empty record with the previewed item.
            UpgradeProcessItem() = signal.Item;
            if (_UiService->IsCurrentState<ui::WeaponSelectionUIState>())
                SwitchTo<ui::WeaponUpgradeProcessUIState>();
            // The two tests exclude each other: after the first switch the current state is the
            // weapon process, not unit construction. In other states the item is just recorded and
            // the signal forwarded.
            if (_UiService->IsCurrentState<ui::UnitConstructionUIState>())
                SwitchTo<ui::BodyPartUpgradeProcessUIState>();
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<SelectEquipmentClickSignal>(
        [this](const SelectEquipmentClickSignal& signal) {
            core::ConsoleLog::Log(rt::Format("Select equipment <b>{0}</b>", signal.Id));
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<DefaultEquipmentClickSignal>(
        [this](const DefaultEquipmentClickSignal& signal) {
            OnDefaultEquipmentClick();
            ForwardToListeners(signal);
        },
        this);
    Forward<ui::EquipButtonClickSignal>();
    Forward<ui::UpgradeButtonClickSignal>();
    bus.Subscribe<ui::WeaponClickSignal>(
        [this](const ui::WeaponClickSignal& signal) { OnWeaponClick(signal); }, this);
    bus.Subscribe<ui::ConsumableClickSignal>(
        [this, &data](const ui::ConsumableClickSignal& signal) {
            if (_Logger)
                _Logger->Log(rt::Format("On consumable {0} click signal", ArsenalItemLogId(signal.Item)));
            // Weapons and consumables share this one preview record. It is set before the switch
            // because the enter callback of the consumable state asks for a redraw of whatever it
            // holds.
            data.PreviewedItemData->Item = signal.Item;
            SwitchTo<ui::ConsumableSelectionUIState>();
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<ui::UpgradeClickSignal>(
        [this, &data](const ui::UpgradeClickSignal& signal) {
            // The old selection and the process item have to be announced before the lines below
            // overwrite their records. The clicked item is announced as well, so both the card
            // losing the selection and the one gaining it are redrawn.
            NotifyItemStateChanged(data.SelectedUpgradeData->Item);
            NotifyItemStateChanged(signal.Item);
            NotifyItemStateChanged(UpgradeProcessItem());
            data.SelectedUpgradeData->Item = signal.Item;
            UpgradeProcessItem() = nullptr;
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<UpgradesSlotClickSignal>(
        [this](const std::shared_ptr<UpgradesSlotClickSignal>& signal) { OnUpgradesSlotClick(signal); },
        this);
    bus.Subscribe<BodyPartClickSignal>(
        [this, &data](const BodyPartClickSignal& signal) {
            data.PreviewedBodyPartData->Item = signal.Item;
            UpgradeProcessItem() = nullptr;
            SwitchTo<ui::UnitConstructionUIState>();
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<BodyPartSlotClickSignal>(
        [this, &data](const BodyPartSlotClickSignal& signal) {
            // The slot record outlives the click: OnBuyUpgradeDev later uses SlotGroup as the path
            // prefix when it looks for body parts that fit the slot.
            data.SelectedBodySlotData->SlotId = signal.SlotId;
            data.SelectedBodySlotData->SlotGroup = signal.SlotGroup;
            // InventoryItem may be null for a slot with nothing in it. The preview is then empty
            // and the state callbacks' redraw requests do nothing.
            data.PreviewedBodyPartData->Item = signal.InventoryItem;
            UpgradeProcessItem() = nullptr;
            SwitchTo<ui::UnitConstructionUIState>();
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<ui::ToArsenalSignal>(
        [this](const ui::ToArsenalSignal& signal) {
            SwitchTo<ui::ArsenalState>();
            // If leaving an upgrade process state has already cleared the record, this call gets a
            // null item and has no effect. Coming from elsewhere, it still redraws the item before
            // the record is emptied.
            NotifyItemStateChanged(UpgradeProcessItem());
            UpgradeProcessItem() = nullptr;
            ForwardToListeners(signal);
        },
        this);
    bus.Subscribe<ui::ToUnitConstructionSignal>(
        [this](const ui::ToUnitConstructionSignal& signal) {
            SwitchTo<ui::UnitConstructionUIState>();
            ForwardToListeners(signal);
        },
        this);
    Forward<shared::EquipItemSharedLogicSignal>();
    Forward<shared::ChangeItemCountSharedLogicSignal>();
    Forward<shared::UnlockUpgradeSharedLogicSignal>();
    Forward<shared::EquipUpgradeSharedLogicSignal>();
    Forward<shared::UnEquipUpgradeSharedLogicSignal>();
    Forward<shared::UpgradeItemLevelSharedLogicSignal>();
    // Closes the loop of NotifyItemStateChanged: the signal it fires on the bus reaches the
    // listeners from here.
    Forward<ui::ItemStateChangedSignal>();
    Forward<NotEnoughCurrencySignal>();
    Forward<ui::UpdateScrollSignal>();
    Forward<LevelUpSignal>();
    bus.Subscribe<ui::ChoosePreviousWeaponSignal>(
        [this](const std::shared_ptr<ui::ChoosePreviousWeaponSignal>&) {
            // Fires a copy on purpose. OnWeaponClick overwrites _PreviousWeaponClick in its first
            // line, so a reference to that field would change to the other weapon midway. After
            // clicks on A and then B this fires A, which leaves B as the previous one, so
            // repeating the request switches back to B.
            if (_PreviousWeaponClick) _SignalBus->FireSignal(ui::WeaponClickSignal(*_PreviousWeaponClick));
        },
        this);
    Forward<shared::UnlockItemSharedLogicSignal>();
}

// Shifts the click history, starts loading the weapon's bundles, then records the preview and
// switches the state. The preview is written before the switch because the enter callback of the
// weapon state redraws it.
void ArsenalContextService::OnWeaponClick(const ui::WeaponClickSignal& signal) {
    _PreviousWeaponClick = _CurrentWeaponClick;
    _CurrentWeaponClick = signal;
    // On the first click there is no previous weapon, so no redraw is requested here. From the
    // second click on, both the weapon left and the weapon chosen are announced.
    if (_PreviousWeaponClick && _CurrentWeaponClick) {
        NotifyItemStateChanged(_PreviousWeaponClick->Item);
        NotifyItemStateChanged(signal.Item);
    }
    // The null test is required: DefIdOf gets a dereferenced item, and BundlesOf dereferences its
    // argument without checking.
    if (signal.Item) PrecacheItemBundles(shared::inventory::DefIdOf(*signal.Item), BundlesOf(signal.Item));
    if (_Logger) _Logger->Log(rt::Format("On weapon {0} click signal", ArsenalItemLogId(signal.Item)));
    _ClientData->PreviewedItemData->Item = signal.Item;
    UpgradeProcessItem() = nullptr;
    SwitchTo<ui::WeaponSelectionUIState>();
    ForwardToListeners(signal);
}

// Collects the item's own bundles followed by those of its upgrades, including default ones, for
// the selected set. The item must not be null. Without an inventory the item's own bundles are
// returned alone. Names shared by several parts can appear more than once.
std::vector<std::string> ArsenalContextService::BundlesOf(const ItemPtr& item) const {
    std::vector<std::string> names = NecessaryBundlesOf(*item);
    const auto* shared = _ClientData->InventorySharedData.get();
    if (!shared || !shared->Inventory) return names;
    auto set = ArsenalProcessor::SelectedSetOf(*_ClientData);
    // The entry is null when no set is selected or the set does not hold this item. The upgrade
    // lookup is still made then, with a null entry.
    auto entry = set ? set->GetEquippedItem(item->GetData<shared::protocol::IdIntData>().get()) : nullptr;
    if (auto upgrades = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(
            *shared->Inventory, *item, entry.get(), nullptr))
        for (const auto& upgrade : *upgrades)
            if (upgrade)
                for (auto& name : NecessaryBundlesOf(*upgrade)) names.push_back(std::move(name));
    return names;
}

// Drops unusable names with a log line, asks the cache about each remaining one, and starts
// caching those that are absent. The answers share one counter, so the progress notice waits for
// the last of them. With three names of which one is cached, the third answer shows the tasks
// collected for the other two.
void ArsenalContextService::PrecacheItemBundles(const std::string& itemName,
                                                const std::vector<std::string>& bundleNames) {
    std::vector<std::string> plain;
    for (const std::string& name : bundleNames) {
        if (auto lower = PlainBundleName(name))
            plain.push_back(*lower);
        else
            core::ConsoleLog::LogError(
                rt::Format("The bundle \"{0}\" of {1} is no plain bundle name: skipped", name, itemName));
    }
    if (plain.empty() || !_BundleCache) return;
    struct Call {
        std::size_t answers = 0;
        std::size_t total = 0;
        std::vector<IArsenalBundleCache::Task> tasks;
    };
    // Shared ownership is needed because answers may arrive after this method has returned and its
    // locals are gone.
    auto call = std::make_shared<Call>();
    // Set in full before the first request. An answer can come during the loop itself, and a total
    // counted up along the way could match too early and show the notice for part of the bundles.
    // Skipped names are not counted, so they cannot hold the notice back.
    call->total = plain.size();
    const std::weak_ptr<int> alive = _Alive;
    for (const std::string& name : plain)
        _BundleCache->CheckBundleCached(name, [this, alive, call, name, itemName](bool cached) {
            // Tested before _BundleCache is read, since that field belongs to the service and is
            // reached through the captured this.
            if (alive.expired()) return;
            if (!cached)
                _BundleCache->CacheBundle(name, [call](const IArsenalBundleCache::Task& task) {
                    // Different names, or the same name listed twice, may lead to one task, which
                    // should appear in the notice once.
                    if (std::find(call->tasks.begin(), call->tasks.end(), task) == call->tasks.end())
                        call->tasks.push_back(task);
                });
            ++call->answers;
            // If every bundle was already cached, there are no tasks and no notice appears. The
            // notice is given the tasks collected by the time of the last answer.
            if (call->answers == call->total && !call->tasks.empty())
                _BundleCache->ShowBundleCachingProgress(itemName, call->tasks);
        });
}

void ArsenalContextService::OnUpgradesSlotClick(const std::shared_ptr<rt::Object>& object) {
    // The cast is unchecked, so the caller must pass an UpgradesSlotClickSignal; the subscription
    // in SubscribeSignals does. A null pointer stays null and is caught on the next line.
    auto signal = std::static_pointer_cast<UpgradesSlotClickSignal>(object);
    if (!signal) return;
    auto& data = *_ClientData;
    NotifyItemStateChanged(UpgradeProcessItem());
    UpgradeProcessItem() = nullptr;
    SwitchTo<ui::UpgradeSelectionUIState>();
    data.SelectedSlotData->SlotGroupType = signal->SlotGroupType;
    NotifyItemStateChanged(data.SelectedUpgradeData->Item);
    // An empty slot selects a compatible upgrade from the inventory instead. That search may find
    // nothing, and the selection is then null.
    data.SelectedUpgradeData->Item =
        signal->Item ? signal->Item : FindDefaultUpgradeItem(signal->SlotGroupType);
    _SignalBus->FireSignal(std::make_shared<ui::UpgradeViewedSignal>(data.SelectedUpgradeData->Item));
    // With an item in the slot, both lines announce that same item. With an empty slot the first
    // does nothing and the second announces the fallback.
    NotifyItemStateChanged(signal->Item);
    NotifyItemStateChanged(data.SelectedUpgradeData->Item);
    ForwardToListeners(signal);
}

// Returns the first inventory item whose group path ends in the slot's name and whose group id is
// listed as compatible with the previewed item. For a slot named "Scope", a path of "Upgrades",
// "Scope" passes the first test, and its id must then be in the list. Inventory order decides
// between several matches. Null means no preview, no compatibility list, no inventory or no match.
ArsenalContextService::ItemPtr ArsenalContextService::FindDefaultUpgradeItem(
    shared::protocol::SlotGroupType slot) const {
    const std::string slotName = SlotGroupTypeName(slot);
    const auto& previewed = _ClientData->PreviewedItemData->Item;
    auto compatible =
        previewed ? shared::inventory::DefinitionOf<shared::ItemCompatibleGroupsDef>(*previewed) : nullptr;
    const auto* shared = _ClientData->InventorySharedData.get();
    if (!compatible || compatible->CompatibleUpgrades.IsNull() || !shared || !shared->Inventory)
        return nullptr;
    for (const auto& item : shared->Inventory->Items()) {
        auto group = item ? shared::inventory::GroupDefOf(*item) : nullptr;
        if (!group || group->GroupArray().empty() || group->GroupArray().back() != slotName) continue;
        const std::string id = group->Id.ValueOr(std::string());
        for (const auto& entry : *compatible->CompatibleUpgrades)
            if (!entry.IsNull() && *entry == id) return item;
    }
    return nullptr;
}

// Falls back to 0 when no set is selected; the callers put that value into their signals
// unchanged.
std::int32_t ArsenalContextService::SelectedEquipmentId() const {
    auto set = ArsenalProcessor::SelectedSetOf(*_ClientData);
    return set ? set->EquipmentId : 0;
}

void ArsenalContextService::OnDefaultEquipmentClick() {
    core::ConsoleLog::Log("On default equipment click");
    const std::int32_t id = SelectedEquipmentId();
    core::ConsoleLog::Log(rt::Format("Try set equipment id <b>{0}</b> is selected by default!", id));
    auto select = std::make_shared<shared::SelectDefaultEquipmentSharedLogicSignal>();
    select->EquipmentId = id;
    _SignalBus->FireSignal(select);
}

// Sends one equip request per ranged weapon in the inventory, addressed to the selected set. The
// developer mode test comes first because the signal can be fired on the bus whatever the mode.
void ArsenalContextService::OnDevEquipAllWeapons() {
    if (!backend::DeveloperMode::Enabled()) {
        core::ConsoleLog::LogWarning("DevEquipAllWeaponsSignal ignored: developer mode is off");
        return;
    }
    const auto* shared = _ClientData->InventorySharedData.get();
    if (!shared || !shared->Inventory) return;
    // Gathered first and equipped afterwards, so a handler that alters the inventory in response
    // to a request does not disturb the loop over its items.
    std::vector<ItemPtr> weapons;
    for (const auto& item : shared->Inventory->Items()) {
        if (!item || !item->GetDataGroup<matchnet::protocol::SwitchWeaponDataGroup>()) continue;
        auto group = shared::inventory::GroupDefOf(*item);
        // Matches by path prefix: "Weapon/Ranged/Rifle" is taken, "Weapon/Melee" is not.
        if (shared::inventory::GroupText(group.get()).starts_with("Weapon/Ranged")) weapons.push_back(item);
    }
    core::ConsoleLog::LogError(
        rt::Format("Found {0} weapons. Try Equip it all!", static_cast<std::int32_t>(weapons.size())));
    // Read once before the loop, so the requests all name the same set even if handling one of
    // them changes the selection.
    const std::int32_t equipmentId = SelectedEquipmentId();
    for (const auto& item : weapons) {
        auto name = shared::inventory::DefinitionOf<shared::ItemNameDef>(*item);
        core::ConsoleLog::LogError("Try Equip item: " +
                                   (name ? name->Name.ValueOr(std::string()) : std::string()));
        auto equip = std::make_shared<shared::EquipItemSharedLogicSignal>();
        equip->ItemId = item->GetData<shared::protocol::IdIntData>();
        equip->EquipmentId = equipmentId;
        equip->IsEquipped = true;
        _SignalBus->FireSignal(equip);
    }
}

// Grants a random item that suits the current screen. The state picks a filter on item groups, the
// filter runs over the definitions, and one match is sent as a count change. In the arsenal state
// it grants 100 experience instead, and in a state without a filter it does nothing.
void ArsenalContextService::OnBuyUpgradeDev() {
    if (!backend::DeveloperMode::Enabled()) {
        core::ConsoleLog::LogWarning("BuyUpgradeDevSignal ignored: developer mode is off");
        return;
    }
    auto& data = *_ClientData;
    if (_UiService->IsCurrentState<ui::ArsenalState>()) {
        _SignalBus->FireSignal(AddExperienceSignal{100});
        return;
    }
    const auto& definitions =
        data.DefinitionsContextData ? data.DefinitionsContextData->Definitions : nullptr;
    if (!definitions) return;
    std::function<bool(const shared::ItemGroupDef&)> accepts;
    if (_UiService->IsCurrentState<ui::WeaponSelectionUIState>() ||
        _UiService->IsCurrentState<ui::ConsumableSelectionUIState>()) {
        const auto& previewed = data.PreviewedItemData->Item;
        auto group = previewed ? shared::inventory::GroupDefOf(*previewed) : nullptr;
        if (!group) return;
        const std::string path = group->GroupPath();
        // Captures the path by value because the filter is called after this branch, and the local
        // string with it, has ended. Besides the matching path, one particular group id is left
        // out.
        accepts = [path](const shared::ItemGroupDef& def) {
            return def.GroupPath() == path && def.Id.ValueOr(std::string()) != "\xD0\xA1\xD0\x92";
        };
    } else if (_UiService->IsCurrentState<ui::UpgradeSelectionUIState>()) {
        // Looks at the first path element alone, so groups at whatever depth below "Sets" qualify.
        accepts = [](const shared::ItemGroupDef& def) {
            return !def.GroupArray().empty() && def.GroupArray().front() == "Sets";
        };
    } else if (_UiService->IsCurrentState<ui::UnitConstructionUIState>()) {
        const std::string slot = data.SelectedBodySlotData->SlotGroup.ValueOr(std::string());
        accepts = [slot](const shared::ItemGroupDef& def) {
            return def.Group.ValueOr(std::string()).starts_with(slot);
        };
    } else {
        return;
    }
    std::vector<std::shared_ptr<shared::protocol::WrappedDefinitionsData>> candidates;
    for (const auto& [id, wrapped] : *definitions) {
        auto group = wrapped ? wrapped->Get<shared::ItemGroupDef>() : nullptr;
        if (group && accepts(*group)) candidates.push_back(wrapped);
    }
    // Needed before the call to front() below, which is undefined on an empty vector.
    if (candidates.empty()) return;
    // Shuffling and then taking the first element is how the random choice is made. A chosen
    // definition without a name ends the action; no second candidate is tried.
    battle::RandomUtils::Shuffle(candidates);
    auto name = candidates.front()->Get<shared::ItemNameDef>();
    if (!name || name->Name.IsNull()) return;
    auto change = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
    change->Id = *name->Name;
    change->Amount = battle::RandomUtils::rng().Next(1, 10);
    _SignalBus->FireSignal(change);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ArsenalContextService)
