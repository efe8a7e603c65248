/*
 * Holds the FOX_TYPE lines of the six settings classes declared in the header.
 */
#include "battle/common/settings/AimSettings.h"

FOX_TYPE(fox::battle::aim::AimAssistSettings)
FOX_TYPE(fox::battle::aim::AimInputSettings)
FOX_TYPE(fox::battle::aim::AimSettings)
FOX_TYPE(fox::battle::aim::FocusSystemSettings)
FOX_TYPE(fox::battle::aim::SensitivitySettings)

FOX_TYPE(fox::battle::aim::HeadSettings)
