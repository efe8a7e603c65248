// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/match-flow/BattleClickSources.h"
#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/match-flow/IUnitConstructionService.h"
#include "battle/common/match-flow/UnitSceneData.h"
#include "runtime/Object.h"

// Every class that the included headers of this folder declare with FOX_CLASS or FOX_INTERFACE has
// one line here, in alphabetical order; a new one belongs in the list too. Classes with a .cpp of
// their own, such as HandleClientLoadedTask and the spawn components, keep their line there.
// BattlePanels.h only makes aliases, so it has no entry.
FOX_TYPE(fox::battle::AcceptEquipmentSignalSource)
FOX_TYPE(fox::battle::AimDoubleTouchSignalSource)
FOX_TYPE(fox::battle::AimSignalSourceButton)
FOX_TYPE(fox::battle::AnimationSpeedUpButton)
FOX_TYPE(fox::battle::BackSourceButton)
FOX_TYPE(fox::battle::CancelLeaveButton)
FOX_TYPE(fox::battle::DefaultEquipmentButton)
FOX_TYPE(fox::battle::EmptyRoomPanel)
FOX_TYPE(fox::battle::EquipmentSelectionIntentButton)
FOX_TYPE(fox::battle::ForceLeaveButton)
FOX_TYPE(fox::battle::IUnitConstructionService)
FOX_TYPE(fox::battle::LeaveMenuPanel)
FOX_TYPE(fox::battle::MvpPanel)
FOX_TYPE(fox::battle::NextButton)
FOX_TYPE(fox::battle::NextSourceButton)
FOX_TYPE(fox::battle::ResultView)
FOX_TYPE(fox::battle::RewardingPanel)
FOX_TYPE(fox::battle::ShootSignalSourceButton)
FOX_TYPE(fox::battle::SpawnIntentButton)
FOX_TYPE(fox::battle::UnitSceneData)
FOX_TYPE(fox::battle::WinLosePanel)
FOX_TYPE(fox::battle::WinLoseRuntimeLocalizationTextView)
