/*
 * Fixes which panel classes each interface state shows and which states the menu and global
 * services offer. A state's constructor turns its class list into type pointers in Panels; on a
 * switch, ShowGroupByType compares them with each panel's exact class, shows the matches and hides
 * the rest, except classes in the service's IgnoreAll. A panel that should stay visible across two
 * states must therefore be listed in both. Each service builds its states once, in its
 * constructor, and its Load runs the base Load before adding its own step.
 */
#include "ui/panels/ScenePanelsServices.h"

#include "ui/panels/AchievementPanel.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/PanelTypes.h"
#include "ui/panels/SharedPanel.h"

namespace fox::ui {

UserSettingsState::UserSettingsState() : UIState(PanelTypes<SettingsPanel, SharedPanel>()) {}

// Has no rotation, wallet or back panel, so coming here from WeaponSelectionUIState hides those
// three and keeps the item panels.
UpgradeSelectionUIState::UpgradeSelectionUIState()
    : UIState(PanelTypes<ItemPanel, ItemScrollPanel, SharedPanel>()) {}
// The next three states list the same six classes. Switching among the four changes no panel's
// visibility, yet the exit and enter events and callbacks still run, because a state is told apart
// by its class.
WeaponSelectionUIState::WeaponSelectionUIState()
    : UIState(PanelTypes<RotationPanel, ItemPanel, ItemScrollPanel, WalletPanel, BackPanel, SharedPanel>()) {}
ConsumableSelectionUIState::ConsumableSelectionUIState()
    : UIState(PanelTypes<RotationPanel, ItemPanel, ItemScrollPanel, WalletPanel, BackPanel, SharedPanel>()) {}
WeaponUpgradeProcessUIState::WeaponUpgradeProcessUIState()
    : UIState(PanelTypes<RotationPanel, ItemPanel, ItemScrollPanel, WalletPanel, BackPanel, SharedPanel>()) {}
BodyPartUpgradeProcessUIState::BodyPartUpgradeProcessUIState()
    : UIState(PanelTypes<RotationPanel, ItemPanel, ItemScrollPanel, WalletPanel, BackPanel, SharedPanel>()) {}
MainMenuState::MainMenuState()
    : UIState(PanelTypes<LobbyPanel, RotationPanel, LeaguesButtonPanel, SharedPanel>()) {}
ArsenalState::ArsenalState() : UIState(PanelTypes<RotationPanel, ArsenalPanel, SharedPanel>()) {}
ShopState::ShopState() : UIState(PanelTypes<ShopPanel, SharedPanel>()) {}
// Lists BackButtonPanel, a different class from the BackPanel of the selection states, so
// BackPanel is hidden here.
GameHudCustomizationState::GameHudCustomizationState()
    : UIState(PanelTypes<SharedPanel, GameHudPanel, BackButtonPanel, LeftButtonsPanel, MiniMapPanel,
                         RightButtonsPanel, HealthPanel, SwitchWeaponPanel, ServiceInfoPanel,
                         NotificationPanel, EventPanel, CustomizationElementControlsPanel>()) {}
ContractsState::ContractsState() : UIState(PanelTypes<ContractsPanel, SharedPanel>()) {}
UserProfileState::UserProfileState() : UIState(PanelTypes<ProfilePanel, SharedPanel>()) {}
// SharedPanel is not listed, so the panel itself is hidden; the shared elements are still settled
// by PostProcess, each from its own panels.
RewardState::RewardState() : UIState(PanelTypes<RewardPanel>()) {}
OfferState::OfferState() : UIState(PanelTypes<OfferPanel, BackPanel, RotationPanel>()) {}
RewardChooseState::RewardChooseState() : UIState(PanelTypes<RewardChoosePanel>()) {}
UnitConstructionUIState::UnitConstructionUIState()
    : UIState(PanelTypes<RotationPanel, ItemPanel, ItemScrollPanel, WalletPanel, BackPanel, BodySlotsPanel,
                         SharedPanel>()) {}
AvatarSelectState::AvatarSelectState()
    : UIState(PanelTypes<AvatarSelectPanel, BackPanel, MenuDevPanel, SharedPanel>()) {}
LeaguesState::LeaguesState()
    : UIState(PanelTypes<LeaguesPanel, WalletPanel, BackPanel, MenuDevPanel, SharedPanel>()) {}
KeysState::KeysState() : UIState(PanelTypes<KeysPanel, BackPanel, SharedPanel>()) {}
LevelUpState::LevelUpState()
    : UIState(PanelTypes<LevelUpPanel, WalletPanel, BackPanel, MenuDevPanel, SharedPanel>()) {}
// With an empty list every panel outside IgnoreAll is hidden. It is otherwise an ordinary state:
// leaving it pushes it on the history, and BackToPrevious can return to it.
ClearState::ClearState() : UIState({}) {}
GlobalDefaultState::GlobalDefaultState()
    : UIState(PanelTypes<ScreenBlockerPanel, ScreenBlackPanel, SharedPanel, NotificatorsPanel>()) {}
GameLoadingState::GameLoadingState() : UIState(PanelTypes<LoadingScreenPanel>()) {}

// SetStateGeneric finds its target in this list and throws std::logic_error for a state class that
// is not in it, so a new menu state has to be added here too. The order does not affect the
// lookup, as no entry derives from another. OfferSplashScreenPanel is ignored by state switches
// and keeps whatever visibility it was given.
MainMenuUiPanelsService::MainMenuUiPanelsService()
    : _IgnoreAll(PanelTypes<OfferSplashScreenPanel>()),
      _States{std::make_shared<UpgradeSelectionUIState>(),
              std::make_shared<WeaponSelectionUIState>(),
              std::make_shared<ConsumableSelectionUIState>(),
              std::make_shared<WeaponUpgradeProcessUIState>(),
              std::make_shared<BodyPartUpgradeProcessUIState>(),
              std::make_shared<MainMenuState>(),
              std::make_shared<ArsenalState>(),
              std::make_shared<ShopState>(),
              std::make_shared<GameHudCustomizationState>(),
              std::make_shared<ContractsState>(),
              std::make_shared<UserSettingsState>(),
              std::make_shared<UserProfileState>(),
              std::make_shared<RewardState>(),
              std::make_shared<OfferState>(),
              std::make_shared<RewardChooseState>(),
              std::make_shared<UnitConstructionUIState>(),
              std::make_shared<AvatarSelectState>(),
              std::make_shared<LeaguesState>(),
              std::make_shared<KeysState>(),
              std::make_shared<LevelUpState>(),
              std::make_shared<ClearState>()} {}

void MainMenuUiPanelsService::Load() {
    // Comes first so that receivers of the signal get a service that already answers history
    // requests and, if a SharedPanel was found, has read its shared elements. The signal goes out
    // even when none was found.
    UiPanelsService::Load();
    if (_SignalBus)
        _SignalBus->FireSignal(
            MainMenuUiServiceSignal{std::static_pointer_cast<MainMenuUiPanelsService>(shared_from_this())});
}

GlobalUiPanelsService::GlobalUiPanelsService()
    : _IgnoreAll(PanelTypes<GlobalNotificationPanel, GamePausePanel, ConsumableBuyPanel, DevConsolePanel>()),
      _States{std::make_shared<GlobalDefaultState>(), std::make_shared<GameLoadingState>()} {}

void GlobalUiPanelsService::Load() {
    UiPanelsService::Load();
    // The base Load has to run before this, since the switch ends in PostProcess, which walks the
    // shared elements read there. On a first load no state is current, so nothing is pushed on the
    // history and BackToPrevious has nowhere to go until the next switch.
    SetStateGeneric<GameLoadingState>();
}

}  // namespace fox::ui

// Each type the header declares with FOX_CLASS or FOX_STRUCT has one line here, in alphabetical
// order.
FOX_TYPE(fox::ui::ArsenalState)
FOX_TYPE(fox::ui::AvatarSelectState)
FOX_TYPE(fox::ui::BodyPartUpgradeProcessUIState)
FOX_TYPE(fox::ui::ClearState)
FOX_TYPE(fox::ui::ConsumableSelectionUIState)
FOX_TYPE(fox::ui::ContractsState)
FOX_TYPE(fox::ui::GameHudCustomizationState)
FOX_TYPE(fox::ui::GameLoadingState)
FOX_TYPE(fox::ui::GlobalDefaultState)
FOX_TYPE(fox::ui::GlobalUiPanelsService)
FOX_TYPE(fox::ui::KeysState)
FOX_TYPE(fox::ui::LeaguesState)
FOX_TYPE(fox::ui::LevelUpState)
FOX_TYPE(fox::ui::MainMenuState)
FOX_TYPE(fox::ui::MainMenuUiPanelsService)
FOX_TYPE(fox::ui::MainMenuUiServiceSignal)
FOX_TYPE(fox::ui::OfferState)
FOX_TYPE(fox::ui::RewardChooseState)
FOX_TYPE(fox::ui::RewardState)
FOX_TYPE(fox::ui::ShopState)
FOX_TYPE(fox::ui::UnitConstructionUIState)
FOX_TYPE(fox::ui::UpgradeSelectionUIState)
FOX_TYPE(fox::ui::UserProfileState)
FOX_TYPE(fox::ui::WeaponSelectionUIState)
FOX_TYPE(fox::ui::WeaponUpgradeProcessUIState)
