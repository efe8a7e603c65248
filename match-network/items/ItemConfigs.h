/*
 * Declares the records that hold an item's client tuning as plain public fields with defaults.
 * ItemConfigsService creates a record by its class name, lets ReadJson overwrite the fields the
 * asset mentions, and keeps it in the item's container. The FOX_SETTINGS list of a class decides
 * which fields are read, and DefType, where overridden, names the matching shared definition.
 * Containers are handed out by shared pointer, so treat a loaded record as read-only: a change
 * would show for every user of that item.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "match-network/items/SettingsFields.h"
#include "match-network/protocol/items/ItemConfigBase.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "match-network/protocol/items/ItemTestConfig.h"
#include "shared-logic/base/ComplexValue.h"

// The client's item config records: tuning only the client needs, one asset per record under
// "ItemConfigs/<item name>/". Each reads the members of its asset that it knows; the rest keep the
// defaults below.
namespace fox::matchnet {

using matchnet::protocol::ItemConfigBase;
using matchnet::protocol::ItemConfigsContainer;
using matchnet::protocol::ItemDefaultUpgradesConfig;
using matchnet::protocol::ItemTestConfig;

using Vector3Value = std::array<float, 3>;

// Makes every config class known by name (the assets name theirs).
void RegisterItemConfigTypes();

// Both an item and its upgrades can carry this record: ItemConfigsExtension::GetDepth starts from
// the item's Depth and folds in the Depth of each upgrade's record.
class ItemAimingConfig final : public ItemConfigBase {
    FOX_CLASS(ItemAimingConfig, "ItemAimingConfig", ItemConfigBase)
public:
    // Null until the asset gives a value, and null again if the asset says null; code that reads
    // it directly must test it first.
    std::shared_ptr<shared::ComplexValue> Sensitivity;
    // Handed to the fold in GetDepth as a pointer, so an upgrade whose asset leaves it out
    // contributes null, not a zero value.
    std::shared_ptr<shared::ComplexValue> Depth;
    // These numbers apply whenever the asset leaves the member out, so changing one here changes
    // the items that do not set it.
    float InputMod = 0.4f;
    float Speed = 10.0f;
    float MaxXAngle = 0.5f;
    float MaxYAngle = 0.5f;
    float InertialPositionMultiplier = 0.1f;
    float SmoothTime = 0.05f;

    const rt::Type* DefType() const override;
    // A new field must be added to this list too; otherwise it keeps its default whatever the
    // asset says.
    FOX_SETTINGS(ItemAimingConfig, FOX_SETTING(Sensitivity), FOX_SETTING(Depth), FOX_SETTING(InputMod),
                 FOX_SETTING(Speed), FOX_SETTING(MaxXAngle), FOX_SETTING(MaxYAngle),
                 FOX_SETTING(InertialPositionMultiplier), FOX_SETTING(SmoothTime))
};

// Has no DefType override, unlike most records here, so it reports what ItemConfigBase does.
class ItemArsenalPreviewConfig final : public ItemConfigBase {
    FOX_CLASS(ItemArsenalPreviewConfig, "ItemArsenalPreviewConfig", ItemConfigBase)
public:
    // The braces zero all three components; a bare std::array<float, 3> member would start with
    // indeterminate values. The size is fixed at three, unlike the float vectors of the other
    // records.
    Vector3Value CameraPreviewPosition{};
    Vector3Value UpgradeProcessOffset{};

    FOX_SETTINGS(ItemArsenalPreviewConfig, FOX_SETTING(CameraPreviewPosition),
                 FOX_SETTING(UpgradeProcessOffset))
};

// Its DefType is the visual name definition, shared with ItemVisualNameConfig. The two classes
// have the same single field, so only the class tells them apart.
class ItemAudioLibraryNameConfig final : public ItemConfigBase {
    FOX_CLASS(ItemAudioLibraryNameConfig, "ItemAudioLibraryNameConfig", ItemConfigBase)
public:
    std::string Name;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemAudioLibraryNameConfig, FOX_SETTING(Name))
};

class ItemBundleConfig final : public ItemConfigBase {
    FOX_CLASS(ItemBundleConfig, "ItemBundleConfig", ItemConfigBase)
public:
    // Empty by default, so an item whose asset names no bundles yields an empty list and no
    // special case is needed.
    std::vector<std::string> NecessaryBundles;

    FOX_SETTINGS(ItemBundleConfig, FOX_SETTING(NecessaryBundles))
};

// Holds two sets of camera forces of the same shape, one normal and one for aiming, beside curves
// and per-index multipliers.
class ItemCameraRecoilConfig final : public ItemConfigBase {
    FOX_CLASS(ItemCameraRecoilConfig, "ItemCameraRecoilConfig", ItemConfigBase)
public:
    // How hard a shot pushes the camera.
    struct CameraShootOffsetSettings {
        // All four start at 0, so a force block missing from the asset leaves its forces and
        // smoothing at zero.
        float RotateForce = 0.0f;
        float MoveForce = 0.0f;
        float PushSmooth = 0.0f;
        float ReturnSmooth = 0.0f;
        // The nested struct is a plain value with no runtime class of its own, so it uses the
        // table macro; the enclosing record lists it as one field.
        FOX_SETTINGS_TABLE(CameraShootOffsetSettings, FOX_SETTING(RotateForce), FOX_SETTING(MoveForce),
                           FOX_SETTING(PushSmooth), FOX_SETTING(ReturnSmooth))
    };

    // Has no default curves: the vector is empty until the asset fills it, so check its size
    // before indexing.
    std::vector<engine::AnimationCurve> Delta;
    float ReturnSpeed = 50.0f;
    // Four entries of 1, which leave a product unchanged. A list in the asset replaces the whole
    // vector, so its length can differ from four.
    std::vector<float> DeltaMults{1, 1, 1, 1};
    std::vector<float> SpeedMults{1, 1, 1, 1};
    // Read on its own, not derived from the aiming set: giving one in the asset does not fill in
    // the other.
    CameraShootOffsetSettings NormalCameraForce;
    CameraShootOffsetSettings AimCameraForce;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemCameraRecoilConfig, FOX_SETTING(Delta), FOX_SETTING(ReturnSpeed),
                 FOX_SETTING(DeltaMults), FOX_SETTING(SpeedMults), FOX_SETTING(NormalCameraForce),
                 FOX_SETTING(AimCameraForce))
};

class ItemGamePlayConfig final : public ItemConfigBase {
    FOX_CLASS(ItemGamePlayConfig, "ItemGamePlayConfig", ItemConfigBase)
public:
    // The class name of the gameplay data activator.
    std::string GamePlayDataActivator;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemGamePlayConfig, FOX_SETTING(GamePlayDataActivator))
};

// The times and the multiplier are scalars with defaults, while the two lists hold one factor per
// index and start neutral at 1.
class ItemHeatConfig final : public ItemConfigBase {
    FOX_CLASS(ItemHeatConfig, "ItemHeatConfig", ItemConfigBase)
public:
    float HeatingTime = 1.0f;
    float CoolingTime = 1.0f;
    float TriggerMul = 2.0f;
    // The first list goes with a time and the second with a speed: a factor of 2 doubles the
    // heating time, but on a cooling speed it halves the time needed.
    std::vector<float> HeatingTimeMults{1, 1, 1, 1};
    std::vector<float> CoolingSpeedMults{1, 1, 1, 1};

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemHeatConfig, FOX_SETTING(HeatingTime), FOX_SETTING(CoolingTime), FOX_SETTING(TriggerMul),
                 FOX_SETTING(HeatingTimeMults), FOX_SETTING(CoolingSpeedMults))
};

// Has a usable default, so an asset that holds nothing but the class name still gives half a
// second.
class ItemPreReloadDelayConfig final : public ItemConfigBase {
    FOX_CLASS(ItemPreReloadDelayConfig, "ItemPreReloadDelayConfig", ItemConfigBase)
public:
    // Seconds.
    float Delay = 0.5f;

    FOX_SETTINGS(ItemPreReloadDelayConfig, FOX_SETTING(Delay))
};

class ItemPrefabConfig final : public ItemConfigBase {
    FOX_CLASS(ItemPrefabConfig, "ItemPrefabConfig", ItemConfigBase)
public:
    // Empty when the asset gives no path; test for that before loading from it.
    std::string PrefabPath;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemPrefabConfig, FOX_SETTING(PrefabPath))
};

// Pairs limits for rotation and movement with the settings that handle each of them. Apart from
// the flag, the numbers start at 0 and the lists and curves have no content given here, so the
// asset has to supply the tuning.
class ItemRecoilConfig final : public ItemConfigBase {
    FOX_CLASS(ItemRecoilConfig, "ItemRecoilConfig", ItemConfigBase)
public:
    // Off unless the asset turns it on: filling in the recoil numbers alone leaves the flag false.
    bool IsActive = false;
    // This list and the five after it start empty, with no fixed length. Code that indexes them by
    // axis depends on the asset giving enough elements.
    std::vector<float> GunMinRotationRecoil;
    std::vector<float> GunMinHeatedRotationRecoil;
    std::vector<float> GunMaxRotationRecoil;
    std::vector<float> GunMinMoveRecoil;
    std::vector<float> GunMinHeatedMoveRecoil;
    std::vector<float> GunMaxMoveRecoil;
    float GunRecoilApplyTime = 0.0f;
    float GunRotationHandleThreshold = 0.0f;
    float GunRotationHandleBaseSpeed = 0.0f;
    // The rotation curve is separate from MoveHandleDistribution below, so each must be given in
    // the asset.
    engine::AnimationCurve RotationHandleDistribution;
    float GunMoveHandleThreshold = 0.0f;
    float GunMoveHandleBaseSpeed = 0.0f;
    engine::AnimationCurve MoveHandleDistribution;
    float GunAimRotationRecoilMod = 0.0f;
    float GunAimMoveRecoilMod = 0.0f;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemRecoilConfig, FOX_SETTING(IsActive), FOX_SETTING(GunMinRotationRecoil),
                 FOX_SETTING(GunMinHeatedRotationRecoil), FOX_SETTING(GunMaxRotationRecoil),
                 FOX_SETTING(GunMinMoveRecoil), FOX_SETTING(GunMinHeatedMoveRecoil),
                 FOX_SETTING(GunMaxMoveRecoil), FOX_SETTING(GunRecoilApplyTime),
                 FOX_SETTING(GunRotationHandleThreshold), FOX_SETTING(GunRotationHandleBaseSpeed),
                 FOX_SETTING(RotationHandleDistribution), FOX_SETTING(GunMoveHandleThreshold),
                 FOX_SETTING(GunMoveHandleBaseSpeed), FOX_SETTING(MoveHandleDistribution),
                 FOX_SETTING(GunAimRotationRecoilMod), FOX_SETTING(GunAimMoveRecoilMod))
};

// Stores a pose as two float lists; DefType ties it to ItemRestPositionDef, the definition that
// ItemRestDefScriptableObject overrides.
class ItemRestPositionConfig final : public ItemConfigBase {
    FOX_CLASS(ItemRestPositionConfig, "ItemRestPositionConfig", ItemConfigBase)
public:
    // An empty list means the asset gave no position, which differs from a position of three
    // zeros.
    std::vector<float> Position;
    std::vector<float> Rotation;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemRestPositionConfig, FOX_SETTING(Position), FOX_SETTING(Rotation))
};

class ItemSpreadConfig final : public ItemConfigBase {
    FOX_CLASS(ItemSpreadConfig, "ItemSpreadConfig", ItemConfigBase)
public:
    float MinimumSpread = 0.0f;
    // The only spread value that is a ComplexValue, with base, multiplier and addend; it is null
    // when the asset leaves it out, while the plain floats around it are 0.
    std::shared_ptr<shared::ComplexValue> MaxHeatSpread;
    float CrouchSpreadMod = 0.0f;
    float MoveSpreadMod = 0.0f;
    float AimSpreadMod = 0.0f;
    float SpreadHeatOnShot = 0.0f;
    float SpreadCooling = 0.0f;
    // Must be set in the asset as well as the numbers, as with the flag of ItemRecoilConfig.
    bool IsActive = false;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemSpreadConfig, FOX_SETTING(MinimumSpread), FOX_SETTING(MaxHeatSpread),
                 FOX_SETTING(CrouchSpreadMod), FOX_SETTING(MoveSpreadMod), FOX_SETTING(AimSpreadMod),
                 FOX_SETTING(SpreadHeatOnShot), FOX_SETTING(SpreadCooling), FOX_SETTING(IsActive))
};

class ItemVisualNameConfig final : public ItemConfigBase {
    FOX_CLASS(ItemVisualNameConfig, "ItemVisualNameConfig", ItemConfigBase)
public:
    std::string Name;

    const rt::Type* DefType() const override;
    FOX_SETTINGS(ItemVisualNameConfig, FOX_SETTING(Name))
};

}  // namespace fox::matchnet
