/*
 * Turns button input and forcing signals into a ConsumableActivationRequestSignal on the bus,
 * which carries the item's descriptor and the strategy itself. SetupWidget does the wiring and may
 * run again for a new widget. Grenades add a second step, the throw on release, which goes to a
 * replaceable handler.
 */
#include "battle/common/consumables/ActivationStrategies.h"

#include <utility>

#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/FeedbackSignals.h"

namespace fox::battle::consumables {

ActivationStrategy::ActivationStrategy(std::shared_ptr<matchnet::match::UnitItemDescriptor> d,
                                       std::shared_ptr<core::SignalBus> bus)
    : descriptor(std::move(d)), signalBus(std::move(bus)) {}

ActivationStrategy::~ActivationStrategy() = default;

void ActivationStrategy::Dispose() {
    links_.Reset();
}

// The strategy must be owned by a shared_ptr, as shared_from_this requires. Without a bus the
// request is dropped.
void ActivationStrategy::Request() {
    if (signalBus) signalBus->FireSignal(ConsumableActivationRequestSignal{descriptor, shared_from_this()});
}

GrenadeStrategy::GrenadeStrategy(std::shared_ptr<matchnet::match::UnitItemDescriptor> d,
                                 std::shared_ptr<core::SignalBus> bus)
    : ActivationStrategy(std::move(d), std::move(bus)) {
    // Does nothing until another handler is set, so an early release has no effect.
    OnThrow = [](GrenadeStrategy&) {};
    OnStartAiming = [this] { Request(); };
}

void GrenadeStrategy::SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) {
    _ButtonView = widget ? widget->ButtonView : nullptr;
    // Looks OnThrow up at each release, so a handler set after SetupWidget is still the one used.
    _OnThrow = [this] {
        if (OnThrow) OnThrow(*this);
    };
    if (_ButtonView) {
        _ButtonView->Dispose();
        _ButtonView->OnPress = [this] {
            if (OnStartAiming) OnStartAiming();
        };
        _ButtonView->OnRelease = [this] { _OnThrow(); };
    }
    if (!signalBus) return;
    // Drops the subscription of an earlier SetupWidget; otherwise one signal would aim or throw
    // twice.
    signalBus->UnSubscribe<ForceGrenadeSignal>(this);
    links_ += signalBus->SubscribeScoped<ForceGrenadeSignal>(
        [this](const std::shared_ptr<ForceGrenadeSignal>& s) {
            // The signal mirrors the button: pressed starts aiming, not pressed throws.
            if (s->Pressed()) {
                if (OnStartAiming) OnStartAiming();
            } else {
                _OnThrow();
            }
        },
        this);
}

void GrenadeStrategy::PerformAiming() {
    if (OnStartAiming) OnStartAiming();
}

void GrenadeStrategy::PerformThrow() {
    if (OnThrow) OnThrow(*this);
}

void HealStrategy::SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) {
    if (widget && widget->ButtonView) {
        widget->ButtonView->Dispose();
        widget->ButtonView->OnPress = [this] { Request(); };
    }
    // Reached without a button too, so ForceHealSignal works with no widget.
    if (!signalBus) return;
    signalBus->UnSubscribe<ForceHealSignal>(this);
    links_ += signalBus->SubscribeScoped<ForceHealSignal>(
        [this](const std::shared_ptr<ForceHealSignal>&) { Request(); }, this);
}

void StimStrategy::SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) {
    if (widget && widget->ButtonView) {
        widget->ButtonView->Dispose();
        widget->ButtonView->OnPress = [this] { Request(); };
    }
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::ActivationStrategy)
FOX_TYPE(fox::battle::consumables::GrenadeStrategy)
FOX_TYPE(fox::battle::consumables::HealStrategy)
FOX_TYPE(fox::battle::consumables::StimStrategy)
