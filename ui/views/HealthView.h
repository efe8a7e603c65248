#pragma once

#include <algorithm>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"

namespace fox::ui {

// A unit's health as a filled bar.
class HealthView : public core::View {
    FOX_CLASS(HealthView, "HealthView", core::View)
public:
    engine::Ref<engine::Image> _Fill;

    float Health() const { return _Health; }
    float MaxHealth() const { return _MaxHealth; }
    // The share of the maximum that is left, 0 without a maximum.
    float Fraction() const { return _MaxHealth > 0.0f ? std::clamp(_Health / _MaxHealth, 0.0f, 1.0f) : 0.0f; }

    void SetHealth(float health, float maxHealth) {
        _Health = health;
        _MaxHealth = maxHealth;
        if (_Fill) _Fill->set_fillAmount(Fraction());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Fill); }

private:
    float _Health = 0.0f;
    float _MaxHealth = 0.0f;
};

}  // namespace fox::ui
