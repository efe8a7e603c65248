// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::ApplySnapshotDamageInfoSignal)
FOX_TYPE(fox::battle::ApplySnapshotHealInfoSignal)
FOX_TYPE(fox::battle::BlockAimInputSignal)
FOX_TYPE(fox::battle::DamageFeedbackAnimatorSignal)
FOX_TYPE(fox::battle::DeathLocalSignal)
FOX_TYPE(fox::battle::DevApplyDamageSignal)
FOX_TYPE(fox::battle::ForceGrenadeSignal)
FOX_TYPE(fox::battle::ForceHealSignal)
FOX_TYPE(fox::battle::HitFeedbackToUnitMaterialSignal)
FOX_TYPE(fox::battle::KillAllDevSignal)
FOX_TYPE(fox::battle::KillStatisticSignal)
FOX_TYPE(fox::battle::LiveLocalSignal)
FOX_TYPE(fox::battle::PrintDevConsoleSignal)
FOX_TYPE(fox::battle::SuicideDevSignal)
FOX_TYPE(fox::battle::UnitArmorDestroyedSignal)
FOX_TYPE(fox::battle::UpdatePostProcesses)
FOX_TYPE(fox::battle::UpdateRefusedDataSignal)
