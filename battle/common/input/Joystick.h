#pragma once

#include <functional>
#include <memory>

#include "core/signals/SignalBus.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/MoveData.h"
#include "ui/canvas-manager/UIWidget.h"

namespace fox::battle::input {

// Writes a joystick's value into a unit's movement input.
class MovementInputProcessor : public rt::Object {
    FOX_CLASS(MovementInputProcessor, "QM.Gameplay.Vehicle.MovementInputProcessor", rt::Object)
public:
    virtual void ProcessMovementInput(shared::protocol::MoveData& moveData, engine::Vector3 value) {
        moveData.Vector = shared::protocol::Vector(value.x, value.y);
    }
};

class MovementInputProcessorJ1 final : public MovementInputProcessor {
    FOX_CLASS(MovementInputProcessorJ1, "QM.Gameplay.Vehicle.MovementInputProcessorJ1",
              MovementInputProcessor)
};

// A floating stick: the first finger down moves the stick's container under it, and dragging puts
// the handle at the finger, at most the radius away; the value is the handle's offset over the
// radius. Other fingers are ignored while one is tracked.
class JoystickWidget : public ui::canvasmanager::UIWidget,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IDragHandler {
    FOX_CLASS(JoystickWidget, "QM.UI.JoystickWidget", ui::canvasmanager::UIWidget)
public:
    float _MaxOffsetRadius = 100;
    engine::Ref<engine::RectTransform> HandleRoot;
    engine::Ref<engine::RectTransform> JoystickContainer;

    engine::Vector3 Value{0, 0, 0};
    bool HasTouch = false;

    // The radius in screen units.
    float MaxOffsetRadius() const { return _MaxOffsetRadius * (_Canvas ? _Canvas->scaleFactor() : 1.0f); }

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void PlaceHandle(engine::Vector2 point);
    void Release();

    engine::PointerEventData _LastEventData;
    int _PointerID = 0;
    engine::Ref<engine::Canvas> _Canvas;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    engine::Vector3 _StartJoystickPosition{0, 0, 0};
};

class MovementJoystickWidget : public JoystickWidget {
    FOX_CLASS(MovementJoystickWidget, "QM.UI.MovementJoystickWidget", JoystickWidget)
public:
    // Keeps the first processor given.
    void Initialize(std::shared_ptr<MovementInputProcessor> processor);
    virtual void SetWidgetActive(bool active);

protected:
    std::shared_ptr<MovementInputProcessor> _Processor;
    bool _Initialized = false;
};

// The movement stick of the battle: dimmed while untouched, fading back after a release, an arrow
// along the input and a run indicator that follows the run test.
class MovementJoystick1Widget final : public MovementJoystickWidget {
    FOX_CLASS(MovementJoystick1Widget, "QM.UI.MovementJoystick1Widget", MovementJoystickWidget)
    FOX_DEPENDENCIES(MovementJoystick1Widget, FOX_DEPENDENCY(_SignalBus))
public:
    engine::Ref<engine::RectTransform> _MovementMarker;
    engine::Ref<core::CanvasGroupView> _RunDeterminantView;
    engine::Ref<core::CanvasGroupView> _MovementMarkerView;
    float _OpacityDampening = 1;
    float _FadeTime = 0.5f;
    float _MinAlpha = 0.5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool Fading() const { return _StartFading; }

private:
    void SetAlpha(float alpha);

    std::shared_ptr<core::SignalBus> _SignalBus;
    bool _StartFading = false;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

// A joystick on the battle interface: it makes its processor when created and hands it to its
// widget; the movement input of the local player asks it each fixed step.
class Joystick : public engine::MonoBehaviour {
    FOX_CLASS(Joystick, "QM.UI.Joystick", engine::MonoBehaviour)
public:
    engine::Ref<MovementJoystickWidget> _Widget;

    virtual int Id() const = 0;
    virtual std::shared_ptr<MovementInputProcessor> InitProcessor() = 0;

    void Awake() override;
    // A widget given after creation gets the processor on the first frame.
    void Start() override;
    // The widget's value into the movement input, when a processor is set.
    void ProcessMovementInput(shared::protocol::MoveData& moveData);

    const std::shared_ptr<MovementInputProcessor>& Processor() const { return _Processor; }
    void set_Processor(std::shared_ptr<MovementInputProcessor> processor) {
        _Processor = std::move(processor);
    }
    // The widget (the property of that name: a C++ member cannot share its type's name).
    input::MovementJoystickWidget* GetMovementJoystickWidget() const { return _Widget.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Widget); }

private:
    std::shared_ptr<MovementInputProcessor> _Processor;
};

class Joystick1 final : public Joystick {
    FOX_CLASS(Joystick1, "QM.UI.Joystick1", Joystick)
public:
    int Id() const override { return 0; }
    std::shared_ptr<MovementInputProcessor> InitProcessor() override {
        return std::make_shared<MovementInputProcessorJ1>();
    }
};

// The joystick's movement input as the movement service reads it each fixed step; (0, 0) once the
// joystick is gone.
std::function<shared::protocol::Vector()> JoystickValueOf(Joystick* joystick);

}  // namespace fox::battle::input
