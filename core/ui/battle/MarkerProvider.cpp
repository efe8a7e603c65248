/*
 * Enters a marker provider in the current marker service when it is enabled, and takes it out and
 * marks it invisible when disabled.
 */
#include "core/ui/battle/MarkerProvider.h"

#include "core/ui/battle/MarkerService.h"

namespace fox::core {

void MarkerProvider::Awake() {
    _MarkerService = MarkerService::Current();
}

void MarkerProvider::OnEnable() {
    if (_MarkerService.expired()) _MarkerService = MarkerService::Current();
    if (auto service = _MarkerService.lock()) service->RegisterProvider(this);
}

void MarkerProvider::OnDisable() {
    if (auto service = _MarkerService.lock()) service->UnregisterProvider(this);
    // Canvases subscribe to the provider itself, so they still hear this after it has left the
    // service.
    set_Visible(false);
}

}  // namespace fox::core

FOX_TYPE(fox::core::MarkerProvider)
