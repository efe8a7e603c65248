/*
 * Signals a change of the enabled flag only when its value differs, so repeated sets stay silent.
 */
#include "engine/scene/Behaviour.h"

namespace fox::engine {

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    EnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && EnabledState();
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Behaviour)
