/*
 * Declares the states of two separate canvases and the two services that switch between them. Each
 * state is a class of its own because the class serves as the key: SetStateGeneric, IsCurrentState
 * and AddCallbackToState all take it as a template argument. The services only supply the base
 * template's hooks, namely the state list, the ignored classes and whether objects are switched
 * too; the switching itself lives in the base. Current state and history are kept per service, so
 * a switch in one leaves the other as it was.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/MainMenuContext.h"
#include "ui/panels/CommonStates.h"
#include "ui/panels/UiPanelsService.h"

namespace fox::ui {

// The menu scene's states.
class UpgradeSelectionUIState final : public UIState {
    FOX_CLASS(UpgradeSelectionUIState, "UI.States.UpgradeSelectionUIState", UIState)
public:
    // Takes no arguments, as the panel list is fixed in the constructor; the service can thus keep
    // one instance and reuse it for each visit.
    UpgradeSelectionUIState();
};
class WeaponSelectionUIState final : public UIState {
    FOX_CLASS(WeaponSelectionUIState, "UI.States.WeaponSelectionUIState", UIState)
public:
    WeaponSelectionUIState();
};
class ConsumableSelectionUIState final : public UIState {
    FOX_CLASS(ConsumableSelectionUIState, "UI.States.ConsumableSelectionUIState", UIState)
public:
    ConsumableSelectionUIState();
};
// Shows the same panels as WeaponSelectionUIState but stays a separate class, so callbacks
// registered for one do not run for the other.
class WeaponUpgradeProcessUIState final : public UIState {
    FOX_CLASS(WeaponUpgradeProcessUIState, "UI.States.WeaponUpgradeProcessUIState", UIState)
public:
    WeaponUpgradeProcessUIState();
};
class BodyPartUpgradeProcessUIState final : public UIState {
    FOX_CLASS(BodyPartUpgradeProcessUIState, "UI.States.BodyPartUpgradeProcessUIState", UIState)
public:
    BodyPartUpgradeProcessUIState();
};
// Going back follows the order of visits, not a fixed parent: after MainMenuState, ShopState and
// OfferState, BackToPrevious(0) returns to the shop, while BackToPrevious(1) skips it and lands
// here.
class MainMenuState final : public UIState {
    FOX_CLASS(MainMenuState, "UI.States.MainMenuState", UIState)
public:
    MainMenuState();
};
class ArsenalState final : public UIState {
    FOX_CLASS(ArsenalState, "UI.States.ArsenalState", UIState)
public:
    ArsenalState();
};
// The second base lets code recognise this state by a cast, whatever panels it lists. RewardState
// carries it too, and both name it in the class head as well as in FOX_CLASS.
class ShopState final : public UIState, public IWeaponPreviewUpdateIgnore {
    FOX_CLASS(ShopState, "UI.States.ShopState", UIState, IWeaponPreviewUpdateIgnore)
public:
    ShopState();
};
class GameHudCustomizationState final : public UIState {
    FOX_CLASS(GameHudCustomizationState, "UI.States.GameHudCustomizationState", UIState)
public:
    GameHudCustomizationState();
};
class ContractsState final : public UIState {
    FOX_CLASS(ContractsState, "UI.States.ContractsState", UIState)
public:
    ContractsState();
};
class UserProfileState final : public UIState {
    FOX_CLASS(UserProfileState, "UI.States.UserProfileState", UIState)
public:
    UserProfileState();
};
class RewardState final : public UIState, public IWeaponPreviewUpdateIgnore {
    FOX_CLASS(RewardState, "UI.States.RewardState", UIState, IWeaponPreviewUpdateIgnore)
public:
    RewardState();
};
class OfferState final : public UIState {
    FOX_CLASS(OfferState, "UI.States.OfferState", UIState)
public:
    OfferState();
};
class RewardChooseState final : public UIState {
    FOX_CLASS(RewardChooseState, "UI.States.RewardChooseState", UIState)
public:
    RewardChooseState();
};
// Lists what WeaponSelectionUIState does plus BodySlotsPanel, so moving between the two toggles
// only that panel.
class UnitConstructionUIState final : public UIState {
    FOX_CLASS(UnitConstructionUIState, "UI.States.UnitConstructionUIState", UIState)
public:
    UnitConstructionUIState();
};
class AvatarSelectState final : public UIState {
    FOX_CLASS(AvatarSelectState, "UI.States.AvatarSelectState", UIState)
public:
    AvatarSelectState();
};
class LeaguesState final : public UIState {
    FOX_CLASS(LeaguesState, "UI.States.LeaguesState", UIState)
public:
    LeaguesState();
};
class KeysState final : public UIState {
    FOX_CLASS(KeysState, "UI.States.KeysState", UIState)
public:
    KeysState();
};
class LevelUpState final : public UIState {
    FOX_CLASS(LevelUpState, "UI.States.LevelUpState", UIState)
public:
    LevelUpState();
};
class ClearState final : public UIState {
    FOX_CLASS(ClearState, "UI.States.ClearState", UIState)
public:
    ClearState();
};

// The global canvas's states.
class GlobalDefaultState final : public UIState {
    FOX_CLASS(GlobalDefaultState, "UI.States.GlobalDefaultState", UIState)
public:
    GlobalDefaultState();
};
// Entered by GlobalUiPanelsService::Load. It lists the loading screen alone, so switching to
// GlobalDefaultState hides that screen again.
class GameLoadingState final : public UIState {
    FOX_CLASS(GameLoadingState, "UI.States.GameLoadingState", UIState)
public:
    GameLoadingState();
};

// Declared ahead because the signal below holds a pointer to the service, whose definition follows
// it.
class MainMenuUiPanelsService;

// Fired by the menu's panels service at the end of its load.
struct MainMenuUiServiceSignal {
    FOX_STRUCT(MainMenuUiServiceSignal, "UI.Services.MainMenuUiServiceSignal")
    std::shared_ptr<MainMenuUiPanelsService> Service;
};

// The menu scene's panels service; panels keep their objects on and off as they are.
class MainMenuUiPanelsService final : public UiPanelsService<core::MainMenuContext> {
    FOX_CLASS(MainMenuUiPanelsService, "UI.MainMenuUiPanelsService", UiPanelsService<core::MainMenuContext>)
public:
    MainMenuUiPanelsService();

    // Passed as the second argument of CanvasEnabled whenever the base shows or hides a panel.
    bool NeedToChangeSceneObjectActivity() const override { return false; }
    // Matched by exact class, so a class derived from an ignored one is still switched. ShowGroup
    // does not consult this list and hides ignored panels too.
    std::vector<const rt::Type*> IgnoreAll() const override { return _IgnoreAll; }
    // The vector is a copy but its pointers are shared, so callers reach the service's own state
    // objects, and a change to a state's Panels would affect later switches.
    std::vector<std::shared_ptr<UIState>> States() const override { return _States; }
    void Load() override;

private:
    std::vector<const rt::Type*> _IgnoreAll;
    std::vector<std::shared_ptr<UIState>> _States;
};

// The panels service of the canvas that lives across scenes; it starts on the loading screen.
class GlobalUiPanelsService final : public UiPanelsService<core::CoreContext> {
    FOX_CLASS(GlobalUiPanelsService, "UI.GlobalUiPanelsService", UiPanelsService<core::CoreContext>)
public:
    GlobalUiPanelsService();

    bool NeedToChangeSceneObjectActivity() const override { return true; }
    std::vector<const rt::Type*> IgnoreAll() const override { return _IgnoreAll; }
    // Only the global states are offered here; asking this service for a menu state such as
    // ShopState makes SetStateGeneric throw.
    std::vector<std::shared_ptr<UIState>> States() const override { return _States; }
    void Load() override;

private:
    std::vector<const rt::Type*> _IgnoreAll;
    // Filled in the constructor and not changed afterwards by the code of this class, so GetState
    // gives the same object for a class each time.
    std::vector<std::shared_ptr<UIState>> _States;
};

}  // namespace fox::ui
