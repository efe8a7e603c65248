#pragma once

#include <string>

#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace fox::ui {

// The screen areas of the battle, menu and global canvases. Each is its own class so that the panels
// services and the features find it by type; the few with fields come first.

// The battle HUD; the end of the match fades it out through its canvas group.
class GameHudPanel final : public core::Panel {
    FOX_CLASS(GameHudPanel, "Gameplay.UI.Panels.HudPanel", core::Panel)
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::Panel::RemapReferences(remap);
        remap(CanvasGroup);
    }
};

// The event log; entries go below `_RootArea`.
class EventPanel final : public core::Panel {
    FOX_CLASS(EventPanel, "EventPanel", core::Panel)
public:
    engine::Ref<engine::Transform> _RootArea;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::Panel::RemapReferences(remap);
        remap(_RootArea);
    }
};

// Faded by the connection error service.
class ConnectionErrorPanel final : public core::Panel {
    FOX_CLASS(ConnectionErrorPanel, "ConnectionErrorPanel", core::Panel)
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::Panel::RemapReferences(remap);
        remap(CanvasGroup);
    }
};

// Holds the movement joystick of the local input.
class JoystickPanel final : public core::Panel {
    FOX_CLASS(JoystickPanel, "JoystickPanel", core::Panel)
};

// The loading screen of the global canvas, with the application version and the player id.
class LoadingScreenPanel final : public core::Panel {
    FOX_CLASS(LoadingScreenPanel, "LoadingScreenPanel", core::Panel)
public:
    engine::Ref<engine::Text> _AppVersionText;
    engine::Ref<engine::Text> _PlayerId;

    void SetAppVersion(const std::string& appV) {
        if (_AppVersionText) _AppVersionText->set_text(appV);
    }
    void SetPlayerID(const std::string& playerID) {
        if (_PlayerId) _PlayerId->set_text(playerID);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::Panel::RemapReferences(remap);
        remap(_AppVersionText);
        remap(_PlayerId);
    }
};

class BackButtonPanel final : public core::Panel {
    FOX_CLASS(BackButtonPanel, "BackButtonPanel", core::Panel)
};
class BackPanel final : public core::Panel {
    FOX_CLASS(BackPanel, "BackPanel", core::Panel)
};
class ConnectingPanel final : public core::Panel {
    FOX_CLASS(ConnectingPanel, "ConnectingPanel", core::Panel)
};
class ConsumablePanel final : public core::Panel {
    FOX_CLASS(ConsumablePanel, "ConsumablePanel", core::Panel)
};
class ConsumableTimerPanel final : public core::Panel {
    FOX_CLASS(ConsumableTimerPanel, "ConsumableTimerPanel", core::Panel)
};
class ControlPointScreenPanel final : public core::Panel {
    FOX_CLASS(ControlPointScreenPanel, "ControlPointScreenPanel", core::Panel)
};
class CrossHairPanel final : public core::Panel {
    FOX_CLASS(CrossHairPanel, "CrossHairPanel", core::Panel)
};
class DamagePanel final : public core::Panel {
    FOX_CLASS(DamagePanel, "DamagePanel", core::Panel)
};
class DamageStatsPanel final : public core::Panel {
    FOX_CLASS(DamageStatsPanel, "DamageStatsPanel", core::Panel)
};
class EnterPanel final : public core::Panel {
    FOX_CLASS(EnterPanel, "EnterPanel", core::Panel)
};
class FeedbackScreenImagePanel final : public core::Panel {
    FOX_CLASS(FeedbackScreenImagePanel, "FeedbackScreenImagePanel", core::Panel)
};
class GadgetPanel final : public core::Panel {
    FOX_CLASS(GadgetPanel, "GadgetPanel", core::Panel)
};
class GameHudCustomizationPanel final : public core::Panel {
    FOX_CLASS(GameHudCustomizationPanel, "GameHudCustomizationPanel", core::Panel)
};
class HealthPanel final : public core::Panel {
    FOX_CLASS(HealthPanel, "HealthPanel", core::Panel)
};
class ItemPanel final : public core::Panel {
    FOX_CLASS(ItemPanel, "ItemPanel", core::Panel)
};
class ItemProgressPanel final : public core::Panel {
    FOX_CLASS(ItemProgressPanel, "ItemProgressPanel", core::Panel)
};
class ItemScrollPanel final : public core::Panel {
    FOX_CLASS(ItemScrollPanel, "ItemScrollPanel", core::Panel)
};
class KeysPanel final : public core::Panel {
    FOX_CLASS(KeysPanel, "KeysPanel", core::Panel)
};
class KillInfoPanel final : public core::Panel {
    FOX_CLASS(KillInfoPanel, "KillInfoPanel", core::Panel)
};
class LeaguesButtonPanel final : public core::Panel {
    FOX_CLASS(LeaguesButtonPanel, "LeaguesButtonPanel", core::Panel)
};
class LeaguesPanel final : public core::Panel {
    FOX_CLASS(LeaguesPanel, "LeaguesPanel", core::Panel)
};
class LeftButtonsPanel final : public core::Panel {
    FOX_CLASS(LeftButtonsPanel, "LeftButtonsPanel", core::Panel)
};
class LevelUpPanel final : public core::Panel {
    FOX_CLASS(LevelUpPanel, "LevelUpPanel", core::Panel)
};
class LocalPlayerInfoPanel final : public core::Panel {
    FOX_CLASS(LocalPlayerInfoPanel, "LocalPlayerInfoPanel", core::Panel)
};
class MediumItemRoulettePanel final : public core::Panel {
    FOX_CLASS(MediumItemRoulettePanel, "MediumItemRoulettePanel", core::Panel)
};
class SingleColumnRoulettePanel final : public core::Panel {
    FOX_CLASS(SingleColumnRoulettePanel, "SingleColumnRoulettePanel", core::Panel)
};
class StandardItemRoulettePanel final : public core::Panel {
    FOX_CLASS(StandardItemRoulettePanel, "StandardItemRoulettePanel", core::Panel)
};
class MenuButtonPanel final : public core::Panel {
    FOX_CLASS(MenuButtonPanel, "MenuButtonPanel", core::Panel)
};
class MenuDevPanel final : public core::Panel {
    FOX_CLASS(MenuDevPanel, "MenuDevPanel", core::Panel)
};
class OfferButtonPanel final : public core::Panel {
    FOX_CLASS(OfferButtonPanel, "OfferButtonPanel", core::Panel)
};
class PersonalStatsPanel final : public core::Panel {
    FOX_CLASS(PersonalStatsPanel, "PersonalStatsPanel", core::Panel)
};
class ProfileInfoPanel final : public core::Panel {
    FOX_CLASS(ProfileInfoPanel, "ProfileInfoPanel", core::Panel)
};
class RightButtonsPanel final : public core::Panel {
    FOX_CLASS(RightButtonsPanel, "RightButtonsPanel", core::Panel)
};
class RotationPanel final : public core::Panel {
    FOX_CLASS(RotationPanel, "RotationPanel", core::Panel)
};
class ServiceInfoPanel final : public core::Panel {
    FOX_CLASS(ServiceInfoPanel, "ServiceInfoPanel", core::Panel)
};
class SlotsPanel final : public core::Panel {
    FOX_CLASS(SlotsPanel, "SlotsPanel", core::Panel)
};
class SniperZoomPanel final : public core::Panel {
    FOX_CLASS(SniperZoomPanel, "SniperZoomPanel", core::Panel)
};
class SpawningPanel final : public core::Panel {
    FOX_CLASS(SpawningPanel, "SpawningPanel", core::Panel)
};
class SwitchWeaponPanel final : public core::Panel {
    FOX_CLASS(SwitchWeaponPanel, "SwitchWeaponPanel", core::Panel)
};
class TackleEffectPanel final : public core::Panel {
    FOX_CLASS(TackleEffectPanel, "TackleEffectPanel", core::Panel)
};
class UpgradeItemPanel final : public core::Panel {
    FOX_CLASS(UpgradeItemPanel, "UpgradeItemPanel", core::Panel)
};
class WalletPanel final : public core::Panel {
    FOX_CLASS(WalletPanel, "WalletPanel", core::Panel)
};
class SettingsPanel final : public core::Panel {
    FOX_CLASS(SettingsPanel, "SettingsPanel", core::Panel)
};
class KillerEquipmentPanel final : public core::Panel {
    FOX_CLASS(KillerEquipmentPanel, "KillerEquipmentPanel", core::Panel)
};
class DamageBodyPanel final : public core::Panel {
    FOX_CLASS(DamageBodyPanel, "DamageBodyPanel", core::Panel)
};
class DamageArmorPanel final : public core::Panel {
    FOX_CLASS(DamageArmorPanel, "DamageArmorPanel", core::Panel)
};
class DamageBodyArrowsPanel final : public core::Panel {
    FOX_CLASS(DamageBodyArrowsPanel, "DamageBodyArrowsPanel", core::Panel)
};
class DamageArmorArrowsPanel final : public core::Panel {
    FOX_CLASS(DamageArmorArrowsPanel, "DamageArmorArrowsPanel", core::Panel)
};
class FeedbackPanel final : public core::Panel {
    FOX_CLASS(FeedbackPanel, "FeedbackPanel", core::Panel)
};
class HitFeedbackPanel final : public core::Panel {
    FOX_CLASS(HitFeedbackPanel, "HitFeedbackPanel", core::Panel)
};
class MarkerManagerPanel final : public core::Panel {
    FOX_CLASS(MarkerManagerPanel, "MarkerManagerPanel", core::Panel)
};
class NotificationPanel final : public core::Panel {
    FOX_CLASS(NotificationPanel, "NotificationPanel", core::Panel)
};
class DevelopPanel final : public core::Panel {
    FOX_CLASS(DevelopPanel, "DevelopPanel", core::Panel)
};
class DevSelectWeaponPanel final : public core::Panel {
    FOX_CLASS(DevSelectWeaponPanel, "DevSelectWeaponPanel", core::Panel)
};
class ArsenalPanel final : public core::Panel {
    FOX_CLASS(ArsenalPanel, "ArsenalPanel", core::Panel)
};
class ShopPanel final : public core::Panel {
    FOX_CLASS(ShopPanel, "ShopPanel", core::Panel)
};
class CustomizationElementControlsPanel final : public core::Panel {
    FOX_CLASS(CustomizationElementControlsPanel, "CustomizationElementControlsPanel", core::Panel)
};
class ContractsPanel final : public core::Panel {
    FOX_CLASS(ContractsPanel, "ContractsPanel", core::Panel)
};
class ProfilePanel final : public core::Panel {
    FOX_CLASS(ProfilePanel, "ProfilePanel", core::Panel)
};
class RewardPanel final : public core::Panel {
    FOX_CLASS(RewardPanel, "RewardPanel", core::Panel)
};
class OfferPanel final : public core::Panel {
    FOX_CLASS(OfferPanel, "OfferPanel", core::Panel)
};
class RewardChoosePanel final : public core::Panel {
    FOX_CLASS(RewardChoosePanel, "RewardChoosePanel", core::Panel)
};
class BodySlotsPanel final : public core::Panel {
    FOX_CLASS(BodySlotsPanel, "BodySlotsPanel", core::Panel)
};
class AvatarSelectPanel final : public core::Panel {
    FOX_CLASS(AvatarSelectPanel, "AvatarSelectPanel", core::Panel)
};
class OfferSplashScreenPanel final : public core::Panel {
    FOX_CLASS(OfferSplashScreenPanel, "OfferSplashScreenPanel", core::Panel)
};
class ScreenBlockerPanel final : public core::Panel {
    FOX_CLASS(ScreenBlockerPanel, "ScreenBlockerPanel", core::Panel)
};
class ScreenBlackPanel final : public core::Panel {
    FOX_CLASS(ScreenBlackPanel, "ScreenBlackPanel", core::Panel)
};
class NotificatorsPanel final : public core::Panel {
    FOX_CLASS(NotificatorsPanel, "NotificatorsPanel", core::Panel)
};
class GlobalNotificationPanel final : public core::Panel {
    FOX_CLASS(GlobalNotificationPanel, "GlobalNotificationPanel", core::Panel)
};
class GamePausePanel final : public core::Panel {
    FOX_CLASS(GamePausePanel, "GamePausePanel", core::Panel)
};
class ConsumableBuyPanel final : public core::Panel {
    FOX_CLASS(ConsumableBuyPanel, "ConsumableBuyPanel", core::Panel)
};
class SmartButtonsPanel final : public core::Panel {
    FOX_CLASS(SmartButtonsPanel, "SmartButtonsPanel", core::Panel)
};
class MiniMapPanel final : public core::Panel {
    FOX_CLASS(MiniMapPanel, "MiniMapPanel", core::Panel)
};

}  // namespace fox::ui
