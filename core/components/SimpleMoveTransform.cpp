#include "core/components/SimpleMoveTransform.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::core {

void SimpleMoveTransform::Reset() {
    if (!captured_) {
        captured_ = true;
        _Transform = engine::Ref<engine::Transform>(transform());
        if (_Transform) _OriginalPosition = _Transform->localPosition();
    }
    if (!_Transform) return;
    _Transform->set_localPosition(_OriginalPosition);
    _StartMove = _OriginalPosition;
    _Target = _StartMove + Offset;
    _Time = 0;
}

void SimpleMoveTransform::Update() {
    if (!_Transform || _Time > MoveTime) return;
    _Time += engine::Time::deltaTime();
    // A zero MoveTime divides to infinity, which the clamp turns into the end of the move.
    const float t = engine::Mathf::Clamp01(MoveTime > 0 ? _Time / MoveTime : 1.0f);
    _Transform->set_localPosition(engine::Vector3::Lerp(_StartMove, _Target, t));
}

}  // namespace fox::core

FOX_TYPE(fox::core::SimpleMoveTransform)
