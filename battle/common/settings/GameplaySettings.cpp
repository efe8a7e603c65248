/*
 * Gives each of the nine settings classes of GameplaySettings.h its FOX_TYPE line; the nested
 * DamageModByState record has none.
 */
#include "battle/common/settings/GameplaySettings.h"

FOX_TYPE(fox::battle::MovementSettings)
FOX_TYPE(fox::battle::MovementBuffSettings)
FOX_TYPE(fox::battle::GroundCheckSettings)
FOX_TYPE(fox::battle::FpsCameraSettings)
FOX_TYPE(fox::battle::AnimatorSettings)
FOX_TYPE(fox::battle::DamageSettings)
FOX_TYPE(fox::battle::AutoShootSettings)
FOX_TYPE(fox::battle::MeleeSettings)
FOX_TYPE(fox::battle::StateTransactionSettings)
