// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/data/IPhotonView.h"
#include "shared-logic/data/ISettingsData.h"
#include "shared-logic/data/IViewData.h"
#include "shared-logic/data/NavigationData.h"
#include "shared-logic/data/ShootTrigger.h"
#include "shared-logic/data/StyleAchievementData.h"
#include "shared-logic/data/TimeStampData.h"

// Gives each listed class its FOX_TYPE line in one source file, since a header would repeat the
// line in every file including it. The names are fully qualified because the lines stand at global
// scope, and each class needs its header among the includes above.
FOX_TYPE(fox::shared::protocol::IData)
FOX_TYPE(fox::shared::protocol::IDataGroup)
FOX_TYPE(fox::shared::protocol::IDefGroup)
FOX_TYPE(fox::shared::protocol::IPhotonView)
FOX_TYPE(fox::shared::protocol::ISettingsData)
FOX_TYPE(fox::shared::protocol::IViewData)
FOX_TYPE(fox::shared::protocol::NavigationData)
FOX_TYPE(fox::shared::protocol::ShootTrigger)
FOX_TYPE(fox::shared::protocol::StyleAchievementData)
FOX_TYPE(fox::shared::protocol::TimeStampData)
