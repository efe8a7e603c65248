#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

// A component that can be switched off on its own: disabled behaviours get no OnEnable, Start
// or per-frame messages (Awake and OnDestroy still come).
class Behaviour : public Component {
    FOX_CLASS(Behaviour, "Engine.Behaviour", Component)
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool IsEnabledForLifeCycle() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace fox::engine
