#pragma once

#include <functional>
#include <memory>

#include "battle/common/consumables/ConsumableWidget.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

// How a consumable's button (or a bot) leads to its activation request.
namespace fox::battle::consumables {

class ActivationStrategy : public rt::Object, public std::enable_shared_from_this<ActivationStrategy> {
    FOX_CLASS(ActivationStrategy, "Settings.GamePlay.Consumables.ActivationStrategy", rt::Object)
public:
    ~ActivationStrategy() override;

    virtual void SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) = 0;
    virtual void OnDecline() {}
    virtual void OnAccept() {}
    // Ends the strategy's subscriptions on the bus.
    virtual void Dispose();

    std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor;
    std::shared_ptr<core::SignalBus> signalBus;

protected:
    ActivationStrategy(std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
                       std::shared_ptr<core::SignalBus> signalBus);
    void Request();

    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// Press takes the grenade in hand (the request), release throws it.
class GrenadeStrategy final : public ActivationStrategy {
    FOX_CLASS(GrenadeStrategy, "Settings.GamePlay.Consumables.GrenadeStrategy", ActivationStrategy)
public:
    GrenadeStrategy(std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
                    std::shared_ptr<core::SignalBus> signalBus);

    void SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) override;
    // For bots.
    void PerformAiming();
    void PerformThrow();

    std::shared_ptr<ConsumableButtonView> _ButtonView;
    std::function<void()> OnStartAiming;
    // The grenade controller sets what a release does.
    std::function<void(GrenadeStrategy&)> OnThrow;

private:
    std::function<void()> _OnThrow;
};

// A press asks for the kit; ForceHealSignal does the same.
class HealStrategy final : public ActivationStrategy {
    FOX_CLASS(HealStrategy, "Settings.GamePlay.Consumables.HealStrategy", ActivationStrategy)
public:
    HealStrategy(std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
                 std::shared_ptr<core::SignalBus> signalBus)
        : ActivationStrategy(std::move(descriptor), std::move(signalBus)) {}
    void SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) override;
};

// A press asks for the stim; nothing forces it.
class StimStrategy final : public ActivationStrategy {
    FOX_CLASS(StimStrategy, "Settings.GamePlay.Consumables.StimStrategy", ActivationStrategy)
public:
    StimStrategy(std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
                 std::shared_ptr<core::SignalBus> signalBus)
        : ActivationStrategy(std::move(descriptor), std::move(signalBus)) {}
    void SetupWidget(const std::shared_ptr<ConsumableWidgetViews>& widget) override;
};

}  // namespace fox::battle::consumables
