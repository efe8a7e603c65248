/*
 * Drives the local player's cameras through spawn, death and respawn, together with their field of
 * view and screen effects. Load subscribes to the battle signals, finds the camera rigs and builds
 * the scene camera controller; the handlers then steer that controller with targets and triggers.
 * The creation of the local unit supplies the data group, root view and post-process controller
 * that the later handlers rely on, and these do little or nothing before it. Root views of the
 * other units are kept as well, so that the death camera can find the killer. Running tweens are
 * stored so that Unload can end them.
 */
#include "battle/cameras/CameraContextService.h"

#include <cmath>
#include <utility>

#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/interactables/SceneObjectLookup.h"
#include "battle/common/screen-effects/PostProcessUpdater.h"
#include "battle/common/settings/PostProcessSettings.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/CameraSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/PrepareMatchSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/WeaponViews.h"
#include "core/di/EngineObjectPtr.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/scenes/LoadingFinishedSignal.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "ui/post-process/FGGamePostProcessController.h"

namespace fox::battle::cameras {
namespace {

// Null passes through: no root, no game object or no such component gives null, which
// TransformOfView turns into a null transform.
template <class T>
T* UnderRoot(UnitRootView* root) {
    return root && root->gameObject() ? root->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

engine::Transform* TransformOfView(engine::Component* component) {
    return component ? component->transform() : nullptr;
}

}  // namespace

// The order of the second half matters: the settings and rigs must be in place before the scene
// camera controller is built from them, and its level camera target comes from the scene objects
// that TakeSceneRigs found.
void CameraContextService::Load() {
    using UnitCreated = matchnet::DataCreatedSignal<shared::protocol::UnitData>;
    _SignalBus->Subscribe<UnitCreated>(
        [this](const std::shared_ptr<UnitCreated>& s) {
            if (s && s->Data) OnUnitCreated(s->Data);
        },
        this);
    _SignalBus->Subscribe<weapons::ChangeFovSignal>(
        [this](const weapons::ChangeFovSignal& s) { OnFovChange(s); }, this);
    _SignalBus->Subscribe<DeathLocalSignal>([this](const DeathLocalSignal& s) { OnLocalDeath(s); }, this);
    _SignalBus->Subscribe<ResurrectSignal>([this](const ResurrectSignal& s) { OnResurrect(s); }, this);
    _SignalBus->Subscribe<PostProccessCameraSignal>(
        [this](const PostProccessCameraSignal& s) { OnHitFlash(s.AbberationValue); }, this);
    _SignalBus->Subscribe<ActivateSecondCameraSignal>(
        [this](const ActivateSecondCameraSignal& s) { OnActivateSecondCamera(s.IsActive); }, this);
    _SignalBus->Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) { OnDriverChanged(s.Data); }, this);
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            // From here on OnResurrect ignores its signal, so the view no longer returns to first
            // person after the end of the game.
            _GameFinished = true;
            if (_PostProcessController) _PostProcessController->CutAllEffects();
        },
        this);
    _SignalBus->Subscribe<RespawnIsUnlockedSignal>(
        [this](const RespawnIsUnlockedSignal&) { OnRespawnUnlocked(); }, this);
    _SignalBus->Subscribe<StartDesaturationSignal>(
        [this](const StartDesaturationSignal& s) { OnStartDesaturation(s.CurrentTime); }, this);
    _SignalBus->Subscribe<SetDesaturationSignal>(
        [this](const SetDesaturationSignal& s) {
            if (_PostProcessController) _PostProcessController->SetDesaturation(s.Value, true);
        },
        this);
    _SignalBus->Subscribe<core::LoadingFinishedSignal>(
        [this](const core::LoadingFinishedSignal&) { OnLoadingFinished(); }, this);

    if (_EventProvider) fixedTick_ = _EventProvider->OnFixedUpdate().Subscribe([this] { FixedTick(); });
    // A settings service that is already set is kept. Without any service, default settings are
    // created, since the death camera reads them without a null test.
    if (!_SettingsGame) _SettingsGame = FromBattle<core::SettingsGameService>();
    _SceneCameraSettings = _SettingsGame ? _SettingsGame->GetSettings<SceneCameraSettings>()
                                         : std::make_shared<SceneCameraSettings>();

    TakeSceneRigs();
    _SceneCameraController =
        std::make_shared<SceneCameraController>(_SceneCameraMonoData, _SceneCameraSettings);
    _SceneCameraController->SetCameraTarget<LevelCameraView>(TransformOfView(_SceneCameraTarget.get()));
    _SceneCameraController->SetSceneCameraPositions();
    // The respawn cameras start switched off; SetRespawnCamera turns on the one of the local team
    // when it is needed.
    if (_SpawnGroupSceneObject)
        for (const auto& camera : _SpawnGroupSceneObject->PlayerRespawnCameras)
            if (camera) camera->gameObject()->SetActive(false);
}

// Collects the rigs, the level camera target and the spawn group from the battle. Each may be
// absent, which leaves its reference empty. One rig found in the scene is enough to keep the
// content rigs from being loaded.
void CameraContextService::TakeSceneRigs() {
    if (auto rig = FromBattle<SceneCameraMonoData>())
        _SceneCameraMonoData = engine::Ref<SceneCameraMonoData>(rig.get());
    if (auto rig = FromBattle<TpsCameraMonoData>())
        _TpsCameraMonoData = engine::Ref<TpsCameraMonoData>(rig.get());
    if (auto target = FromBattle<SceneCameraTarget>())
        _SceneCameraTarget = engine::Ref<SceneCameraTarget>(target.get());
    if (auto spawns = FromBattle<SpawnGroupSceneObject>())
        _SpawnGroupSceneObject = engine::Ref<SpawnGroupSceneObject>(spawns.get());
    // A battle scene without its own rigs gets the content's.
    if (_SceneCameraMonoData || _TpsCameraMonoData || !_ResourceLoaderService) return;
    auto* rigs = dynamic_cast<engine::GameObject*>(_ResourceLoaderService->LoadResourceOnScene(
        rt::TypeOf<engine::GameObject>(), CameraRigsPath, nullptr, false));
    if (!rigs) return;
    // Remembered apart from the rig references, so that Unload destroys only rigs this service
    // loaded and leaves those of the scene alone.
    ownRigs_ = engine::Ref<engine::GameObject>(rigs);
    _SceneCameraMonoData =
        engine::Ref<SceneCameraMonoData>(rigs->GetComponentInChildren<SceneCameraMonoData>(true));
    _TpsCameraMonoData =
        engine::Ref<TpsCameraMonoData>(rigs->GetComponentInChildren<TpsCameraMonoData>(true));
}

// The desaturation tweens capture this service, so they must not run on after it. The tweens are
// killed before the loaded rigs, whose cameras the field of view tweens may be driving, are
// destroyed.
void CameraContextService::Unload() {
    fixedTick_.Reset();
    for (auto& tween : fovTweens_)
        if (tween) tween->Kill();
    for (auto& tween : _Tweens)
        if (tween) tween->Kill();
    fovTweens_.clear();
    _Tweens.clear();
    if (_EnemyFollowTween) _EnemyFollowTween->Kill();
    if (auto* rigs = ownRigs_.get()) engine::Object::Destroy(rigs);
}

std::shared_ptr<CameraData> CameraContextService::Data() const {
    return core::ShareEngineObject(GetCurrentCamera());
}

// Until a rig has been activated, the scene rig stands in, then the third-person rig. The result
// is null only when none of the three exists.
CameraData* CameraContextService::GetCurrentCamera() const {
    if (CameraData* current = _CurrentCamera.get()) return current;
    if (SceneCameraMonoData* scene = _SceneCameraMonoData.get()) return scene;
    return _TpsCameraMonoData.get();
}

// False as long as no local unit is known, so a death or resurrection signal that arrives before
// it is ignored.
bool CameraContextService::IsLocal(const std::shared_ptr<shared::protocol::IdIntData>& id) const {
    return id && _CurrentDataGroup && _CurrentDataGroup->IdData && _CurrentDataGroup->IdData->Id == id->Id;
}

// Finished tweens are dropped before the new one is added, which keeps the list from growing over
// a long battle. Field of view tweens have a list of their own because OnFovChange must end just
// those.
void CameraContextService::Track(const std::shared_ptr<engine::Tween>& tween) {
    std::erase_if(_Tweens, [](const auto& t) { return !t || !t->IsActive(); });
    _Tweens.push_back(tween);
}

// Effects and camera logic stand still until there is both a local unit and a camera.
void CameraContextService::FixedTick() {
    if (!_CurrentDataGroup || !GetCurrentCamera()) return;
    if (_PostProcessController) _PostProcessController->Tick();
    if (_SceneCameraController) _SceneCameraController->Tick();
}

// Runs for every unit created. Each root view is recorded, and only the current unit goes on to
// set up the cameras and the screen effects.
void CameraContextService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::CameraDataGroup>(*unit);
    if (!group) return;
    UnitRootView* root = RootViewOf(group->ViewData.get());
    // The first view recorded for an id is kept. It has to be stored before the test for the
    // current unit, or OnLocalDeath would find no killers.
    if (group->IdData && !_UnitViews.contains(group->IdData->Id))
        _UnitViews.emplace(group->IdData->Id, engine::Ref<UnitRootView>(root));
    if (!group->CurrentData || !group->CurrentData->IsCurrent()) return;
    SetLocalUnit(group);
    _UserView = engine::Ref<UnitRootView>(root);
    // The scripted camera is the one used on death: it follows the nest, which OnLocalDeath moves,
    // and looks at the chest.
    if (_SceneCameraController) {
        _SceneCameraController->SetCameraFollow<ScriptedCameraView>(
            TransformOfView(UnderRoot<TPSCameraNestCustomView>(root)));
        _SceneCameraController->SetCameraLook<ScriptedCameraView>(
            TransformOfView(UnderRoot<aim::ChestCameraTargetView>(root)));
    }
    std::vector<engine::Ref<engine::Behaviour>> controllers;
    SceneCameraMonoData* scene = _SceneCameraMonoData.get();
    if (scene && scene->SecondCameraData) controllers = scene->SecondCameraData->PostProcessControllers();
    // A registered factory replaces the default effects completely, so the code below it runs only
    // when there is none.
    if (const auto& factory = PostProcessUpdaters::GetFactory()) {
        _PostProcessController = factory(controllers, group);
        return;
    }
    // The battle's own screen effects over the rig's colour-correction controllers.
    PostProcessUpdater::Controllers correction;
    // Controllers of other types are left out, because the default updater takes only this kind.
    for (const auto& controller : controllers)
        if (auto* c = dynamic_cast<ui::FGGamePostProcessController*>(controller.get()))
            correction.emplace_back(c);
    _PostProcessController = std::make_shared<PostProcessUpdater>(
        std::move(correction), std::make_shared<PostProcessSettings>(), group);
}

// Makes the changed unit the local one again if it is current, and then points the first-person
// camera at its followed transform. OnUnitCreated does not set that target. For any other unit
// SetLocalUnit returns at once and the next test ends the handler.
void CameraContextService::OnDriverChanged(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::CameraDataGroup>(*unit);
    if (!group) return;
    SetLocalUnit(group);
    if (!group->CurrentData || !group->CurrentData->IsCurrent() || !_SceneCameraController) return;
    UnitRootView* root = RootViewOf(group->ViewData.get());
    _SceneCameraController->SetCameraFollow<FpsCameraView>(
        TransformOfView(UnderRoot<weapons::FollowedTransform>(root)));
}

// Ignores units that are not current, so callers may pass any group that is not null. It stores
// the group, switches to the scene rig and first person, and reports to the loading screen that
// the camera is set.
void CameraContextService::SetLocalUnit(const std::shared_ptr<matchnet::protocol::CameraDataGroup>& group) {
    if (!group->CurrentData || !group->CurrentData->IsCurrent()) return;
    _CurrentDataGroup = group;
    ActivateCamera(_SceneCameraMonoData.get(), true);
    ActivateCamera(_TpsCameraMonoData.get(), false);
    if (_SceneCameraController) _SceneCameraController->SetTrigger<ToFpsTrigger>();
    _SignalBus->FireSignal(
        core::LoadingScreenCheckSignal{core::LoadingScreenCheckSignal::EventType::CameraSet});
    // From now on OnStartDesaturation starts its tween at once instead of leaving it to the end of
    // loading.
    _DesaturationCanBestarted = true;
}

// Cameras and audio listener are switched together, so turning one rig on and the other off also
// moves the hearing. Disabling a rig does not clear _CurrentCamera; only enabling another replaces
// it.
void CameraContextService::ActivateCamera(CameraData* rig, bool enable) {
    if (!rig) return;
    for (const auto& camera : rig->Camera())
        if (camera) camera->set_enabled(enable);
    if (auto* listener = rig->AudioListener()) listener->set_enabled(enable);
    if (enable) _CurrentCamera = engine::Ref<CameraData>(rig);
}

void CameraContextService::OnFovChange(const weapons::ChangeFovSignal& signal) {
    // A new request ends the running blends, which would otherwise fight over the lens.
    for (auto& tween : fovTweens_)
        if (tween) tween->Kill();
    fovTweens_.clear();
    if (!_SceneCameraController) return;
    if (engine::VirtualCamera* fps = _SceneCameraController->GetCamera<FpsCameraView>()) {
        engine::Ref<engine::VirtualCamera> camera(fps);
        // The blend starts from the present value, so an interrupted one continues without a jump:
        // if a change from 60 to 40 is stopped at 50, the next starts at 50.
        auto tween = engine::Tweens::Float(fps->Lens.FieldOfView, signal.LevelCameraFov, signal.ChangeTime,
                                           [camera](float v) {
                                               // The camera is held through a Ref and tested at
                                               // each step, since it may be destroyed while the
                                               // tween runs.
                                               if (camera) camera->Lens.FieldOfView = v;
                                           });
        tween->SetLink(fps);
        fovTweens_.push_back(tween);
    }
    SceneCameraMonoData* scene = _SceneCameraMonoData.get();
    if (!scene || !scene->SecondCameraData) return;
    // The second cameras blend to the weapon value over the same time, each from its own present
    // field of view.
    for (const auto& ref : scene->SecondCameraData->Camera()) {
        engine::Camera* second = ref.get();
        if (!second) continue;
        engine::Ref<engine::Camera> camera(second);
        auto tween = engine::Tweens::Float(second->fieldOfView(), signal.WeaponCameraFov, signal.ChangeTime,
                                           [camera](float v) {
                                               if (camera) camera->set_fieldOfView(v);
                                           });
        tween->SetLink(second);
        fovTweens_.push_back(tween);
    }
}

void CameraContextService::OnActivateSecondCamera(bool active) {
    SceneCameraMonoData* scene = _SceneCameraMonoData.get();
    if (!scene || !scene->SecondCameraData || scene->SecondCameraData->Camera().empty()) return;
    engine::Camera* hands = scene->SecondCameraData->Camera().front().get();
    // A mask of 0 draws no layer, so the hands vanish while the camera itself stays enabled. Only
    // the first of the second cameras is affected.
    if (hands) hands->set_cullingMask(active ? engine::LayerMask::GetMask({PlayerHandsLayer}) : 0);
}

void CameraContextService::OnHitFlash(float value) {
    if (!_CurrentDataGroup || !_PostProcessController) return;
    // A dead player gets no new flash, as it would work against the fade begun in OnLocalDeath.
    if (_CurrentDataGroup->DeathData && _CurrentDataGroup->DeathData->IsDead) return;
    _PostProcessController->AddAberration(value * _PostProcessController->AberrationModA());
}

// Keeps the camera within half the configured angle to either side of straight back. With an angle
// of 120, a direction at 45 degrees is returned as it is, while one at 100 becomes back turned by
// 60 and one at -100 back turned by -60. A clamped result has length 1, but an unclamped one keeps
// its length.
engine::Vector3 CameraContextService::ClampToDeathAngle(const engine::Vector3& horizontal) const {
    const float half = _SceneCameraSettings->DeathCameraAngle / 2.0f;
    const float angle = engine::Vector3::SignedAngle(engine::Vector3::back, horizontal, engine::Vector3::up);
    if (std::abs(angle) <= half) return horizontal;
    return engine::Quaternion::AngleAxis(engine::Mathf::Sign(angle) * half, engine::Vector3::up) *
           engine::Vector3::back;
}

// Returns a local position for the camera nest on the side away from the killer, at the nest's
// present height. A killer straight ahead on level ground gives the local direction (0,0,-1), so
// the camera goes back by the full radius.
engine::Vector3 CameraContextService::DeathCameraOffset(const engine::Vector3& direction,
                                                        const engine::Vector3& nest) const {
    UnitRootView* user = _UserView.get();
    engine::Transform* unit = user ? user->transform() : nullptr;
    const float radius = _SceneCameraSettings->DeathCameraRadius;
    const engine::Vector3 local = unit ? unit->InverseTransformDirection(direction) : direction;
    // Height is dropped without normalising again, so a steep shot brings the camera closer: local
    // (0, 0.8, -0.6) leaves a length of 0.6 and thus 0.6 of the radius.
    const engine::Vector3 offset = ClampToDeathAngle({local.x, 0.0f, local.z}) * radius;
    if (engine::Transform* chest = TransformOfView(UnderRoot<aim::ChestCameraTargetView>(user))) {
        // The ray needs a world direction, so the local offset is turned back. If something stands
        // within the radius of the chest, the camera is placed in front of the unit instead.
        const engine::Vector3 world = (unit ? unit->TransformDirection(offset) : offset).normalized();
        if (engine::Physics::Raycast(chest->position(), world, radius,
                                     core::gameplay::LayerUtils::GetLayerForVisibility()))
            return {0.0f, nest.y, radius};
    }
    return {offset.x, nest.y, offset.z};
}

void CameraContextService::OnLocalDeath(const DeathLocalSignal& signal) {
    if (!IsLocal(signal.ReceiverId)) return;
    if (_PostProcessController) _PostProcessController->FadeAllEffect();
    UnitRootView* user = _UserView.get();
    if (!user) return;
    const engine::Vector3 position = user->transform()->position();
    // Without a known killer, a point ahead of the unit takes that place, which puts the camera
    // straight behind the body.
    engine::Vector3 killer = position + user->transform()->forward();
    if (signal.KillerId)
        if (auto it = _UnitViews.find(signal.KillerId->Id); it != _UnitViews.end() && it->second)
            killer = it->second->transform()->position();
    if (_SceneCameraController)
        if (engine::VirtualCamera* scripted = _SceneCameraController->GetCamera<ScriptedCameraView>()) {
            engine::Ref<engine::VirtualCamera> camera(scripted);
            // Shifts the picture by moving the composer's ScreenY between the two configured
            // values. The camera and its composer are looked up at every step, as either may be
            // gone by then.
            auto tween = engine::Tweens::Float(_SceneCameraSettings->StartComposerXValue,
                                               _SceneCameraSettings->EndComposerXValue,
                                               _SceneCameraSettings->ComposerDuration, [camera](float v) {
                                                   if (auto* c = camera.get())
                                                       if (auto* composer = c->GetComposer())
                                                           composer->ScreenY = v;
                                               });
            tween->SetLink(scripted);
            Track(tween);
        }
    const engine::Vector3 direction = (position - killer).normalized();
    // The nest is moved before the trigger below, so the scripted camera already has its final
    // place when the switch begins.
    if (auto* nest = UnderRoot<TPSCameraNestCustomView>(user))
        nest->transform()->set_localPosition(
            DeathCameraOffset(direction, nest->transform()->localPosition()));
    if (_SceneCameraController) _SceneCameraController->SetTrigger<ToScriptedTrigger>();
}

// Needs the spawn group and the local unit's team. The team index selects the camera, and a team
// without one changes nothing.
void CameraContextService::SetRespawnCamera(bool on) {
    if (!_SpawnGroupSceneObject || !_CurrentDataGroup || !_CurrentDataGroup->TeamData) return;
    const auto& cameras = _SpawnGroupSceneObject->PlayerRespawnCameras;
    // As a size_t, a negative index would become a huge number and fail the range test below.
    const std::size_t team = _CurrentDataGroup->TeamData->Index;
    if (team < cameras.size() && cameras[team]) cameras[team]->gameObject()->SetActive(on);
}

// Undoes the death view for the local unit: the respawn camera goes off, first person returns, and
// desaturation and aberration drop to zero.
void CameraContextService::OnResurrect(const ResurrectSignal& signal) {
    if (_GameFinished || !IsLocal(signal.Id)) return;
    if (_EnemyFollowTween) _EnemyFollowTween->Kill();
    SetRespawnCamera(false);
    if (_SceneCameraController) _SceneCameraController->SetTrigger<ToFpsTrigger>();
    if (_PostProcessController) {
        _PostProcessController->SetDesaturation(0.0f, false);
        _PostProcessController->SetAberration(0.0f);
    }
    if (!_SceneCameraController) return;
    // The free look camera loses its target and returns to its parent's origin, so that no angle
    // is carried over from the last use.
    _SceneCameraController->SetCameraTarget<FreeLookCameraView>(nullptr);
    if (engine::Transform* freeLook = _SceneCameraController->GetCameraTransform<FreeLookCameraView>())
        freeLook->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
}

// Ends the fade begun at death, shows the team's respawn camera and clears both effects, so that
// its picture starts without them.
void CameraContextService::OnRespawnUnlocked() {
    if (_PostProcessController) _PostProcessController->SetFadeAllEffects(false);
    SetRespawnCamera(true);
    if (_PostProcessController) {
        _PostProcessController->SetDesaturation(0.0f, false);
        _PostProcessController->SetAberration(0.0f);
    }
}

// Fades the desaturation from the given value to 0. The controller is looked up at each step, so
// one that is replaced midway is picked up and a missing one is skipped. The tween captures this
// service and is therefore tracked for Unload.
void CameraContextService::ForcedDesaturationTween(float from, float seconds, engine::Ease ease) {
    auto tween = engine::Tweens::Float(from, 0.0f, seconds, [this](float v) {
        if (_PostProcessController) _PostProcessController->SetDesaturation(v, true);
    });
    tween->SetEase(ease);
    Track(tween);
}

// With a local unit in place the fade starts now. Otherwise the start time and length are noted,
// and OnLoadingFinished plays what is left.
void CameraContextService::OnStartDesaturation(float seconds) {
    if (_DesaturationCanBestarted) {
        ForcedDesaturationTween(0.95f, seconds, engine::Ease::OutQuad);
        return;
    }
    _DesaturationStarted = engine::Time::time();
    _DesaturationDuration = seconds;
}

void CameraContextService::OnLoadingFinished() {
    if (!_DesaturationStarted) return;
    // The time spent loading counts as part of the fade. If 5 seconds were asked for at time 10
    // and loading ends at 12, 3 seconds remain and are played; if it ends at 14.5, the remaining
    // 0.5 is under a second and is skipped.
    const float remaining = _DesaturationDuration - (engine::Time::time() - *_DesaturationStarted);
    // Cleared before the test, so a later loading signal does not replay the same request.
    _DesaturationStarted.reset();
    if (remaining >= 1.0f) ForcedDesaturationTween(1.0f, remaining, engine::Ease::InExpo);
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::CameraContextService)
