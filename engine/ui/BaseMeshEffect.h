#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace fox::engine {

// A component that rewrites the mesh of the graphic on its object each time it is rebuilt, in the
// order the effects were added. Switching one on or off rebuilds the graphic.
class BaseMeshEffect : public Behaviour {
    FOX_CLASS(BaseMeshEffect, "Engine.UI.BaseMeshEffect", Behaviour)
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }

protected:
    // Active and enabled: an effect that is not is skipped by the rebuild anyway, but says so itself.
    bool IsActive() const { return isActiveAndEnabled(); }

private:
    void SetGraphicDirty();
};

}  // namespace fox::engine
