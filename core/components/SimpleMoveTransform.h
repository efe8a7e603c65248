#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::core {

// Moves its object once by Offset over MoveTime seconds from the local position it had at the first
// Reset; Reset replays the move from there.
class SimpleMoveTransform final : public engine::MonoBehaviour {
    FOX_CLASS(SimpleMoveTransform, "CorvidLib.Utils.SimpleMoveTransform", engine::MonoBehaviour)
public:
    engine::Vector3 Offset{0, 0, 0};
    float MoveTime = 1.0f;

    void Start() override { Reset(); }
    void Update() override;
    void Reset();

private:
    engine::Ref<engine::Transform> _Transform;
    bool captured_ = false;
    engine::Vector3 _OriginalPosition{0, 0, 0};
    engine::Vector3 _StartMove{0, 0, 0};
    engine::Vector3 _Target{0, 0, 0};
    float _Time = 0;
};

}  // namespace fox::core
