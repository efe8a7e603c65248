/*
 * Hands out and replaces one clipboard text per client; both accessors reach the same
 * function-local store, built on first use.
 */
#include "engine/ui/GUIUtility.h"

#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
rt::ClientLocal<std::string>& Clipboard() {
    static rt::ClientLocal<std::string> clipboard;
    return clipboard;
}
}  // namespace

std::string GUIUtility::systemCopyBuffer() {
    return Clipboard().Get();
}

void GUIUtility::set_systemCopyBuffer(std::string value) {
    Clipboard().Get() = std::move(value);
}

}  // namespace fox::engine
