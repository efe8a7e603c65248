#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// A test scene's interface marker held over the world origin, scaled by the first non-empty rectangle
// its parent had; later changes of the parent's size are not followed.
class TestMarker final : public engine::MonoBehaviour {
    FOX_CLASS(TestMarker, "TestMarker", engine::MonoBehaviour)
public:
    void LateUpdate() override;
    const engine::Rect& TakenParentRect() const { return ParentRect; }

private:
    engine::Rect ParentRect;
};

}  // namespace fox::scenescripts
