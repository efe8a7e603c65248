// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/settings/BotActionData.h"
#include "battle/common/settings/BotDataConfig.h"
#include "battle/common/settings/HitFeedbackSettings.h"
#include "battle/common/settings/PostProcessSettings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::BotDataConfig)
FOX_TYPE(fox::battle::HitFeedbackSettings)
FOX_TYPE(fox::battle::PostProcessSettings)
FOX_TYPE(fox::battle::ai::AimingActionData)
FOX_TYPE(fox::battle::ai::BotActionData)
FOX_TYPE(fox::battle::ai::CrouchActionData)
FOX_TYPE(fox::battle::ai::HealYourselfActionData)
FOX_TYPE(fox::battle::ai::ReloadOnNoAmmoActionData)
FOX_TYPE(fox::battle::ai::ThrowGrenadeActionData)
