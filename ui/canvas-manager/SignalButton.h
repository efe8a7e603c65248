/*
 * Start injects the signal bus from the global container, finds the button on the same object and
 * adds a click listener that creates and fires a signal. OnDestroy empties the button's click
 * list, since the listener holds a raw this.
 */
#pragma once

#include <memory>
#include <string>

#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"

namespace fox::ui::canvasmanager {

// A button that fires a fresh signal on every click (subscribers called from a copy of the list).
template <class T>
class SignalButton : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(SignalButton, TypeName(), engine::MonoBehaviour)
    FOX_DEPENDENCIES(SignalButton, FOX_PROTECTED_DEPENDENCY(_SignalBus))
public:
    // Override to fill the signal with data; the base needs T to be default constructible.
    virtual T CreateSignal() { return T(); }

    void Start() override {
        if (core::ContainerHolder::Exists()) {
            auto container = core::ContainerHolder::Container();
            // The container is shared, so its flag is saved and put back after the injection.
            // While it is set, an unresolved bus does not count as an error, and clicks then do
            // nothing.
            const bool ignored = container->IgnoreResolveErrors;
            container->IgnoreResolveErrors = true;
            container->BuildUp(this->GetType(), *this);
            container->IgnoreResolveErrors = ignored;
        }
        _Button = this->gameObject()->template GetComponent<engine::Button>();
        if (_Button)
            _Button->onClick.Add([this] {
                if (_SignalBus) _SignalBus->FireSignalSafe(CreateSignal());
            });
    }
    // All the button's click listeners go, not only this one's.
    void OnDestroy() override {
        if (_Button) _Button->onClick.Clear();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Button); }

protected:
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<engine::Button> _Button;

private:
    static const char* TypeName() {
        // The string is static because the returned pointer must outlive the call; each T gets its
        // own.
        static const std::string name = "QM.UI.SignalButton`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::ui::canvasmanager
