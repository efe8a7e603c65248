/*
 * Runs the stored action on Dispose; an empty one is skipped.
 */
#include "core/utils/DisposeCallback.h"

namespace fox::core {

void DisposeCallback::Dispose() {
    if (_DisposeAction) _DisposeAction();
}

}  // namespace fox::core

FOX_TYPE(fox::core::DisposeCallback)
