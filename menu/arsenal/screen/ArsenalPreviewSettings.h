#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/tween/Ease.h"
#include "runtime/Object.h"

namespace fox::menu {

// The parameters of the arsenal's item preview and of the upgrade process
// ("Config/ArsenalPreviewSettings"); also what the preview's renderer encapsulator reads. A new
// asset holds the values below.
class ArsenalPreviewSettings final : public engine::ScriptableObject {
    FOX_CLASS(ArsenalPreviewSettings, "MainMenu.Arsenal.ArsenalPreviewSettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/ArsenalPreviewSettings";

    float WeaponUpgradeErrorNotificationDelay = 2;
    float UpgradeProcessClampAngleCW = 30;
    float UpgradeProcessClampAngleCCW = 30;
    float UpgradeProcessSmoothingAngleCW = 10;
    float UpgradeProcessSmoothingAngleCCW = 10;
    engine::AnimationCurve UpgradeProcessSmoothCurve;
    float UpgradeProcessShiftTime = 0.7f;
    engine::Ease Ease = engine::Ease::Linear;
    float ReturnTime = 3;
    engine::AnimationCurve ReturnCurve;
    float DelayBeforeRefresh = 5;
    float StopThreshold = 0.25f;
    float StoppingSmooth = 0.1f;
    float ForceMod = 2;
    float FastReturnTime = 3;
    engine::AnimationCurve FastReturnCurve;
    engine::Vector3 UpgradeOffset;
    engine::Vector3 _UpgradeRotation;
    float UpgradePreviewAngle = 118;
    engine::Vector3 BarrelOffset;
    engine::Vector3 FlashlightOffset;
    engine::Vector3 LaserDesignatorOffset;
    engine::Vector3 BulletOffset;
    engine::Vector3 MagazineOffset;
    engine::Vector3 ScopeOffset;
    engine::Vector3 RVGOffset;
    engine::Vector2 _referenceSize{1, 1};
    engine::Vector2 _sizeFactors{1, 1};
    engine::Vector3 _relativeOffset;
    // Authored with the content; no code reads them.
    engine::AnimationCurve zVal;
    engine::AnimationCurve zValMinusCenter;
    engine::AnimationCurve YDepend;
    engine::AnimationCurve ZDepend;
    engine::AnimationCurve zValUpgradeProcess;
    engine::AnimationCurve zValMinusCenterUpgradeProcess;
    engine::AnimationCurve YDependUpgradeProcess;
    engine::AnimationCurve ZDependUpgradeProcess;

    engine::Quaternion UpgradeRotation() const { return engine::Quaternion::Euler(_UpgradeRotation); }
    engine::Vector2 ReferenceSize() const { return _referenceSize; }
    engine::Vector2 SizeFactors() const { return _sizeFactors; }
    engine::Vector3 RelativeOffset() const { return _relativeOffset; }

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::menu
