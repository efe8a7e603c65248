/*
 * Moves the weapon in the first-person hands by script and tells the unit's animators whether the
 * clip is full. The controllers read the same shared unit data, while the helpers at the top look
 * up the scene views and answer null as long as one is absent. The movement controller reloads its
 * settings when the active item changes and poses the weapon in the animator's IK event; sway,
 * tilt and clip state run in the frame updates. Sway is not written to a view here: it leaves as a
 * signal on the bus.
 */
#include "battle/weapons/motion/WeaponMotionControllers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/common/aim/AimShootBehaviour.h"
#include "battle/common/animation/WeaponRig.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/items/ItemConfigJson.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "runtime/Json.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::weapons {

namespace {

// The cast gives null when the stored view data is of another kind. A missing root object or
// component ends in null too, which callers treat as nothing to move.
battle::UnitRootView* RootViewOf(const matchnet::protocol::WeaponDataGroup& data) {
    if (!data.ViewData) return nullptr;
    auto view = std::dynamic_pointer_cast<UnitViewData>(data.ViewData->_ViewData);
    engine::GameObject* root = view ? view->Root.get() : nullptr;
    return root ? root->GetComponent<battle::UnitRootView>() : nullptr;
}

// A match on the view type alone could pick a view of another person type, so the filter accepts
// only the first-person one.
template <class T>
T* FirstPersonRoot(const matchnet::protocol::WeaponDataGroup& data) {
    battle::UnitRootView* root = RootViewOf(data);
    if (!root) return nullptr;
    return root->FindView<T>(
        [](const T& view) { return view.PersonType() == shared::protocol::PersonType::First; });
}

bool IsCurrentUnit(const matchnet::protocol::WeaponDataGroup& data) {
    return data.CurrentData && data.CurrentData->IsCurrent();
}

engine::Vector3 ToVector(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}

}  // namespace

// The search starts at the first-person view's object, so an IK controller elsewhere under the
// unit root is not picked up.
AnimatorIKController* FirstPersonMotionViews::IkController(const matchnet::protocol::WeaponDataGroup& data) {
    battle::UnitRootView* root = RootViewOf(data);
    auto* first = root ? root->GetView<FirstPersonView>() : nullptr;
    return first ? first->gameObject()->GetComponentInChildren<AnimatorIKController>(true) : nullptr;
}

RecoilRootView* FirstPersonMotionViews::RecoilRoot(const matchnet::protocol::WeaponDataGroup& data) {
    return FirstPersonRoot<RecoilRootView>(data);
}

GunRootView* FirstPersonMotionViews::GunRoot(const matchnet::protocol::WeaponDataGroup& data) {
    return FirstPersonRoot<GunRootView>(data);
}

// This node is looked for below the camera host, not below the first-person view as the IK
// controller is.
CrouchRotationNodeView* FirstPersonMotionViews::CrouchNode(const matchnet::protocol::WeaponDataGroup& data) {
    battle::UnitRootView* root = RootViewOf(data);
    auto* host = root ? root->GetView<CameraHostView>() : nullptr;
    return host ? host->gameObject()->GetComponentInChildren<CrouchRotationNodeView>(true) : nullptr;
}

// ---- weapon movement ----

WeaponMovementController::WeaponMovementController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                   std::shared_ptr<core::ILogger> logger,
                                                   std::shared_ptr<matchnet::ItemConfigsService> itemConfigs)
    : DataGroupController(data, std::move(logger)), _ItemConfigs(std::move(itemConfigs)) {
    if (!Data) return;
    _IsCurrent = IsCurrentUnit(*Data);
    if (Data->ItemEquipmentData) {
        // The weapon already in hand is loaded here; the subscription below serves the later
        // changes.
        ReloadWeaponSettings(Data->ItemEquipmentData->ActiveItem());
        std::weak_ptr<bool> alive = _Alive;
        // The handler holds a bare this and is not removed when the controller dies, so it tests
        // the weak flag before touching any member.
        Data->ItemEquipmentData->OnDataChanged.Add(
            [this, alive](const std::shared_ptr<matchnet::protocol::WeaponConstructData>& active) {
                if (!alive.expired()) ReloadWeaponSettings(active);
            });
    }
    SubscribeIK();
}

// The callbacks test whether the flag has expired, not its value. The member is its one owner, so
// it expires when the members are destroyed.
WeaponMovementController::~WeaponMovementController() {
    *_Alive = false;
}

// Called from the constructor and from both signal handlers, since the arms may appear later than
// this controller. Once a controller is stored, further calls return early; a second subscription
// would advance the blend twice in one pass.
void WeaponMovementController::SubscribeIK() {
    if (_IkController || !Data) return;
    AnimatorIKController* ik = FirstPersonMotionViews::IkController(*Data);
    if (!ik) return;
    _IkController = ik;
    std::weak_ptr<bool> alive = _Alive;
    ik->OnAnimatorUpdateIK.Add([this, alive] {
        if (!alive.expired()) OnAnimatorIK();
    });
}

void WeaponMovementController::OnDriverChange(const UpdateWeaponControllersSignal&) {
    // A driver change can alter who is current, and the flag is cached, so it is read again here.
    // Data must be set.
    _IsCurrent = IsCurrentUnit(*Data);
    SubscribeIK();
}

void WeaponMovementController::OnWeaponsCached(const WeaponViewesIsCachedSignal&) {
    weaponsCached_ = true;
    SubscribeIK();
}

void WeaponMovementController::ReloadWeaponSettings(
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data) {
    // Everything is cleared first, so a weapon without definitions or config does not inherit the
    // values of the one before it. An aim time left at 0 makes the aim pose instant.
    ActiveGunSettings = nullptr;
    _AimConfig = nullptr;
    _AimTime = 0;
    auto wrapped =
        data && data->Weapon ? data->Weapon->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    if (!wrapped || !wrapped->Definitions) return;
    ActiveGunSettings =
        matchnet::protocol::ItemClientExtensions::GetDefinitionsGroup<GunMovementDefGroup>(*wrapped);
    // The aiming config is found by the item's name. Without a name, a service or a config, the
    // pointer stays null and the IK pass works without inertia.
    if (auto name = wrapped->Get<shared::ItemNameDef>(); name && name->Name && _ItemConfigs)
        if (auto configs = _ItemConfigs->GetItemConfigs(*name->Name))
            _AimConfig = configs->GetConfig<matchnet::ItemAimingConfig>();
    // The weapon's upgrades are passed along with the definition, so the time belongs to this
    // built weapon. Data cannot be null here, because the definitions came out of it.
    if (ActiveGunSettings && ActiveGunSettings->AugmentDef)
        _AimTime = matchnet::protocol::DefinitionExtensions::GetAimTime(*ActiveGunSettings->AugmentDef,
                                                                        &data->Upgrades);
}

bool WeaponMovementController::AimShootHolds() const {
    if (!Data || !Data->AnimatorsData) return false;
    engine::Animator* animator =
        AnimatorOf(*Data->AnimatorsData, matchnet::protocol::AnimatorType::FirstPerson);
    auto behaviour = animator ? animator->GetBehaviour<aim::AimShootBehaviour>() : nullptr;
    if (!behaviour || !behaviour->IsBehaviourActive) return false;
    // A negative index means the animator has no such layer. A layer still fading in, say at
    // weight 0.99, does not hold the weapon yet.
    const std::int32_t layer = animator->GetLayerIndex("ShootAim");
    if (layer < 0 || animator->GetLayerWeight(layer) + std::numeric_limits<float>::denorm_min() < 1.0f)
        return false;
    auto machine = Data->StateData ? Data->StateData->DataMachine<ActionStateMachine>() : nullptr;
    return !(machine && machine->IsCurrentState<AimingTransaction>());
}

void WeaponMovementController::OnAnimatorIK() {
    if (!_IsCurrent || !Data) return;
    const float dt = engine::Time::deltaTime();
    // The ratio runs from 0 at rest to 1 at the aim pose. With an aim time of 0.2 s and a frame of
    // 0.02 s each pass moves it by 0.1, so a full blend takes ten passes, and letting go midway
    // returns from the ratio reached.
    const bool aiming = Data->ShootData && Data->ShootData->IsAiming;
    // No aim time: the pose is taken at once.
    _BlendRatio = _AimTime > 0 ? engine::Mathf::Clamp01(_BlendRatio + (aiming ? 1.0f : -1.0f) * dt / _AimTime)
                               : (aiming ? 1.0f : 0.0f);
    // This comes after the blend step, so the ratio keeps following the aim state while the
    // animation holds the weapon, and the script resumes from an up-to-date ratio.
    if (AimShootHolds()) return;
    auto active = Data->ItemEquipmentData ? Data->ItemEquipmentData->ActiveItem() : nullptr;
    if (!active) return;
    const engine::Vector3 aimPosition = ToVector(active->AimPosition);
    const engine::Quaternion aimRotation{active->AimRotation[0], active->AimRotation[1],
                                         active->AimRotation[2], active->AimRotation[3]};
    if (_AimConfig && Data->LookRotationData) {
        const auto& look = *Data->LookRotationData;
        const auto& c = *_AimConfig;
        // Vertical input turns about the x axis and horizontal input about the y axis, each within
        // its own limit. With InputMod 2 and MaxYAngle 5, a YInput of 4 gives 8 and is cut to 5.
        const engine::Quaternion target = engine::Quaternion::Euler(
            engine::Mathf::Clamp(look.YInput * c.InputMod, -c.MaxYAngle, c.MaxYAngle),
            engine::Mathf::Clamp(look.XInput * c.InputMod, -c.MaxXAngle, c.MaxXAngle), 0);
        InertiaRotation = engine::Quaternion::Lerp(InertiaRotation, target, c.Speed * dt);
        const engine::Vector3 pivot = ToVector(active->AimInertiaPivotPosition);
        // Turns the aim position about the pivot instead of the origin: subtract the pivot,
        // rotate, add it back. With no inertia rotation this gives the aim position itself.
        const engine::Vector3 p = InertiaRotation * (aimPosition - pivot) + pivot;
        const engine::Vector3 inertial{p.x * c.InertialPositionMultiplier, p.y, p.z};
        // SmoothDamp continues from the last ResultPosition and keeps its speed in _Velocity, so
        // both must survive from pass to pass.
        ResultPosition = engine::Vector3::SmoothDamp(ResultPosition, inertial, _Velocity, c.SmoothTime);
    } else {
        // Without an aiming config the weapon goes straight to its aim pose, without inertia.
        InertiaRotation = engine::Quaternion::identity;
        ResultPosition = aimPosition;
    }
    // The view's rest pose is the zero offset, so ratio 0 puts it at the origin of its parent and
    // ratio 1 at ResultPosition. The lag shows only as far as the weapon is raised.
    if (RecoilRootView* recoilRoot = FirstPersonMotionViews::RecoilRoot(*Data))
        recoilRoot->transform()->set_localPosition(
            engine::Vector3::Lerp(engine::Vector3{0, 0, 0}, ResultPosition, _BlendRatio));
    if (GunRootView* gunRoot = FirstPersonMotionViews::GunRoot(*Data))
        gunRoot->transform()->set_localRotation(engine::Quaternion::Lerp(
            engine::Quaternion::identity, aimRotation * InertiaRotation, _BlendRatio));
}

// ---- sway ----

WeaponRotationOffsetController::WeaponRotationOffsetController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    const std::shared_ptr<core::SettingsGameService>& settings, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::SignalBus> bus)
    : DataGroupController(data, std::move(logger)), _SignalBus(std::move(bus)) {
    _Settings = settings ? settings->GetSettings<GunSwingSettings>() : nullptr;
    // Default settings stand in when none are loaded, so the methods below can use _Settings
    // without a check.
    if (!_Settings) _Settings = std::make_shared<GunSwingSettings>();
    if (Data) {
        _Signal.Id = Data->IdData;
        _IsCurrent = IsCurrentUnit(*Data);
    }
}

void WeaponRotationOffsetController::OnDriverChange(const UpdateWeaponControllersSignal&) {
    _IsCurrent = IsCurrentUnit(*Data);
}

// Maps the signed gap to the target onto 0..1 with a soft step and mixes the two smoothings by it.
// With the defaults, going from 0 to 0.5 gives d = 7.5, s = 0.94 and a factor of about 0.49; going
// from 0.5 to 0 gives d = -7.5, s = 0.06 and about 0.41.
float WeaponRotationOffsetController::SmoothFactor(float current, float target) const {
    const float sign = target >= 0 ? 1.0f : -1.0f;
    const float d = (target - current) * sign * sigmoidSteepness;
    const float s = (d / (std::fabs(d) + 1.0f) + 1.0f) * 0.5f;
    return _Settings->ReturnSmooth + (_Settings->ShiftSmooth - _Settings->ReturnSmooth) * s;
}

void WeaponRotationOffsetController::UpdateController() {
    if (!_IsCurrent || !Data || !Data->LookRotationData) return;
    const auto& look = *Data->LookRotationData;
    const float max = _Settings->MaxOffset;
    // With the default settings an input of 6 aims at 0.3, while an input of 20 would give 1 and
    // is held at 0.5.
    const float targetX = engine::Mathf::Clamp(look.XInput * _Settings->AngleSpeed, -max, max);
    const float targetY = engine::Mathf::Clamp(look.YInput * _Settings->AngleSpeed, -max, max);
    const float fX = SmoothFactor(CurrentX, targetX);
    const float fY = SmoothFactor(CurrentY, targetY);
    const float dt = engine::Time::deltaTime();
    // The share of the gap closed this frame is capped at 1, so a long frame lands on the target
    // and does not overshoot it.
    CurrentX += (targetX - CurrentX) * std::min(1.0f, fX * dt);
    CurrentY += (targetY - CurrentY) * std::min(1.0f, fY * dt);
    // The signal carries the negated angles, opposite in sign to the look input. Its Id was set
    // once in the constructor.
    _Signal.X = -CurrentX;
    _Signal.Y = -CurrentY;
    if (_SignalBus) _SignalBus->FireSignal(_Signal);
}

// ---- crouch tilt ----

CrouchRotationController::CrouchRotationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                   std::shared_ptr<core::ILogger> logger,
                                                   std::shared_ptr<MovementSettings> settings)
    : DataGroupController(data, std::move(logger)), _Settings(std::move(settings)) {
    if (!_Settings) _Settings = std::make_shared<MovementSettings>();
}

void CrouchRotationController::LateUpdateController() {
    if (!Data) return;
    const bool crouching = Data->MoveData && Data->MoveData->IsCrouching;
    const float time = _Settings->CrouchWeaponRotationTime;
    const float dt = engine::Time::deltaTime();
    // The ratio climbs while crouching and falls while standing. With a time of 0.25 s, 0.125 s of
    // crouching gives 0.5, which is half the configured angle.
    ratio_ = time > 0 ? engine::Mathf::Clamp01(ratio_ + (crouching ? 1.0f : -1.0f) * dt / time)
                      : (crouching ? 1.0f : 0.0f);
    // Set after the step above so that aiming overrides it: the tilt drops out at once, and it
    // grows again from 0 if the unit still crouches when aiming ends.
    if (Data->ShootData && Data->ShootData->IsAiming) ratio_ = 0;
    // Only units seen in first person have the node; it is looked for until it is there.
    if (!_Node) _Node = FirstPersonMotionViews::CrouchNode(*Data);
    if (_Node)
        _Node->transform()->set_localRotation(
            engine::Quaternion::Euler(0, 0, ratio_ * _Settings->CrouchWeaponZAngle));
}

// ---- clip indicator ----

WeaponAnimatorUpdateController::WeaponAnimatorUpdateController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)) {}

void WeaponAnimatorUpdateController::UpdateController() {
    // Asks for the current unit on each update instead of caching it, so this controller needs no
    // driver-change handler.
    if (!Data || !IsCurrentUnit(*Data) || !Data->AnimatorsData) return;
    static const std::int32_t kClipIsFull = engine::Animator::StringToHash("ClipIsFull");
    auto gun = ActiveWeapon::ActiveGunRecord(*Data);
    // No gun, or a gun without ammunition data, counts as not full.
    const bool full = gun && gun->GamePlayData && gun->GamePlayData->Ammunition &&
                      gun->GamePlayData->Ammunition->IsClipFull();
    // Animators without the parameter are passed over, as not all of them need to define it.
    for (const auto& entry : Data->AnimatorsData->Animators)
        if (engine::Animator* animator = AnimatorOf(entry); animator && animator->HasParameter(kClipIsFull))
            animator->SetBool(kClipIsFull, full);
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::GunSwingSettings)
FOX_TYPE(fox::battle::weapons::WeaponMovementController)
FOX_TYPE(fox::battle::weapons::WeaponRotationOffsetController)
FOX_TYPE(fox::battle::weapons::CrouchRotationController)
FOX_TYPE(fox::battle::weapons::WeaponAnimatorUpdateController)

FOX_TYPE(fox::battle::weapons::GunMovementDefGroup)
