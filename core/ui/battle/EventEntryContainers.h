#pragma once

#include "core/ui/View.h"

namespace fox::core {

// The author's and the victim's part of an event log entry.
class EventAuthorContainer final : public View {
    FOX_CLASS(EventAuthorContainer, "EventAuthorContainer", View)
};

class EventVictimContainer final : public View {
    FOX_CLASS(EventVictimContainer, "EventVictimContainer", View)
};

}  // namespace fox::core
