/*
 * Holds the tuning values of the arsenal preview as one configuration asset, with no logic beyond
 * a conversion and plain getters. Values come in through the settings table at the end of the
 * class, over the defaults given beside the fields. Other code then reads most of them straight
 * from the public fields, while the renderer encapsulator sees just three, through the overrides
 * of its data interface. Nothing here checks ranges or how fields relate, so a bad value reaches
 * its reader unchanged.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "battle/construction/RendererEncapsulator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/tween/Ease.h"
#include "match-network/items/SettingsFields.h"
#include "runtime/Object.h"

namespace fox::menu {

// The parameters of the arsenal's item preview and of the upgrade process
// ("Config/ArsenalPreviewSettings"); also what the preview's renderer encapsulator reads. A new
// asset holds the values below.
class ArsenalPreviewSettings final : public engine::ScriptableObject,
                                     public battle::IRendererEncapsulatorData {
    FOX_CLASS(ArsenalPreviewSettings, "MainMenu.Arsenal.ArsenalPreviewSettings", engine::ScriptableObject,
              battle::IRendererEncapsulatorData)
public:
    static constexpr const char* ResourcePath = "Config/ArsenalPreviewSettings";

    float WeaponUpgradeErrorNotificationDelay = 2;
    // Each turning direction has its own limit and its own smoothing angle, so tuning one side
    // leaves the other as it was. The defaults are symmetric: 30 and 30 for the clamp, 10 and 10
    // for the smoothing.
    float UpgradeProcessClampAngleCW = 30;
    float UpgradeProcessClampAngleCCW = 30;
    float UpgradeProcessSmoothingAngleCW = 10;
    float UpgradeProcessSmoothingAngleCCW = 10;
    engine::AnimationCurve UpgradeProcessSmoothCurve;
    float UpgradeProcessShiftTime = 0.7f;
    // The member shares its type's name, so inside this class the type has to be written with its
    // namespace.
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
    // Kept as Euler angles, which are easy to edit by hand; callers that need a rotation go
    // through UpgradeRotation().
    engine::Vector3 _UpgradeRotation;
    float UpgradePreviewAngle = 118;
    engine::Vector3 BarrelOffset;
    engine::Vector3 FlashlightOffset;
    engine::Vector3 LaserDesignatorOffset;
    engine::Vector3 BulletOffset;
    engine::Vector3 MagazineOffset;
    engine::Vector3 ScopeOffset;
    engine::Vector3 RVGOffset;
    // This field and the next two back the encapsulator overrides below, which return them as they
    // are: a zero on one axis would reach the encapsulator as zero.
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

    // Converted anew on each call, so a change to the angles shows at the next call and there is
    // no cached quaternion to refresh.
    engine::Quaternion UpgradeRotation() const { return engine::Quaternion::Euler(_UpgradeRotation); }
    engine::Vector2 ReferenceSize() const override { return _referenceSize; }
    engine::Vector2 SizeFactors() const override { return _sizeFactors; }
    engine::Vector3 RelativeOffset() const override { return _relativeOffset; }

    // Lists every field above, so a new field needs its entry here too. Ease is the one enum and
    // names its own reader.
    FOX_SETTINGS(ArsenalPreviewSettings, FOX_SETTING(WeaponUpgradeErrorNotificationDelay),
                 FOX_SETTING(UpgradeProcessClampAngleCW), FOX_SETTING(UpgradeProcessClampAngleCCW),
                 FOX_SETTING(UpgradeProcessSmoothingAngleCW), FOX_SETTING(UpgradeProcessSmoothingAngleCCW),
                 FOX_SETTING(UpgradeProcessSmoothCurve), FOX_SETTING(UpgradeProcessShiftTime),
                 FOX_SETTING_WITH(Ease, matchnet::json::ReadEnum<engine::Ease>), FOX_SETTING(ReturnTime),
                 FOX_SETTING(ReturnCurve), FOX_SETTING(DelayBeforeRefresh), FOX_SETTING(StopThreshold),
                 FOX_SETTING(StoppingSmooth), FOX_SETTING(ForceMod), FOX_SETTING(FastReturnTime),
                 FOX_SETTING(FastReturnCurve), FOX_SETTING(UpgradeOffset), FOX_SETTING(_UpgradeRotation),
                 FOX_SETTING(UpgradePreviewAngle), FOX_SETTING(BarrelOffset), FOX_SETTING(FlashlightOffset),
                 FOX_SETTING(LaserDesignatorOffset), FOX_SETTING(BulletOffset), FOX_SETTING(MagazineOffset),
                 FOX_SETTING(ScopeOffset), FOX_SETTING(RVGOffset), FOX_SETTING(_referenceSize),
                 FOX_SETTING(_sizeFactors), FOX_SETTING(_relativeOffset), FOX_SETTING(zVal),
                 FOX_SETTING(zValMinusCenter), FOX_SETTING(YDepend), FOX_SETTING(ZDepend),
                 FOX_SETTING(zValUpgradeProcess), FOX_SETTING(zValMinusCenterUpgradeProcess),
                 FOX_SETTING(YDependUpgradeProcess), FOX_SETTING(ZDependUpgradeProcess))
};

}  // namespace fox::menu
