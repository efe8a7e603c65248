// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/consumables/ConsumableWidget.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/consumables/IConsumableController.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::consumables::AidKitTickSignal)
FOX_TYPE(fox::battle::consumables::AidKitUseSignal)
FOX_TYPE(fox::battle::consumables::ChangeConsumableCount)
FOX_TYPE(fox::battle::consumables::CompleteActivationData)
FOX_TYPE(fox::battle::consumables::CompleteConsumableActivation)
FOX_TYPE(fox::battle::consumables::ConsumableActivationRequestSignal)
FOX_TYPE(fox::battle::consumables::ConsumableButtonView)
FOX_TYPE(fox::battle::consumables::ConsumableWidgetViews)
FOX_TYPE(fox::battle::consumables::CoolDownReadySignal)
FOX_TYPE(fox::battle::consumables::FAKUsedSignal)
FOX_TYPE(fox::battle::consumables::GrenadeUsedSignal)
FOX_TYPE(fox::battle::consumables::HealLocalSignal)
FOX_TYPE(fox::battle::consumables::IConsumableController)
FOX_TYPE(fox::battle::consumables::MedkitNumberChanged)
