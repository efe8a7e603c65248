/*
 * Links an engine button to the signal bus. Awake finds the button and the services and subscribes
 * to onClick; each click then runs OnClick, which checks the state and fires whatever Signal()
 * returns. Subclasses change the record through Signal() or the whole reaction through OnClick().
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/frame/ICoroutineExecutor.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "ui/signals/MonoSignalSource.h"

namespace fox::ui {

// Turns a click of its button (down and up on it) into a TSignal, fired safely; a button that is
// not interactable fires nothing. Unlike the press sources it waits for the release.
template <class TSignal>
class ClickedButtonSignalSource : public MonoSignalSource<TSignal> {
    FOX_INLINE_CLASS(ClickedButtonSignalSource, TypeName(), MonoSignalSource<TSignal>)

public:
    using SignalValue = SignalValueOf<TSignal>;

    void OnValidate() override {
        MonoSignalSource<TSignal>::OnValidate();
        // Searches again on every validation and replaces the earlier button, whereas Awake
        // searches only when none is stored.
        _b = engine::Ref<engine::Button>(FindButton());
    }

    void Awake() override {
        // Services already set are kept. Global gives null for an unregistered service, which is
        // why OnClick tests the bus again.
        if (!_SignalBus) _SignalBus = this->template Global<core::SignalBus>();
        if (!_Logger) _Logger = this->template Global<core::ILogger>();
        if (!_CoroutineExecutor) _CoroutineExecutor = this->template Global<core::ICoroutineExecutor>();
        if (!_b) _b = engine::Ref<engine::Button>(FindButton());
        // The callback captures a bare this, so it is valid only while this component lives.
        if (engine::Button* button = _b.get()) listener_ = button->onClick.Add([this] { OnClick(); });
    }

    void OnDestroy() override {
        if (engine::Button* button = _b.get()) button->onClick.Clear();
    }

    virtual void OnClick() {
        engine::Button* button = _b.get();
        if (!button || !button->interactable() || !_SignalBus) return;
        _SignalBus->FireSignalSafe(Signal());
    }

    // A new record for every click.
    virtual SignalValue Signal() const { return NewSignal<TSignal>(); }

    engine::Button* Button() const { return _b.get(); }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        MonoSignalSource<TSignal>::RemapReferences(remap);
        remap(_b);
        remap(_Trigger);
    }

    std::string _buttonName;
    // Set in the editor; no behaviour uses it.
    engine::Ref<engine::EventTrigger> _Trigger;

protected:
    // A button on the component's own object wins over one in its children; the result is null
    // when neither exists.
    engine::Button* FindButton() const {
        if (auto* own = this->template GetComponent<engine::Button>()) return own;
        return this->gameObject() ? this->gameObject()->template GetComponentInChildren<engine::Button>(false)
                                  : nullptr;
    }

    engine::Ref<engine::Button> _b;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILogger> _Logger;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;

private:
    rt::Subscription listener_{};

    // The static string is built once per signal type and keeps the returned pointer valid after
    // the call.
    static const char* TypeName() {
        static const std::string name =
            "Core.Signals.ClickedButtonSignalSource`1[" + rt::TypeOf<TSignal>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::ui
