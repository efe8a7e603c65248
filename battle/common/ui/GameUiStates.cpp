/*
 * Gives each battle UI state its list of panels: a constructor builds a PanelTypes list and hands
 * it to the base, and no other work is done here. The panel headers are included here rather than
 * in GameUiStates.h, so code that only names a state does not depend on the panels. SharedPanel is
 * in every list except RewardingState's, and DebugStatsPanel is in the seven lists below that go
 * straight to GameUiState but in none of the end screens. The closing block registers the state
 * classes with the runtime's type system.
 */
#include "battle/common/ui/GameUiStates.h"

#include "battle/common/death/ImmortalityPanel.h"
#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/modes/ModeViews.h"
#include "battle/common/ui/PlayerDeathPanel.h"
#include "battle/common/ui/PrepareMatchPanel.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/DebugStatsPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/PanelTypes.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle {

using equipment::EquipmentSelectionPanel;
using modes::PlayerDeathPanel;
using modes::TeamResultsPanel;
using ui::PanelTypes;
using namespace ui;  // the panel classes

// No back or menu button, event or achievement panel is listed here, unlike in SpawningState.
SelectEquipmentState::SelectEquipmentState()
    : GameUiState(PanelTypes<SharedPanel, DebugStatsPanel, EquipmentSelectionPanel>()) {}

// No HUD, health or joystick panels yet; those first appear in the lists of PrepareMatchState and
// LiveState.
SpawningState::SpawningState()
    : GameUiState(PanelTypes<SharedPanel, DebugStatsPanel, SpawningPanel, BackButtonPanel, MenuButtonPanel,
                             AchievementPanel, EventPanel>()) {}

// Shares all six of its panels with KilledState, so a panel meant for both has to be added to both
// lists.
DeadState::DeadState()
    : GameUiState(PanelTypes<SharedPanel, PlayerDeathPanel, BackButtonPanel, DebugStatsPanel,
                             AchievementPanel, EventPanel>()) {}

// DeadState's six panels plus KillerEquipmentPanel and PersonalStatsPanel.
KilledState::KilledState()
    : GameUiState(PanelTypes<SharedPanel, KillerEquipmentPanel, PersonalStatsPanel, PlayerDeathPanel,
                             EventPanel, DebugStatsPanel, BackButtonPanel, AchievementPanel>()) {}

// Everything here except PrepareMatchPanel is also in LiveState's list. CrossHairPanel,
// JoystickPanel and the damage panels are left out.
PrepareMatchState::PrepareMatchState()
    : GameUiState(PanelTypes<SharedPanel, DebugStatsPanel, PrepareMatchPanel, BackButtonPanel, GameHudPanel,
                             LeftButtonsPanel, RightButtonsPanel, MiniMapPanel, ServiceInfoPanel, HealthPanel,
                             SwitchWeaponPanel, ImmortalityPanel, NotificationPanel>()) {}

// The largest set, with 30 panels. The lists are written out in full rather than derived from one
// another, so a panel added here does not reach SniperAimingState by itself.
LiveState::LiveState()
    : GameUiState(PanelTypes<MenuButtonPanel, SharedPanel, DamagePanel, DamageBodyPanel, DamageArmorPanel,
                             TackleEffectPanel, DamageBodyArrowsPanel, DamageArmorArrowsPanel, GameHudPanel,
                             LeftButtonsPanel, RightButtonsPanel, MiniMapPanel, ServiceInfoPanel, HealthPanel,
                             SwitchWeaponPanel, KillInfoPanel, BackButtonPanel, LocalPlayerInfoPanel,
                             DebugStatsPanel, FeedbackPanel, CrossHairPanel, HitFeedbackPanel,
                             AchievementPanel, MarkerManagerPanel, ConsumablePanel, ConsumableTimerPanel,
                             NotificationPanel, EventPanel, JoystickPanel, ImmortalityPanel>()) {}

// LiveState's set with SniperZoomPanel added and nine panels dropped, among them MiniMapPanel,
// KillInfoPanel, ConsumablePanel and BackButtonPanel. ConsumableTimerPanel stays although
// ConsumablePanel goes.
SniperAimingState::SniperAimingState()
    : GameUiState(PanelTypes<SharedPanel, DebugStatsPanel, SniperZoomPanel, GameHudPanel, RightButtonsPanel,
                             LeftButtonsPanel, CrossHairPanel, JoystickPanel, MarkerManagerPanel, DamagePanel,
                             DamageBodyPanel, DamageArmorPanel, DamageBodyArrowsPanel, DamageArmorArrowsPanel,
                             FeedbackPanel, HealthPanel, AchievementPanel, NotificationPanel,
                             ConsumableTimerPanel, HitFeedbackPanel, EventPanel, SwitchWeaponPanel>()) {}

MvpShowGameState::MvpShowGameState() : EndGameUIState(PanelTypes<SharedPanel, MvpPanel>()) {}
WinLoseState::WinLoseState() : EndGameUIState(PanelTypes<SharedPanel, WinLosePanel>()) {}
TeamResultsState::TeamResultsState() : EndGameUIState(PanelTypes<SharedPanel, TeamResultsPanel>()) {}
// The one list without SharedPanel.
RewardingState::RewardingState() : EndGameUIState(PanelTypes<RewardingPanel>()) {}

}  // namespace fox::battle

// One line for each class the header declares with FOX_CLASS, including DevelopState, AnyUIState
// and EndGameUIState, whose constructors are not defined here. A new state needs its own line.
FOX_TYPE(fox::battle::AnyUIState)
FOX_TYPE(fox::battle::DeadState)
FOX_TYPE(fox::battle::DevelopState)
FOX_TYPE(fox::battle::EndGameUIState)
FOX_TYPE(fox::battle::KilledState)
FOX_TYPE(fox::battle::LiveState)
FOX_TYPE(fox::battle::MvpShowGameState)
FOX_TYPE(fox::battle::PrepareMatchState)
FOX_TYPE(fox::battle::RewardingState)
FOX_TYPE(fox::battle::SelectEquipmentState)
FOX_TYPE(fox::battle::SniperAimingState)
FOX_TYPE(fox::battle::SpawningState)
FOX_TYPE(fox::battle::TeamResultsState)
FOX_TYPE(fox::battle::WinLoseState)
