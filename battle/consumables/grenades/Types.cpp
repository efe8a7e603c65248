// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/GrenadeSignals.h"
#include "runtime/Object.h"

// Gives each listed type its FOX_TYPE line and holds no logic of its own; the entries do not
// depend on one another and stand in alphabetical order, which makes a missing or doubled type
// easy to spot.
FOX_TYPE(fox::battle::consumables::ApplyPeriodicDamageSignal)
FOX_TYPE(fox::battle::consumables::ConstructGrenadeDamageAtPointSignal)
FOX_TYPE(fox::battle::consumables::ConsumableTimerStage)
FOX_TYPE(fox::battle::consumables::DeconstructionSignal)
FOX_TYPE(fox::battle::consumables::DisplayConsumableTimerSignal)
FOX_TYPE(fox::battle::consumables::GrenadeGetSignal)
FOX_TYPE(fox::battle::consumables::GrenadeHitSignal)
FOX_TYPE(fox::battle::consumables::GrenadeThrowSignal)
FOX_TYPE(fox::battle::consumables::InitializeConsumableTimerSignal)
FOX_TYPE(fox::battle::consumables::StartCoolDawnSignal)
FOX_TYPE(fox::battle::consumables::UpdateConsumableTimerSignal)
