/*
 * Passes the component's destruction on to Content, which may be empty.
 */
#include "core/frame/DisposableHandler.h"

namespace fox::core {

void DisposableHandler::OnDestroy() {
    if (Content) Content->Dispose();
}

}  // namespace fox::core

FOX_TYPE(fox::core::DisposableHandler)
