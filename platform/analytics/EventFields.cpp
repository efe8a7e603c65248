#include "platform/analytics/EventFields.h"

namespace fox::platform::analytics {

std::string EventFloatText(float value, const rt::Culture& culture) {
    return rt::FormatValue(rt::FormatArg(value), {}, culture);
}

}  // namespace fox::platform::analytics
