#pragma once

#include <memory>
#include <optional>

#include "battle/common/cameras/CameraShake.h"
#include "battle/common/cameras/CameraViews.h"
#include "battle/common/units/data/ShakeDataGroup.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemConfigsService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::cameras {

// The local player's shake node: a small roll and push that springs back on each of the player's
// shots (the weapon's camera recoil forces), plus the noise shake of blasts and hits.
class CameraShakeService final : public core::GameContextService {
    FOX_CLASS(CameraShakeService, "Gameplay.Features.Camera.CameraShakeService", core::GameContextService)
    FOX_DEPENDENCIES(CameraShakeService, FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_ItemConfigsService),
                     FOX_DEPENDENCY(_SettingsGameService))

public:
    using ForceSettings = matchnet::ItemCameraRecoilConfig::CameraShootOffsetSettings;

    CameraShakeService() = default;
    void Load() override;
    void Unload() override;

    // Shakes once with `force.x` as intensity over `time`, then flashes the screen by `abberationValue`.
    void ShakeCamera(const engine::Vector3& force, float time, float abberationValue, bool isRandom);
    // The per-frame work (the update provider calls it).
    void Tick(float deltaTime);

    const CameraShake* CameraShaker() const { return _CameraShaker.get(); }
    ShakeView* Node() const { return _ShakeView.get(); }
    const std::shared_ptr<matchnet::ItemCameraRecoilConfig>& RecoilConfig() const {
        return _ItemCameraRecoilConfig;
    }
    const engine::Vector3& TargetMove() const { return _TargetMove; }
    const engine::Quaternion& TargetRotation() const { return _TargetRotation; }
    // The kick's draws come from this stream.
    engine::Random::Generator& Random() { return _Random; }

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnShot(const std::shared_ptr<shared::protocol::IdIntData>& source);
    void LoadRecoilConfig();
    void KickRotation();
    void KickPosition();
    bool IsLocal(const std::shared_ptr<shared::protocol::IdIntData>& id) const;
    float RandomSign();

    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigsService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    engine::Ref<ShakeView> _ShakeView;
    std::shared_ptr<matchnet::ItemCameraRecoilConfig> _ItemCameraRecoilConfig;
    std::optional<ForceSettings> _CameraShootOffsetSettings;
    std::shared_ptr<ShakeDataGroup> _DataGroup;
    engine::Vector3 _TargetMove;
    engine::Vector3 _TargetLocalMovePosition;
    engine::Quaternion _TargetRotation = engine::Quaternion::identity;
    engine::Quaternion _TargetLocalRotation = engine::Quaternion::identity;
    std::shared_ptr<CameraShake> _CameraShaker;
    std::shared_ptr<CameraShakeSettings> _CameraShakeSettings;
    engine::Random::Generator _Random;
    bool watchingWeapon_ = false;
    rt::Subscription weaponChanged_{};
    rt::ScopedSubscription _tick;
};

}  // namespace fox::battle::cameras
