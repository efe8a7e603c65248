#pragma once

#include <memory>

#include "core/contexts/ContextController.h"
#include "runtime/Type.h"

namespace fox::core {

// A controller that hears only what its owner hands it: signals passed to OnSignal are fired on its
// own inner bus, where the controller subscribed what makes it redraw. The owner delivers signals in
// its list order; the controller redraws (UpdateController) only while UpdateCondition holds, and a
// refresh refused is not remembered.
class SignalListenerController : public ContextController {
public:
    // Fires the signal on the inner bus: it reaches the handlers this controller subscribed for its
    // type, in their order, and nothing else.
    template <class T>
    void OnSignal(const T& signal) {
        InnerSignalBus->FireSignal(signal);
    }

    // The redraw, when the condition holds at this moment.
    void Update() {
        if (UpdateCondition()) UpdateController();
    }

    // Releases what the controller holds; the owner calls it when it unloads.
    virtual void Dispose() {}

    // Only this controller subscribes here.
    std::shared_ptr<::fox::core::SignalBus> InnerSignalBus = std::make_shared<::fox::core::SignalBus>();

protected:
    SignalListenerController(std::shared_ptr<::fox::core::Context> context,
                             std::shared_ptr<::fox::core::SignalBus> signalBus)
        : ContextController(std::move(context), std::move(signalBus)) {}

    // Whether a refresh may redraw; the listeners that draw only in some UI states test those here.
    virtual bool UpdateCondition() const { return _UpdateCondition; }

    // The generic redraw of a delivered signal, which it ignores (a value signal, or a class signal's
    // pointer): UpdateOn of the signal's type.
    template <class TSignal>
    void Update(const TSignal&) {
        UpdateOn(rt::TypeOf<TSignal>());
    }
    template <class TSignal>
    void Update(const std::shared_ptr<TSignal>&) {
        UpdateOn(rt::TypeOf<TSignal>());
    }
    // Subscribes the generic Update for TSignal on the inner bus, after what is subscribed there.
    template <class TSignal>
    void SubscribeUpdate() {
        if constexpr (detail::IsClassSignal<TSignal>) {
            InnerSignalBus->Subscribe<TSignal>(
                [this](const std::shared_ptr<TSignal>& signal) { Update<TSignal>(signal); }, this);
        } else {
            InnerSignalBus->Subscribe<TSignal>([this](const TSignal& signal) { Update<TSignal>(signal); },
                                               this);
        }
    }
    // What the generic Update does for a signal type (a member template cannot be virtual): the plain
    // Update. A listener that handles its signals otherwise overrides this.
    virtual void UpdateOn(const rt::Type& signalType) {
        (void)signalType;
        Update();
    }
    // The redraw from the client data; empty here.
    virtual void UpdateController() {}

    bool _UpdateCondition = true;
};

}  // namespace fox::core
