#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/MenuContextService.h"
#include "core/contexts/SignalListenerController.h"
#include "core/di/DependencyTable.h"
#include "core/di/MenuContainer.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/context/ArsenalAnimationController.h"
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"
#include "menu/arsenal/context/BackClickController.h"
#include "menu/arsenal/context/IArsenalBundleCache.h"
#include "menu/arsenal/context/UpgradeProcessAnimationController.h"
#include "menu/arsenal/flows/IAPService.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/InventoryWrapper.h"
#include "runtime/Event.h"
#include "shared-logic/data/SlotGroupType.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/background/InvokeBuffer.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::shared {
class InventoryModule;
}

namespace fox::menu {

// Holds the arsenal together while the menu lives: owns its listener controllers (refreshed once at
// load), moves the menu's states as items, slots and body parts are clicked, keeps the client's
// selection records, and forwards every arsenal signal to the listeners through a one-frame buffer
// (item state changes at once), which redraw from the client data. A few clicks become rules
// signals: the default equipment set and two developer actions (developer mode only).
class ArsenalContextService final : public core::MenuContextService {
    FOX_CLASS(ArsenalContextService, "MainMenu.Arsenal.ArsenalContextService", core::MenuContextService)
    FOX_DEPENDENCIES(ArsenalContextService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_UiService), FOX_DEPENDENCY(_ClientData),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_CoreContext),
                     FOX_DEPENDENCY(_Localization), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_MenuContainer))

public:
    ~ArsenalContextService() override;

    void Load() override;
    void Unload() override;

    // In roster order.
    const std::vector<std::unique_ptr<core::SignalListenerController>>& Listeners() const {
        return _Listeners;
    }
    // The roster's member names, position by position.
    const std::vector<std::string>& ListenerNames() const { return _ListenerNames; }
    // Delivers the signal to every listener in roster order: a frame later through the one-slot buffer
    // (the last of a frame wins), at once for the signals that ignore it. Class signals travel as their
    // shared pointer, value signals by value.
    template <class T>
    void ForwardToListeners(const T& signal) {
        using Class = typename SignalClassOf<T>::Type;
        auto deliver = [this, signal] {
            for (const auto& listener : _Listeners) listener->OnSignal(signal);
        };
        if (!_InvokeBuffer) return deliver();
        _InvokeBuffer->Push(std::move(deliver), std::is_base_of_v<ui::IIgnoreBuffer, Class>);
    }
    // Asks for every bundle an item's model needs; one progress notice for those not cached yet.
    void PrecacheItemBundles(const std::string& itemName, const std::vector<std::string>& bundleNames);

private:
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;
    template <class T>
    struct SignalClassOf {
        using Type = T;
    };
    template <class T>
    struct SignalClassOf<std::shared_ptr<T>> {
        using Type = T;
    };

    // From the menu's scope, else from the global container; null when neither has it.
    template <class T>
    static std::shared_ptr<T> Optional(core::MenuContainer* menu);
    void BuildListeners();
    void RegisterStateCallbacks();
    void SubscribeSignals();

    template <class TSignal>
    void Forward();
    template <class TState>
    void SwitchTo();

    void NotifyItemStateChanged(const ItemPtr& item);
    void NotifyItemStateChanged(const std::string& itemName);
    ItemPtr& UpgradeProcessItem() const;

    void OnWeaponClick(const ui::WeaponClickSignal& signal);
    void OnUpgradesSlotClick(const std::shared_ptr<rt::Object>& signal);
    ItemPtr FindDefaultUpgradeItem(shared::protocol::SlotGroupType slot) const;
    void OnDefaultEquipmentClick();
    void OnDevEquipAllWeapons();
    void OnBuyUpgradeDev();
    std::vector<std::string> BundlesOf(const ItemPtr& item) const;
    std::int32_t SelectedEquipmentId() const;

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::CoreContext> _CoreContext;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Only until the load has found what it looks for: the scope owns this service.
    std::shared_ptr<core::MenuContainer> _MenuContainer;

    // Found when present: the scene's views and the services other parts bind.
    engine::Ref<UpgradeProcessView> _UpgradeProcessView;
    engine::Ref<ArsenalBackgroundAnimatorView> _BackgroundAnimatorView;
    std::shared_ptr<ui::GlobalNotification::ItemWidgetPoolService> _ItemWidgetPoolService;
    std::shared_ptr<IAPService> _IapService;
    std::shared_ptr<IArsenalBundleCache> _BundleCache;
    std::shared_ptr<ArsenalPreviewSettings> _ArsenalPreviewSettings;

    std::vector<std::unique_ptr<core::SignalListenerController>> _Listeners;
    std::vector<std::string> _ListenerNames;
    std::unique_ptr<ui::InvokeBuffer> _InvokeBuffer;
    std::unique_ptr<BackClickController> _BackClickController;
    std::unique_ptr<InventoryWrapperController> _InventoryWrapperController;
    std::unique_ptr<ArsenalAnimationController> _ArsenalAnimationController;
    std::unique_ptr<UpgradeProcessAnimationController> _UpgradeProcessAnimationController;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    rt::Subscription _ItemCountSubscription;
    std::optional<ui::WeaponClickSignal> _PreviousWeaponClick;
    std::optional<ui::WeaponClickSignal> _CurrentWeaponClick;
    // Expires with the service: state callbacks and bundle answers check it first.
    std::shared_ptr<int> _Alive = std::make_shared<int>(0);
};

}  // namespace fox::menu
