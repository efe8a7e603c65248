/*
 * Turns a resource flow into text; a value other than Sink comes out as "Source".
 */
#include "platform/analytics/IGameAnalytics.h"

namespace fox::platform::analytics {

const char* NameOf(ResourceFlow flow) {
    return flow == ResourceFlow::Sink ? "Sink" : "Source";
}

}  // namespace fox::platform::analytics

FOX_TYPE(fox::platform::analytics::IGameAnalytics)
