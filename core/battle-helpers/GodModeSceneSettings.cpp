#include "core/battle-helpers/GodModeSceneSettings.h"

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/render/Shader.h"

namespace fox::core {

void GlobalGodModeSettings::ApplySettings(bool force) {
    if (!force) return;
    OnApplySettings();
    ++applied_;
}

void GlobalGodModeSettings::OnApplySettings() {
    for (const auto& value : _FloatValues) engine::Shader::SetGlobalFloat(value.PropertyName, value.Value);
}

void GlobalGodModeSettings::Awake() {
    // Under its own kind: one instance per kind, read while it lives.
    if (ContainerHolder::Exists()) {
        engine::Ref<GlobalGodModeSettings> self(this);
        ContainerHolder::Container()->RegisterCustom(GetType(), [self]() -> ObjectPtr {
            return ShareEngineObject<GlobalGodModeSettings>(self.get());
        });
    }
    // The look of the match itself is on from the start; the result looks wait to be forced.
    if (dynamic_cast<StandardGodModeSettings*>(this)) ApplySettings(true);
}

void GlobalGodModeSettings::OnDestroy() {
    if (ContainerHolder::Exists()) ContainerHolder::Container()->Unregister(GetType());
}

}  // namespace fox::core

FOX_TYPE(fox::core::GlobalGodModeSettings)

FOX_TYPE(fox::core::DefeatGodModeSettings)
FOX_TYPE(fox::core::DrawGodModeSettings)
FOX_TYPE(fox::core::NoneGodModeSettings)
FOX_TYPE(fox::core::StandardGodModeSettings)
FOX_TYPE(fox::core::WinGodModeSettings)
