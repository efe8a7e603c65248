#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/cameras/CameraRigs.h"
#include "battle/cameras/SceneCameraController.h"
#include "battle/common/cameras/CameraSettingsRecords.h"
#include "battle/common/cameras/CameraViews.h"
#include "battle/common/cameras/IPostProcessUpdater.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "core/contexts/GameContextService.h"
#include "core/data/IDataProvider.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {
struct DeathLocalSignal;
struct ResurrectSignal;
}  // namespace fox::battle
namespace fox::battle::weapons {
struct ChangeFovSignal;
}

namespace fox::battle::cameras {

// The battle's cameras: switches the scene rig on for the local player's unit, points its shots at
// that unit, runs the death camera and the return to first person, blends the fields of view, hides
// the hands for the scope and drives the screen effects. It provides the active rig.
class CameraContextService final : public core::GameContextService, public core::IDataProvider<CameraData> {
    FOX_CLASS(CameraContextService, "GamePlay.Cameras.CameraContextService", core::GameContextService,
              core::IDataProvider<CameraData>)
    FOX_DEPENDENCIES(CameraContextService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_SettingsGame))

public:
    // The rigs a battle scene without its own gets (the scene rig, its second rig, the third-person rig).
    static constexpr const char* CameraRigsPath = "Prefabs/Cameras/BattleCameraRigs";
    static constexpr const char* PlayerHandsLayer = "Interaction/PlayerHands";

    CameraContextService() = default;
    void Load() override;
    void Unload() override;

    // The rig switched on last; else the scene rig; else the third-person rig.
    std::shared_ptr<CameraData> Data() const override;
    CameraData* GetCurrentCamera() const;

    // Where the death camera's nest goes for a killer-to-victim direction `direction` and the nest's
    // local position `nest`.
    engine::Vector3 DeathCameraOffset(const engine::Vector3& direction, const engine::Vector3& nest) const;
    engine::Vector3 ClampToDeathAngle(const engine::Vector3& horizontal) const;

    SceneCameraController* Controller() const { return _SceneCameraController.get(); }
    IPostProcessUpdater* PostProcessController() const { return _PostProcessController.get(); }
    bool GameFinished() const { return _GameFinished; }

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnDriverChanged(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void SetLocalUnit(const std::shared_ptr<matchnet::protocol::CameraDataGroup>& group);
    void ActivateCamera(CameraData* rig, bool enable);
    void OnFovChange(const weapons::ChangeFovSignal& signal);
    void OnActivateSecondCamera(bool active);
    void OnHitFlash(float value);
    void OnLocalDeath(const DeathLocalSignal& signal);
    void OnResurrect(const ResurrectSignal& signal);
    void OnRespawnUnlocked();
    void OnStartDesaturation(float seconds);
    void OnLoadingFinished();
    void FixedTick();
    void SetRespawnCamera(bool on);
    void ForcedDesaturationTween(float from, float seconds, engine::Ease ease);
    bool IsLocal(const std::shared_ptr<shared::protocol::IdIntData>& id) const;
    void TakeSceneRigs();
    void Track(const std::shared_ptr<engine::Tween>& tween);

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    engine::Ref<SceneCameraMonoData> _SceneCameraMonoData;
    engine::Ref<TpsCameraMonoData> _TpsCameraMonoData;
    engine::Ref<SceneCameraTarget> _SceneCameraTarget;
    engine::Ref<SpawnGroupSceneObject> _SpawnGroupSceneObject;
    std::shared_ptr<SceneCameraController> _SceneCameraController;
    std::shared_ptr<SceneCameraSettings> _SceneCameraSettings;
    std::shared_ptr<matchnet::protocol::CameraDataGroup> _CurrentDataGroup;
    engine::Ref<CameraData> _CurrentCamera;
    std::shared_ptr<IPostProcessUpdater> _PostProcessController;
    std::map<std::int32_t, engine::Ref<UnitRootView>> _UnitViews;
    engine::Ref<UnitRootView> _UserView;
    std::shared_ptr<engine::Tween> _EnemyFollowTween;
    std::vector<std::shared_ptr<engine::Tween>> fovTweens_;
    std::vector<std::shared_ptr<engine::Tween>> _Tweens;
    bool _GameFinished = false;
    bool _DesaturationCanBestarted = false;
    std::optional<float> _DesaturationStarted;
    float _DesaturationDuration = 0.0f;
    engine::Ref<engine::GameObject> ownRigs_;
    rt::ScopedSubscription fixedTick_;
};

}  // namespace fox::battle::cameras
