#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Switches another object with itself: on when enabled and off when disabled (the reverse with
// `_inverse`).
class ActiveDependent : public engine::MonoBehaviour {
    FOX_CLASS(ActiveDependent, "Assets.Plugins.LibsSymlinks.UI.ActiveDependent", engine::MonoBehaviour)
public:
    engine::Ref<engine::GameObject> _target;
    bool _inverse = false;

    void OnEnable() override {
        if (_target) _target->SetActive(!_inverse);
    }
    void OnDisable() override {
        if (_target) _target->SetActive(_inverse);
    }
};

}  // namespace fox::core
