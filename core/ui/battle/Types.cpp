// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/ui/battle/ApplyDamageResultFeedBackView.h"
#include "core/ui/battle/BattleNotificationSettings.h"
#include "core/ui/battle/EventEntryContainers.h"
#include "core/ui/battle/MarkerData.h"
#include "core/ui/battle/SightView.h"
#include "core/ui/battle/StripeItemView.h"
#include "core/ui/battle/TrajectoryPredictionView.h"
#include "runtime/Object.h"

// Classes declared only in headers have their FOX_TYPE line here, while one with its own .cpp,
// such as MarkerWidget, carries the line at the end of that file. A class that gains a .cpp takes
// its line along.
FOX_TYPE(fox::core::ApplyDamageResultFeedBackView)
FOX_TYPE(fox::core::EventAuthorContainer)
FOX_TYPE(fox::core::EventVictimContainer)
FOX_TYPE(fox::core::LowAmmoNotificationSettings)
FOX_TYPE(fox::core::LowHpNotificationSettings)
FOX_TYPE(fox::core::MarkerData)
FOX_TYPE(fox::core::ReloadingNotificationSettings)
FOX_TYPE(fox::core::SightView)
FOX_TYPE(fox::core::StripeItemView)
FOX_TYPE(fox::core::TrajectoryPredictionView)
