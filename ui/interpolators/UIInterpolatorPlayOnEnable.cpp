#include "ui/interpolators/UIInterpolatorPlayOnEnable.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UIInterpolatorPlayOnEnable::OnEnable() {
    if (!_Driver) return;
    _Driver->SetTargetFraction(_StartValue);
    _Driver->SnapToTarget();
    if (_StartDelay > 0.0f) {
        StartCoroutine(PlayAfterDelay());
    } else {
        _Driver->SetTargetFraction(_TargetValue);
    }
}

engine::Coroutine UIInterpolatorPlayOnEnable::PlayAfterDelay() {
    co_await engine::WaitForSeconds{_StartDelay};
    if (_Driver) _Driver->SetTargetFraction(_TargetValue);
}

void InterpolatorBlinkManager::Blink(std::function<void()> onHidden, std::function<void()> onComplete) {
    if (!_Driver) return;
    engine::Ref<UIInterpolatorDriver> driver = _Driver;
    _Driver->SetTargetFraction(
        0.0f,
        [driver, onHidden = std::move(onHidden), onComplete = std::move(onComplete)]() mutable {
            if (onHidden) onHidden();
            if (driver) driver->SetTargetFraction(1.0f, std::move(onComplete), true);
        },
        true);
}

void UIInterpolatorDriverTest::OnValidate() {
    if (auto* driver = GetComponent<UIInterpolatorDriver>()) driver->SetTargetFraction(TargetFraction);
}

}  // namespace fox::ui
