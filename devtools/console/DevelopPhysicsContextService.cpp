/*
 * Flips the critical-point markers on a signal, searching for them at the first switch and reusing
 * that list afterwards.
 */
#include "devtools/console/DevelopPhysicsContextService.h"

#include "engine/scene/GameObject.h"
#include "ui/signals/ClickSignals.h"

namespace fox::devtools {

void DevelopPhysicsContextService::Load() {
    links_ += _SignalBus->SubscribeScoped<ui::SwitchPhysicsSignal>(
        [this](const ui::SwitchPhysicsSignal&) { SwitchPhysics(); }, this);
}

void DevelopPhysicsContextService::Unload() {
    links_.Reset();
    _ObjectsForSwitch.clear();
}

void DevelopPhysicsContextService::SwitchPhysics() {
    if (!found_) {
        found_ = true;
        for (auto* point : engine::Object::FindObjectsOfType<battle::weapons::CriticalPointView>())
            _ObjectsForSwitch.emplace_back(point);
    }
    // Each marker flips its own state, so one shown and one hidden become hidden and shown: the
    // switch does not bring them into line.
    for (const auto& point : _ObjectsForSwitch)
        if (point) point->gameObject()->SetActive(!point->gameObject()->activeSelf());
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DevelopPhysicsContextService)
