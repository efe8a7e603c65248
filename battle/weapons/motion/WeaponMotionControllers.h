#pragma once

#include <memory>
#include <string>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/TuningFields.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"

namespace fox::battle {
class AnimatorIKController;
}

// The per-unit controllers that make the weapon in the first-person hands feel held: the blend to the
// sight with inertia, the sway, the crouch tilt and the clip indicator of the animators.
namespace fox::battle::weapons {

class RecoilRootView;
class GunRootView;
class CrouchRotationNodeView;

// A weapon's definitions that move it in the hands.
class GunMovementDefGroup : public rt::Object, public shared::protocol::IDefGroup {
    FOX_CLASS(GunMovementDefGroup, "GamePlay.Weapons.GunMovementDefGroup", rt::Object,
              shared::protocol::IDefGroup)
public:
    std::shared_ptr<shared::ItemRestPositionDef> RestPositionDef;
    std::shared_ptr<shared::ItemRecoilDef> RecoilDef;
    std::shared_ptr<shared::ItemAimingDef> AimingDef;
    std::shared_ptr<shared::ItemAugmentDef> AugmentDef;
    FOX_DATA_GROUP(GunMovementDefGroup, FOX_GROUP_FIELD(RestPositionDef, CanBeNull),
                   FOX_GROUP_FIELD(RecoilDef, CanBeNull), FOX_GROUP_FIELD(AimingDef, CanBeNull),
                   FOX_GROUP_FIELD(AugmentDef, CanBeNull))
};

// The sway of the weapon ("Config/GunSwingSettings").
class GunSwingSettings final : public core::Settings {
    FOX_CLASS(GunSwingSettings, "Settings.GamePlay.Movement.GunSwingSettings", core::Settings)
public:
    float ShiftSmooth = 0.5f;
    float ReturnSmooth = 0.4f;
    float AngleSpeed = 0.05f;
    float MaxOffset = 0.5f;
    FOX_TUNING_ASSET(GunSwingSettings, FOX_TUNING_FIELD(ShiftSmooth), FOX_TUNING_FIELD(ReturnSmooth),
                     FOX_TUNING_FIELD(AngleSpeed), FOX_TUNING_FIELD(MaxOffset))
};

// The unit's first-person views the motion controllers move, found once the scene object has them.
struct FirstPersonMotionViews {
    static AnimatorIKController* IkController(const matchnet::protocol::WeaponDataGroup& data);
    static RecoilRootView* RecoilRoot(const matchnet::protocol::WeaponDataGroup& data);
    static GunRootView* GunRoot(const matchnet::protocol::WeaponDataGroup& data);
    static CrouchRotationNodeView* CrouchNode(const matchnet::protocol::WeaponDataGroup& data);
};

// Blends the first-person weapon from its rest pose to its aim pose while aiming and lets it lag
// behind the camera's turns; runs on the IK pass of the first-person arms, for the local player.
class WeaponMovementController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(WeaponMovementController, "GamePlay.Weapons.WeaponMovementController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    WeaponMovementController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                             std::shared_ptr<core::ILogger> logger,
                             std::shared_ptr<matchnet::ItemConfigsService> itemConfigs = nullptr);
    ~WeaponMovementController() override;

    void OnDriverChange(const UpdateWeaponControllersSignal&);
    void OnWeaponsCached(const WeaponViewesIsCachedSignal&);
    // One IK pass.
    void OnAnimatorIK();
    // The active weapon's movement definitions, aiming config and aim time.
    void ReloadWeaponSettings(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data);

    engine::Vector3 ResultPosition{};
    engine::Quaternion InertiaRotation = engine::Quaternion::identity;
    std::shared_ptr<GunMovementDefGroup> ActiveGunSettings;
    std::shared_ptr<matchnet::ItemAimingConfig> _AimConfig;
    float _AimTime = 0;
    float BlendRatio() const { return _BlendRatio; }
    bool WeaponsCached() const { return weaponsCached_; }

    // Whether the first-person animator's aim-shoot animation holds the weapon this pass: its
    // behaviour plays, the "ShootAim" layer is fully on, and the unit is not between aim poses.
    bool AimShootHolds() const;

private:
    void SubscribeIK();

    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigs;
    engine::Vector3 _Velocity{};
    float _BlendRatio = 0;
    bool _IsCurrent = false;
    bool weaponsCached_ = false;
    engine::Ref<AnimatorIKController> _IkController;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// The smoothed sway angle from the look input, passed to the animator (local player only).
class WeaponRotationOffsetController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(WeaponRotationOffsetController, "GamePlay.Weapons.WeaponRotationOffsetController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    static constexpr float sigmoidSteepness = 15.0f;

    WeaponRotationOffsetController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                   const std::shared_ptr<core::SettingsGameService>& settings,
                                   std::shared_ptr<core::ILogger> logger,
                                   std::shared_ptr<core::SignalBus> bus);

    void UpdateController() override;
    void OnDriverChange(const UpdateWeaponControllersSignal&);
    // The smoothing factor toward `target`: near the shift smoothing away from the centre, near the
    // return smoothing back to it.
    float SmoothFactor(float current, float target) const;

    float CurrentX = 0;
    float CurrentY = 0;

private:
    std::shared_ptr<GunSwingSettings> _Settings;
    std::shared_ptr<core::SignalBus> _SignalBus;
    // One per unit, reused every frame.
    WeaponInertiaAnimatorSignal _Signal;
    bool _IsCurrent = false;
};

// Tilts the first-person weapon while crouching, every unit, on the late frame.
class CrouchRotationController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(CrouchRotationController, "GamePlay.Weapons.CrouchRotationController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    CrouchRotationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                             std::shared_ptr<core::ILogger> logger,
                             std::shared_ptr<MovementSettings> settings);

    void LateUpdateController() override;
    float Ratio() const { return ratio_; }

private:
    std::shared_ptr<MovementSettings> _Settings;
    engine::Ref<CrouchRotationNodeView> _Node;
    float ratio_ = 0;
};

// Tells every animator of the local player's unit whether the clip is full ("ClipIsFull").
class WeaponAnimatorUpdateController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(WeaponAnimatorUpdateController, "GamePlay.Weapons.WeaponAnimatorUpdateController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    WeaponAnimatorUpdateController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                   std::shared_ptr<core::ILogger> logger);
    void UpdateController() override;
};

}  // namespace fox::battle::weapons
