#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

// Shifts the first source offset of a parent constraint between two points by an animator curve (0 at
// `_NormalPoint`, 1 at `_EnabledPoint`), written again only when the curve moves unless `_HardUpdate`.
class IKConstraintAdjust final : public core::View {
    FOX_CLASS(IKConstraintAdjust, "IKConstraintAdjust", core::View)
public:
    engine::Ref<engine::Animator> _Animator;
    engine::Ref<engine::ParentConstraint> _ParentConstraint;
    std::string _CurveName;
    engine::Vector3 _NormalPoint;
    engine::Vector3 _EnabledPoint;
    bool _HardUpdate = false;

    void Awake() override;
    void Update() override;
    float Weight() const { return _Weight; }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Animator);
        remap(_ParentConstraint);
    }

private:
    float Curve() const { return _Animator ? _Animator->GetFloat(_CurveName) : 0.0f; }
    void Apply();

    float _Weight = 0.0f;
};

}  // namespace fox::scenescripts
