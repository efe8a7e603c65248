// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/IAnalyticsLock.h"

FOX_TYPE(fox::services::analytics::AppsFlyerSettings)
FOX_TYPE(fox::services::analytics::FlurrySettings)
FOX_TYPE(fox::services::analytics::IAnalyticsLock)
