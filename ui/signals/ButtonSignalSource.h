#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/di/ContainerHolder.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "ui/signals/MonoSignalSource.h"

namespace fox::ui {

// Turns a press of its button into a TSignal on the signal bus: once per press, on the press, before
// the button's own click (which comes on release). A button that is not interactable fires nothing.
template <class TSignal>
class ButtonSignalSource : public core::View,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
    FOX_INLINE_CLASS(ButtonSignalSource, TypeName(), core::View)

public:
    using SignalValue = SignalValueOf<TSignal>;

    void OnValidate() override {
        _SignalName = rt::TypeOf<TSignal>().Name();
        _b = engine::Ref<engine::Button>(FindButton());
    }

    void Awake() override {
        // The global container's services, unless a scene's builder gave them.
        if (!_SignalBus) _SignalBus = Global<core::SignalBus>();
        if (!_Logger) _Logger = Global<core::ILogger>();
        if (!_RoutineExecutor) _RoutineExecutor = Global<core::ICoroutineExecutor>();
        if (!_b) _b = engine::Ref<engine::Button>(FindButton());
    }

    void OnDestroy() override {
        if (engine::Button* button = _b.get()) button->onClick.Clear();
    }

    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {
        engine::Button* button = _b.get();
        // Only the button's own flag counts: a hidden panel's ray casters keep presses away.
        if (!button || !button->interactable() || !_SignalBus) return;
        _SignalBus->FireSignalSafe(Signal());
    }

    // A new record for every press.
    virtual SignalValue Signal() const { return NewSignal<TSignal>(); }

    engine::Button* Button() const { return _b.get(); }
    const std::string& SignalName() const { return _SignalName; }

    void SetServices(std::shared_ptr<core::SignalBus> bus, std::shared_ptr<core::ILogger> logger = nullptr) {
        _SignalBus = std::move(bus);
        _Logger = std::move(logger);
    }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_b);
        remap(_Trigger);
    }

    std::string _buttonName;
    // Set in the editor; no behaviour uses it.
    engine::Ref<engine::EventTrigger> _Trigger;

protected:
    // The button on this object, else the first one on an active child.
    engine::Button* FindButton() const {
        if (auto* own = GetComponent<engine::Button>()) return own;
        return gameObject() ? gameObject()->template GetComponentInChildren<engine::Button>(false) : nullptr;
    }

    engine::Ref<engine::Button> _b;
    std::string _SignalName;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILogger> _Logger;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;

private:
    template <class T>
    static std::shared_ptr<T> Global() {
        return GlobalService<T>();
    }

    static const char* TypeName() {
        static const std::string name =
            "UI.Buttons.ButtonSignalSource`1[" + rt::TypeOf<TSignal>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::ui
