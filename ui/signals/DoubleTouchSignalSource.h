#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/signals/SignalBus.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "ui/signals/MonoSignalSource.h"

namespace fox::ui {

// Turns a double tap on its area into a TSignal: a press less than `_TouchTimeDelta` seconds of game
// time after the previous one fires, and the tap that fired starts no new pair. Whether a press may
// fire is decided once per frame, so the two presses of a pair are at least a frame apart. Presses
// during a drag are ignored.
template <class TSignal>
class DoubleTouchSignalSource : public MonoSignalSource<TSignal>,
                                public engine::IPointerDownHandler,
                                public engine::IBeginDragHandler,
                                public engine::IEndDragHandler {
    FOX_INLINE_CLASS(DoubleTouchSignalSource, TypeName(), MonoSignalSource<TSignal>)

public:
    using SignalValue = SignalValueOf<TSignal>;

    void Awake() override {
        if (!_SignalBus) _SignalBus = this->template Global<core::SignalBus>();
    }

    void Update() override { _CanFire = engine::Time::time() - _LastTime < _TouchTimeDelta; }

    void OnBeginDrag(engine::PointerEventData& /*eventData*/) override { _IsDrag = true; }
    void OnEndDrag(engine::PointerEventData& /*eventData*/) override { _IsDrag = false; }

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {
        if (_IsDrag) return;
        if (_CanFire) {
            _LastTime = 0;
            if (_SignalBus) _SignalBus->FireSignal(Signal());
        } else {
            _LastTime = engine::Time::time();
        }
    }

    virtual SignalValue Signal() const { return NewSignal<TSignal>(); }

    void SetSignalBus(std::shared_ptr<core::SignalBus> bus) { _SignalBus = std::move(bus); }

    float _TouchTimeDelta = 0.45f;

protected:
    std::shared_ptr<core::SignalBus> _SignalBus;
    float _LastTime = 0;
    int _Count = 0;  // kept from the editor's data; unused
    bool _CanFire = false;
    bool _IsDrag = false;

private:
    static const char* TypeName() {
        static const std::string name =
            "Core.Signals.DoubleTouchSignalSource`1[" + rt::TypeOf<TSignal>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::ui
