#pragma once

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/Event.h"

// The fire buttons of the battle interface, shown while the player fires by button.
namespace fox::battle::weapons {

// A fire button: tells of the finger going down on it and coming up.
class ShootButtonView final : public core::View,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
    FOX_CLASS(ShootButtonView, "GamePlay.Weapons.AutoShoot.ShootButtonView", core::View)
public:
    void OnPointerDown(engine::PointerEventData&) override { PointerDown.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { PointerUp.Invoke(); }

    rt::Event<> PointerDown;
    rt::Event<> PointerUp;
};

// The right fire button's canvas.
class ShootCanvasView : public core::CanvasGroupView {
    FOX_CLASS(ShootCanvasView, "GamePlay.Weapons.AutoShoot.ShootCanvasView", core::CanvasGroupView)
public:
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::CanvasGroupView::RemapReferences(remap);
        remap(Button);
    }
    engine::Ref<ShootButtonView> Button;
};

// The left fire button's canvas.
class ShootLeftCanvasView final : public ShootCanvasView {
    FOX_CLASS(ShootLeftCanvasView, "GamePlay.Weapons.AutoShoot.ShootLeftCanvasView", ShootCanvasView)
};

// A fire button pressed (true) or released (false).
struct ShootClickSignal {
    FOX_STRUCT(ShootClickSignal, "GamePlay.LocalInput.ShootClickSignal")
    bool ShootFlag = false;
};

}  // namespace fox::battle::weapons
