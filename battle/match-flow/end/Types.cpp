// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/match-flow/end/EndGamePanels.h"
#include "battle/match-flow/end/EndGameSignals.h"
#include "battle/match-flow/end/LeaveSignals.h"
#include "battle/match-flow/end/RatingSignals.h"
#include "battle/match-flow/ui/GameUiStates.h"
#include "runtime/Object.h"

// Hands signals, panels, views and one data type to FOX_TYPE, one line for each. The names are
// fully qualified because the lines stand outside any namespace. There is no logic here and no
// line builds on another; the list is kept in alphabetical order, which makes a missing or doubled
// entry easy to spot. The services beside it do the same at the end of their own .cpp files.
FOX_TYPE(fox::battle::CancelLeaveClickSignal)
FOX_TYPE(fox::battle::ContinueBattleClickSignal)
FOX_TYPE(fox::battle::EmptyRoomPanel)
FOX_TYPE(fox::battle::EndGameRatingsSignal)
FOX_TYPE(fox::battle::ForceLeaveClickSignal)
FOX_TYPE(fox::battle::InGameSettingsNotificationSignal)
FOX_TYPE(fox::battle::LeaveMenuPanel)
FOX_TYPE(fox::battle::LeaveSignal)
FOX_TYPE(fox::battle::MvpPanel)
FOX_TYPE(fox::battle::NextClickSignal)
FOX_TYPE(fox::battle::PlayOnMapSignal)
FOX_TYPE(fox::battle::ReconstructWeaponViewSignal)
FOX_TYPE(fox::battle::RestoreOnlyTimeScaleSignal)
FOX_TYPE(fox::battle::RestoreTimeScaleSignal)
FOX_TYPE(fox::battle::ResultView)
FOX_TYPE(fox::battle::RewardingPanel)
FOX_TYPE(fox::battle::RoomEmptySignal)
FOX_TYPE(fox::battle::StandUpSignal)
FOX_TYPE(fox::battle::ThrowEndGameScreen)
FOX_TYPE(fox::battle::TryLeaveBattleSignal)
FOX_TYPE(fox::battle::UnitRatingData)
FOX_TYPE(fox::battle::WinLosePanel)
FOX_TYPE(fox::battle::WinLoseRuntimeLocalizationTextView)
