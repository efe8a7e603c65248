// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "platform/analytics/IAttribution.h"
#include "platform/analytics/IEventAnalytics.h"
#include "runtime/Object.h"

FOX_TYPE(fox::platform::analytics::IAttribution)
FOX_TYPE(fox::platform::analytics::IEventAnalytics)
