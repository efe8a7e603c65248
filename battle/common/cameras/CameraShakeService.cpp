/*
 * Moves the local player's shake node by adding two effects: a spring kick from shots and the
 * noise of CameraShake. Load subscribes to unit, shot and weapon-draw signals and to the frame
 * event. OnUnitCreated picks the local player's data and node, LoadRecoilConfig finds the held
 * weapon's forces, and OnShot turns them into target offsets. Tick eases the node towards those
 * targets while the targets ease back to rest, and lays the noise on top. Without a shake node,
 * neither shots nor frames move anything.
 */
#include "battle/common/cameras/CameraShakeService.h"

#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/interactables/SceneObjectLookup.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::cameras {

void CameraShakeService::Load() {
    if (!_SettingsGameService) _SettingsGameService = FromBattle<core::SettingsGameService>();
    _CameraShakeSettings = _SettingsGameService ? _SettingsGameService->GetSettings<CameraShakeSettings>()
                                                : std::make_shared<CameraShakeSettings>();
    using UnitCreated = matchnet::DataCreatedSignal<shared::protocol::UnitData>;
    _SignalBus->Subscribe<UnitCreated>(
        [this](const std::shared_ptr<UnitCreated>& s) {
            if (s && s->Data) OnUnitCreated(s->Data);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::ShootNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ShootNetworkSignal>& s) {
            if (s) OnShot(s->sourceId);
        },
        this);
    _SignalBus->Subscribe<weapons::DrawWeaponSignal>(
        [this](const weapons::DrawWeaponSignal& s) {
            if (IsLocal(s.Data)) LoadRecoilConfig();
        },
        this);
    _CameraShaker = std::make_shared<CameraShake>(_CameraShakeSettings);
    if (_EventProvider)
        _tick = _EventProvider->OnUpdate().Subscribe([this] { Tick(engine::Time::deltaTime()); });
}

void CameraShakeService::Unload() {
    // Frames stop first; then the weapon handler is removed, because it captures this and must not
    // be called after the unload.
    _tick.Reset();
    if (_DataGroup && _DataGroup->ItemEquipmentData && weaponChanged_)
        _DataGroup->ItemEquipmentData->OnDataChanged.Remove(weaponChanged_);
    weaponChanged_ = {};
}

// False until OnUnitCreated has stored a data group. A true result proves that _DataGroup is set,
// which OnShot relies on.
bool CameraShakeService::IsLocal(const std::shared_ptr<shared::protocol::IdIntData>& id) const {
    return id && _DataGroup && _DataGroup->IdData && _DataGroup->IdData->Id == id->Id;
}

void CameraShakeService::ShakeCamera(const engine::Vector3& force, float time, float abberationValue,
                                     bool /*isRandom*/) {
    if (_CameraShaker) _CameraShaker->ShakeOnce(force.x, time);
    _SignalBus->FireSignal(PostProccessCameraSignal{abberationValue});
}

void CameraShakeService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<ShakeDataGroup>(*unit);
    // A unit whose data is not current ends here, leaving the stored group, node and handler
    // untouched.
    if (!group || !group->CurrentData || !group->CurrentData->IsCurrent()) return;
    // The handler hangs on the old group's equipment data, so it must be removed before _DataGroup
    // is replaced.
    if (_DataGroup && _DataGroup->ItemEquipmentData && weaponChanged_)
        _DataGroup->ItemEquipmentData->OnDataChanged.Remove(weaponChanged_);
    weaponChanged_ = {};
    _ItemCameraRecoilConfig = nullptr;
    _DataGroup = group;
    UnitRootView* root = RootViewOf(group->ViewData.get());
    _ShakeView =
        engine::Ref<ShakeView>(root ? root->gameObject()->GetComponentInChildren<ShakeView>(true) : nullptr);
}

void CameraShakeService::LoadRecoilConfig() {
    // Cleared first, so a gap anywhere in the lookup leaves no config, and the next shot tries
    // again.
    _ItemCameraRecoilConfig = nullptr;
    if (!_DataGroup || !_DataGroup->ItemEquipmentData || !_ItemConfigsService) return;
    const auto& active = _DataGroup->ItemEquipmentData->ActiveItem();
    auto wrapped = active && active->Weapon
                       ? active->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                       : nullptr;
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    if (!name || !name->Name) return;
    if (auto configs = _ItemConfigsService->GetItemConfigs(*name->Name))
        _ItemCameraRecoilConfig = configs->GetConfig<matchnet::ItemCameraRecoilConfig>();
}

float CameraShakeService::RandomSign() {
    return _Random.value() > 0.5f ? 1.0f : -1.0f;
}

void CameraShakeService::OnShot(const std::shared_ptr<shared::protocol::IdIntData>& source) {
    if (!IsLocal(source)) return;
    // Covers a shot that comes before a draw signal has loaded the config. The weaponChanged_ test
    // keeps later misses from adding a second handler.
    if (!_ItemCameraRecoilConfig) {
        LoadRecoilConfig();
        if (_DataGroup->ItemEquipmentData && !weaponChanged_)
            weaponChanged_ = _DataGroup->ItemEquipmentData->OnDataChanged.Add(
                [this](const std::shared_ptr<matchnet::protocol::WeaponConstructData>&) {
                    LoadRecoilConfig();
                });
    }
    if (!_ItemCameraRecoilConfig) return;
    const bool aiming = _DataGroup->ShootData && _DataGroup->ShootData->IsAiming;
    // Kept in a member of its own, so Tick can go on springing back after the config is cleared.
    // Both kicks read it, so it must be set before them.
    _CameraShootOffsetSettings =
        aiming ? _ItemCameraRecoilConfig->AimCameraForce : _ItemCameraRecoilConfig->NormalCameraForce;
    KickRotation();
    KickPosition();
}

void CameraShakeService::KickRotation() {
    ShakeView* node = _ShakeView.get();
    if (!node) return;
    const float force = _CameraShootOffsetSettings->RotateForce;
    // For a force of 2 the roll is 0.4 to 2 degrees, to either side.
    const float size = _Random.Range(0.2f * force, force);
    const float roll = size * RandomSign();
    // Starts from the node's present rotation, so shots in quick succession add up.
    _TargetRotation =
        node->transform()->localRotation() * engine::Quaternion::AngleAxis(roll, engine::Vector3::forward);
}

void CameraShakeService::KickPosition() {
    ShakeView* node = _ShakeView.get();
    if (!node) return;
    const float m = _CameraShootOffsetSettings->MoveForce / 1000.0f;
    // Each draw has its own statement, which fixes the order taken from the random stream. A
    // MoveForce of 50 gives m = 0.05, so x is 0.01 to 0.05 either way, while y has no sign flip
    // and stays positive.
    float x = _Random.Range(0.2f * m, m);
    x *= RandomSign();
    const float y = _Random.Range(0.2f * m, m);
    _TargetMove = node->transform()->localPosition() + engine::Vector3(x, y, 0.0f);
}

void CameraShakeService::Tick(float dt) {
    ShakeView* node = _ShakeView.get();
    if (!node || !_CameraShaker) return;
    engine::Transform* t = node->transform();
    if (_CameraShootOffsetSettings) {
        const auto& s = *_CameraShootOffsetSettings;
        // Push and return run together: with dt 0.02 and PushSmooth 10 the node goes 0.2 of the
        // way to the target, and the target then shrinks towards identity at its own rate.
        _TargetLocalRotation =
            engine::Quaternion::Slerp(t->localRotation(), _TargetRotation, dt * s.PushSmooth);
        _TargetRotation =
            engine::Quaternion::Slerp(_TargetRotation, engine::Quaternion::identity, dt * s.ReturnSmooth);
        _TargetLocalMovePosition = engine::Vector3::Slerp(t->localPosition(), _TargetMove, dt * s.PushSmooth);
        _TargetMove = engine::Vector3::Slerp(_TargetMove, engine::Vector3::zero, dt * s.ReturnSmooth);
    }
    // Must come before the offsets are read, or they would be one frame old.
    _CameraShaker->Tick(dt);
    // Overwrites the node's local position. Once a shot has set the forces, the next Tick eases
    // from this sum, noise included.
    t->set_localPosition(_CameraShaker->PositionOffset() + _TargetLocalMovePosition);
    t->set_localRotation(_CameraShaker->RotationOffset() * _TargetLocalRotation);
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::CameraShakeService)
