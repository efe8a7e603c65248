/*
 * Ties a component's registry entries to its own creation and destruction callbacks.
 */
#include "core/helpers/Tag.h"

#include "core/helpers/TagRegistry.h"

namespace fox::core {

void Tag::Awake() {
    TagRegistry::AddObject(this);
}

void Tag::OnDestroy() {
    TagRegistry::RemoveObject(this);
}

}  // namespace fox::core

FOX_TYPE(fox::core::Tag)
