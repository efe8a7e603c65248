#pragma once

#include <memory>

#include "battle/common/settings/AimSettings.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/buttons/AreaRoutedButton.h"

namespace fox::battle::input {

// The touch-area mark is the interface's (its area-routed buttons look for it).
using IArea = ui::IArea;

// The look area: the first finger on it is tracked, and its movement in inches, scaled by the
// sensitivities, becomes a look delta smoothed at the settings' damping and reported every frame.
class TouchInput final : public engine::MonoBehaviour,
                         public IArea,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
    FOX_CLASS(TouchInput, "FG.UI.TouchInput", engine::MonoBehaviour, IArea)
    FOX_DEPENDENCIES(TouchInput, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_SettingsService))
public:
    static constexpr float ReferentInchesToSensitivityCoeff = 1.105f;
    static float ReferentInchesToSensitivityCoeff1() { return ReferentInchesToSensitivityCoeff; }

    engine::Vector2 CurrentTouchDelta() const { return _CurrentTouchDelta; }
    bool HasTouch() const { return _HasTouch; }
    int PointerID() const { return _PointerID; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_RootCanvas); }

private:
    float UserSensitivity() const;
    void Report();

    engine::Vector2 _CurrentTouchDelta{0, 0};
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<aim::AimInputSettings> _AimInputSettings;
    bool _HasTouch = false;
    int _PointerID = 0;
    engine::Vector2 _TargetTouchDelta{0, 0};
    float _BaseSensitivity = 1;
    float _UserSensitivity = 1;
    engine::Ref<engine::Canvas> _RootCanvas;
    float _PixelToInchCoeff = 0;
    bool _Started = false;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::input
