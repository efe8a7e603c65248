// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/settings/SettingsViews.h"

FOX_TYPE(fox::services::settings::AimAssistToggle)
FOX_TYPE(fox::services::settings::AutoMeleeAttackToggle)
FOX_TYPE(fox::services::settings::AutoShootToggle)
FOX_TYPE(fox::services::settings::DevToggle)
FOX_TYPE(fox::services::settings::FpsLevelToggle)
FOX_TYPE(fox::services::settings::GraphicsLevelToggle)
FOX_TYPE(fox::services::settings::PromocodeInputView)
FOX_TYPE(fox::services::settings::PurchaseConfirmationToggle)
FOX_TYPE(fox::services::settings::RagdollToggle)
FOX_TYPE(fox::services::settings::ShootByButtonToggle)
