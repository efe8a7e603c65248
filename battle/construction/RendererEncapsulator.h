#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

namespace fox::battle {

enum class EncapsulatorAction : std::int32_t { SetCenter = 0, Scale = 1, RelativeOffset = 2 };

// What an encapsulation reads of its owner's settings.
class IRendererEncapsulatorData {
    FOX_INTERFACE(IRendererEncapsulatorData, "MainMenu.Constructors.IRendererEncapsulatorData")
public:
};

// Fits a model into a host node by the bounds of its renderers. For now it knows `SetCenter` only;
// other actions are skipped.
class RendererEncapsulator final : public rt::Object {
    FOX_CLASS(RendererEncapsulator, "MainMenu.Constructors.RendererEncapsulator", rt::Object)
public:
    // The host back at its parent's origin, then the actions in order on the model's active renderers
    // (with `allowExceptions`, not those below a node whose view is an encapsulation exception).
    void Run(engine::Transform* host, engine::GameObject* model, const IRendererEncapsulatorData* settings,
             bool allowExceptions, const std::vector<EncapsulatorAction>& actions);

    // Empty (centre and size zero) without renderers.
    engine::Bounds GetRenderersBounds() const;

private:
    // The model's visual centre onto the host's origin, the host's scale back to one.
    void Encapsulate(engine::Transform* host, engine::GameObject* model);

    std::vector<engine::Ref<engine::Renderer>> _CurrentRenderers;
};

}  // namespace fox::battle
