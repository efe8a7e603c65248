/*
 * Takes one unit's grenade from the button press through holding and throwing to the explosion.
 * The controller sends a request to the host and, once activation data arrives, lets one of two
 * presenters build the scene object and the shared data record: one for the local player, who also
 * gets an aiming arc and a timer, and one for other units. A fuse starts at activation and counts
 * down while the grenade is still held. Timers, an impact and the record's own complete action
 * meet in one function that lets a fuse finish once. The expected order is request, activation,
 * throw, release, the host's post-activation, explosion.
 */
#include "battle/consumables/grenades/GrenadeConsumableController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/utils/FloatExtensions.h"
#include "battle/common/utils/RotationNormalizer.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/RaycastRootView.h"
#include "battle/common/weapons/StateMarkers.h"
#include "core/battle-helpers/CollisionCheckView.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/views/PhotonView.h"
#include "runtime/Format.h"
#include "shared-logic/data/ActivationTimeStampData.h"
#include "shared-logic/data/DamageSourceData.h"
#include "shared-logic/data/DetonationData.h"
#include "shared-logic/data/DetonationTimeData.h"
#include "shared-logic/data/DisposeAnimationData.h"
#include "shared-logic/data/ThrowData.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::battle::consumables {

namespace {

// A grenade's network view ids: a part of each actor's thousand clear of the units' views (spawns
// count up from the bottom, the host's bot views down from the top).
constexpr std::int32_t kGrenadeViewsPerActor = 1000;
constexpr std::int32_t kFirstGrenadeView = 500;
// The counter wraps at this size, so an actor's grenade ids run from 500 to 899 within its
// thousand and the 401st reuses the first. Raising the sum of start and size above 1000 would
// reach into the next actor's ids.
constexpr std::int32_t kGrenadeViews = 400;

void SetLayerRecursively(engine::GameObject* object, int layer) {
    if (!object) return;
    object->set_layer(layer);
    for (auto* child : object->GetComponentsInChildren<engine::Transform>(true))
        if (child->gameObject()) child->gameObject()->set_layer(layer);
}

// A grenade without a template: a small ball with its body, contacts and views.
engine::GameObject* MakeDefaultGrenade() {
    auto* object = engine::GameObject::Create("Grenade");
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->set_radius(0.05f);
    auto* body = object->AddComponent<engine::Rigidbody>();
    object->AddComponent<core::CollisionCheckView>();
    auto* view = object->AddComponent<GrenadeView>();
    // A template would carry these references already. Here they are filled by hand, because the
    // throw code reaches the body and collider through the view and skips the physics steps when
    // they are null.
    view->Rigidbody = engine::Ref<engine::Rigidbody>(body);
    view->Collider = engine::Ref<engine::Collider>(collider);
    return object;
}

template <class T>
std::shared_ptr<T> RecordOf(const shared::protocol::GrenadeData* grenade) {
    // A null grenade gives a null record, so callers can pass the raw pointer of an empty or
    // expired shared pointer and test just the result.
    return grenade ? grenade->GetData<T>() : nullptr;
}

}  // namespace

// ---- presenters ----

GrenadeConsumablePersonController::GrenadeConsumablePersonController(
    const std::shared_ptr<ConsumableDataGroup>& data, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitions,
    std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::IResourceLoaderService> resourceLoaderService, GrenadeDefGroup defGroup,
    std::function<std::int32_t()> serverTime)
    : Base(data, data ? RootViewOf(data->ViewData.get()) : nullptr, std::move(signalBus),
           std::move(definitions), std::move(logger), std::move(resourceLoaderService)),
      DefGroup(std::move(defGroup)),
      _ServerTime(std::move(serverTime)) {}

GrenadeConsumablePersonController::~GrenadeConsumablePersonController() = default;

engine::GameObject* GrenadeConsumablePersonController::UnitRoot() const {
    // Null when the unit has no data group or no root view. The person view and aim origin are
    // both looked up from here and are null in the same case.
    auto* root = AuthorDataGroup ? RootViewOf(AuthorDataGroup->ViewData.get()) : nullptr;
    return root ? root->gameObject() : nullptr;
}

engine::GameObject* GrenadeConsumablePersonController::PersonView() const {
    auto* root = UnitRoot();
    if (!root) return nullptr;
    // The view follows the person mode of the unit, while the choice of presenter follows whether
    // it is the local player. The local player's presenter can therefore attach the grenade to a
    // third person view.
    const bool fpv = AuthorDataGroup && AuthorDataGroup->PersonData && AuthorDataGroup->PersonData->IsFPV();
    engine::Component* person = nullptr;
    if (fpv)
        person = root->GetComponentInChildren<FirstPersonView>(true);
    else
        person = root->GetComponentInChildren<ThirdPersonView>(true);
    // A unit built without person views holds the grenade under its root.
    return person ? person->gameObject() : root;
}

engine::Transform* GrenadeConsumablePersonController::AimOrigin() const {
    auto* root = UnitRoot();
    if (!root) return nullptr;
    // The raycast root is preferred and the unit's own root stands in for it. The result serves as
    // the last choice of hand, as the parent of the aiming arc and as the throw origin of a third
    // person unit.
    if (auto* aim = root->GetComponentInChildren<weapons::RaycastRootView>(true)) return aim->transform();
    return root->transform();
}

bool GrenadeConsumablePersonController::IsDead() const {
    // Missing death data counts as alive, so a throw then keeps its full velocity.
    return AuthorDataGroup && AuthorDataGroup->DeathData && AuthorDataGroup->DeathData->IsDead;
}

GrenadeView* GrenadeConsumablePersonController::CurrentView() const {
    auto* object = _Grenade.get();
    return object ? object->GetComponent<GrenadeView>() : nullptr;
}

std::shared_ptr<shared::protocol::CompositeData> GrenadeConsumablePersonController::ActivateConsumable(
    const std::shared_ptr<matchnet::protocol::GrenadeActivationData>& activationData) {
    engine::GameObject* object = nullptr;
    if (Resource) object = engine::Object::Instantiate(Resource->gameObject());
    // Covers both a template that was not loaded and an instantiation that gave nothing, so the
    // rest of the method can rely on an object.
    if (!object) object = MakeDefaultGrenade();
    // A unit without team data is treated as hostile. The layer goes on the children too, since
    // colliders may sit below the root.
    const bool ally = AuthorDataGroup && AuthorDataGroup->TeamData && AuthorDataGroup->TeamData->IsAlly();
    SetLayerRecursively(
        object, engine::LayerMask::NameToLayer(ally ? core::gameplay::LayerUtils::LayerNameAllyAction
                                                    : core::gameplay::LayerUtils::LayerNameHostileAction));
    const std::int32_t unitId = AuthorDataGroup && AuthorDataGroup->IdData ? AuthorDataGroup->IdData->Id : -1;
    object->set_name(object->name() + rt::Format(": Consumable of unit {0}", unitId));
    auto* view = object->GetComponent<GrenadeView>();
    // Held kinematic so that gravity and contacts don't pull it out of the hand. The throw turns
    // this off again.
    if (view && view->Rigidbody) view->Rigidbody->set_isKinematic(true);
    // Without network data the id is 0, and ProcessNetworkThrow adds a network view just for ids
    // above 0. The grenade still works locally in that case.
    const std::int32_t id =
        activationData && activationData->NetworkData ? activationData->NetworkData->ViewId : 0;
    // Kept in a variable because its action can be set only after the hand and the bone sync are
    // known, when the record already exists.
    auto disposal = std::make_shared<shared::protocol::DisposeAnimationData>();
    CurrentGrenadeData =
        std::make_shared<shared::protocol::GrenadeData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            activationData && activationData->EquipmentIdData
                ? activationData->EquipmentIdData
                : std::make_shared<shared::protocol::EquipmentIdData>(0),
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::DamageSourceData>(),
            std::make_shared<shared::protocol::ViewData>(std::make_shared<GrenadeObjectViewData>(object)),
            std::make_shared<shared::protocol::DetonationData>(false),
            std::make_shared<shared::protocol::ThrowData>(false),
            std::make_shared<shared::protocol::ActivationTimeStampData>(
                activationData ? activationData->TimeStamp : 0),
            std::make_shared<shared::protocol::DetonationTimeData>(), disposal,
            std::make_shared<CompleteActivationData>()});
    // Stored before the view check below, so a template without a GrenadeView still leaves a
    // current grenade and object that the fuse can blow up.
    ActivationData = activationData;
    _Grenade = engine::Ref<engine::GameObject>(object);
    if (!view) {
        if (Logger) Logger->LogError("Cant get GrenadeView");
        return CurrentGrenadeData;
    }
    // The hands of the person view the unit is seen in.
    engine::GameObject* personView = PersonView();
    // The hand is searched in order: the presenter's own root, the grenade root inside the person
    // view, then the aim origin. With none of them the object stays where it was created.
    engine::Transform* hand = Root() ? Root()->transform() : nullptr;
    if (!hand && personView)
        if (auto* grenadeRoot = personView->GetComponentInChildren<GrenadeRootView>(true))
            hand = grenadeRoot->transform();
    if (!hand) hand = AimOrigin();
    if (hand) {
        // Passing false keeps the local pose instead of the world pose, and the next call zeroes
        // it, so the grenade sits exactly on the hand.
        object->transform()->SetParent(hand, false);
        object->transform()->SetLocalPositionAndRotation(engine::Vector3(0, 0, 0),
                                                         engine::Quaternion::identity);
    }
    engine::Ref<GrenadeToBoneSync> sync(
        personView ? personView->GetComponentInChildren<GrenadeToBoneSync>(true) : nullptr);
    // A missing bone sync is logged but does not stop the activation: the grenade is already
    // parented to the hand and simply isn't driven by the bones.
    if (!sync) {
        if (Logger) Logger->LogError("Cant get ItemToBoneWeightSync");
    } else if (hand) {
        sync->Push(view, hand);
    }
    // The action outlives this call inside the record, so it holds weak references and skips
    // whatever is gone. It stops the bone sync first and then detaches with the world pose kept,
    // so the grenade stays where the hand had it. Both the throw and the explosion run it, so it
    // can run several times for one grenade.
    engine::Ref<engine::GameObject> weak(object);
    disposal->DisposeAction = shared::protocol::Provider<void()>([weak, sync] {
        if (auto* s = sync.get()) s->Dispose();
        if (auto* o = weak.get()) o->transform()->SetParent(nullptr, true);
    });
    return CurrentGrenadeData;
}

// Turns the held object into a flying body from the position and velocity in the post-activation
// data. The detach must come before the position is set, or the hand would go on carrying the
// grenade. Without a current record or view it logs an error and changes nothing.
void GrenadeConsumablePersonController::ProcessNetworkThrow(
    engine::Vector3 position, engine::Vector3 velocity,
    const std::shared_ptr<platform::room::IRoomClient>& room) {
    if (!CurrentGrenadeData) {
        if (Logger) Logger->LogError("CurrentGrenadeData is null for grenade ProcessNetworkThrow");
        return;
    }
    auto* view = CurrentView();
    if (!view) {
        if (Logger) Logger->LogError("Cant get get grenade view!");
        return;
    }
    view->TrailEnabled = true;
    if (auto disposal = RecordOf<shared::protocol::DisposeAnimationData>(CurrentGrenadeData.get()))
        disposal->DisposeAction();
    const auto* network = ActivationData ? ActivationData->NetworkData.get() : nullptr;
    // The network view is added once per object and needs a room and a positive id. The
    // existing-component test keeps a repeated call from registering the same id again.
    if (room && network && network->ViewId > 0 && !view->GetComponent<matchnet::PhotonView>()) {
        auto* observer = view->gameObject()->AddComponent<GrenadeRigidbodyView>();
        observer->Rigidbody = view->Rigidbody;
        auto* photon = view->gameObject()->AddComponent<matchnet::PhotonView>();
        photon->Setup(room, network->ViewId);
        photon->OwnershipTransfer = matchnet::OwnershipOption::Takeover;
        photon->Synchronization = matchnet::ViewSynchronization::UnreliableOnChange;
        photon->SetObserved(observer);
        // The owner is the actor named in the activation data, the one from whose range the view
        // id was taken, and not whoever runs this code.
        photon->SetOwnerActorNr(network->OwnerId);
    }
    view->TrailEmitting = true;
    view->transform()->set_position(position);
    if (auto* body = view->Rigidbody.get()) {
        body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
        // The body must be dynamic before the force is added, since a kinematic body ignores
        // forces. Continuous detection keeps a small fast grenade from passing through thin
        // colliders between physics steps. VelocityChange ignores mass, so a body at rest starts
        // with exactly the given velocity.
        body->set_isKinematic(false);
        body->set_collisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
        body->AddForce(velocity, engine::ForceMode::VelocityChange);
    }
    if (auto* collider = view->Collider.get())
        if (auto* tech = DefGroup.TechData())
            collider->set_sharedMaterial(tech->TrajectorySettings.PhysicMaterial);
}

FpvGrenadeConsumableController::~FpvGrenadeConsumableController() {
    // The tween's callback captures this presenter, so it must stop here. Members are destroyed
    // after this body runs, so the kill handler can still reach the prediction view controller to
    // hide the arc.
    if (_TrajectoryTween) _TrajectoryTween->Kill();
}

void FpvGrenadeConsumableController::Prepare() {
    // Built at the first activation and reused for later ones, so the settings and speed read
    // below stay as they were at that time.
    if (_TrajectoryPointsController) return;
    auto* look = AimOrigin();
    _LookTransform = engine::Ref<engine::Transform>(look);
    TrajectorySettings settings =
        DefGroup.TechData() ? DefGroup.TechData()->TrajectorySettings : TrajectorySettings{};
    auto* drawing =
        engine::GameObject::Create("TrajectoryPrediction", look)->AddComponent<TrajectoryPredictionDrawing>();
    // The throw controller is built with this same transform, while UpdateController and
    // RequestThrow read the position and forward direction from it. Replacing it in one place
    // would part the drawn arc from the real throw.
    auto* start = engine::GameObject::Create("StartTrajectoryPoint", drawing->transform());
    drawing->StartTrajectoryPoint = engine::Ref<engine::Transform>(start->transform());
    auto* marker = engine::GameObject::Create("HitPoint", look)->AddComponent<TrajectoryHitPointVfx>();
    marker->ReflectTransform = engine::Ref<engine::Transform>(
        engine::GameObject::Create("Reflect", marker->transform())->transform());
    drawing->HitPoint = engine::Ref<TrajectoryHitPointVfx>(marker);
    _TrajectoryPredictionView = engine::Ref<TrajectoryPredictionDrawing>(drawing);
    _GrenadeSourceView = drawing->StartTrajectoryPoint;
    const float speed = DefGroup.ItemGrenadeDef ? DefGroup.ItemGrenadeDef->Speed : 0.0f;
    _TrajectoryPointsController = std::make_unique<TrajectoryPointsController>(
        settings, core::gameplay::LayerUtils::GetLayerForVisibility());
    _TrajectoryPredictionViewController =
        std::make_unique<TrajectoryPredictionViewController>(drawing, settings);
    _ThrowController = std::make_unique<ThrowController>(start->transform(), settings, speed);
}

std::shared_ptr<shared::protocol::CompositeData> FpvGrenadeConsumableController::ActivateConsumable(
    const std::shared_ptr<matchnet::protocol::GrenadeActivationData>& activationData) {
    // The base call comes first because the loop below is linked to the object it creates. Prepare
    // must run before the controller pointer is captured, and StopAiming ends a loop left over
    // from an earlier grenade.
    auto grenade = GrenadeConsumablePersonController::ActivateConsumable(activationData);
    Prepare();
    StopAiming();
    auto* controller = _TrajectoryPredictionViewController.get();
    _TrajectoryTween = engine::Tweens::DelayedCall(0.0f, [this] { UpdateController(); });
    // Minus one repeats the zero-delay call without end, so the arc is refreshed until the tween
    // is killed. The kill handler hides the arc and its hit effect, whichever way the loop ends.
    _TrajectoryTween->SetLoops(-1).OnKill([controller] {
        controller->HideTrajectory();
        controller->HideVfx();
    });
    // The loop dies with the grenade's object, whatever happens to this presenter's unit.
    if (auto* object = _Grenade.get()) _TrajectoryTween->SetLink(object);
    const float delay = DefGroup.ItemGrenadeDef ? DefGroup.ItemGrenadeDef->Delay : 0.0f;
    const float aiming = DefGroup.ItemGrenadeDef ? DefGroup.ItemGrenadeDef->AimingTime : 0.0f;
    if (SignalBus) {
        // Describes the countdown as two stretches, aiming and then the final delay. With an
        // aiming time of 5 and a delay of 3 they are 8 to 3 and 3 to 0, which matches the values
        // passed later to UpdateOverTime.
        SignalBus->FireSignal(InitializeConsumableTimerSignal{{{aiming + delay, delay}, {delay, 0.0f}}});
        SignalBus->FireSignal(DisplayConsumableTimerSignal{true});
    }
    return grenade;
}

void FpvGrenadeConsumableController::StopAiming() {
    // Killing the tween also hides the arc through its kill handler. The pointer is cleared
    // afterwards, so a second call does nothing.
    if (_TrajectoryTween) _TrajectoryTween->Kill();
    _TrajectoryTween = nullptr;
}

void FpvGrenadeConsumableController::UpdateController() {
    auto* look = _LookTransform.get();
    auto* start = _GrenadeSourceView.get();
    if (!look || !start || !_ThrowController) return;
    float n = 0.5f;
    _RotationNormalizer.ConvertRotationToNormalizedValue(*look, n);
    // The look pitch as a normalized value drives both the throw offset and the speed. These two
    // calls come before the start transform and the speed are read, so that the arc is drawn from
    // this update's values. RequestThrow later uses the same speed member, so the grenade leaves
    // as last aimed.
    _ThrowController->ProcessThrowOffest(n);
    _ThrowController->ProcessVelocityOffset(n, _EvaluatedSpeedValue);
    const engine::Vector3 velocity = start->forward() * _EvaluatedSpeedValue;
    const std::vector<std::optional<TrajectoryHit>>* hits = nullptr;
    const auto& points = _TrajectoryPointsController->CalculateTrajectory(start->position(), velocity, hits);
    _TrajectoryPredictionViewController->DrawTrajectory(points);
    // The hit list stays null unless the calculation supplies one, and the hit effect is then left
    // as it is.
    if (hits) _TrajectoryPredictionViewController->DrawVfx(*hits);
}

void FpvGrenadeConsumableController::UpdateOverTime(float value) {
    if (SignalBus) SignalBus->FireSignal(UpdateConsumableTimerSignal{value});
    // The value is the remaining time minus the throw offset, so it can fall below zero. Zero or
    // less ends the aiming and hides the timer, also for a grenade that was never thrown.
    if (value > 0.0f) return;
    StopAiming();
    if (SignalBus) SignalBus->FireSignal(DisplayConsumableTimerSignal{false});
}

std::shared_ptr<matchnet::protocol::GrenadePostActivationData>
FpvGrenadeConsumableController::RequestThrow() {
    // Aiming ends before the pose is read, which freezes the arc at its last state. This method
    // only describes the throw: the object starts to move when the post-activation data comes back
    // through ProcessNetworkThrow.
    StopAiming();
    if (Logger) Logger->Log(rt::Format("Request throw grenade with speed: {0}!", _EvaluatedSpeedValue));
    auto* start = _GrenadeSourceView.get();
    const engine::Vector3 forward = start ? start->forward() : engine::Vector3::forward;
    const engine::Vector3 position = start ? start->position() : engine::Vector3(0, 0, 0);
    // A dead holder gives zero velocity, so the grenade drops from the release point instead of
    // flying.
    const engine::Vector3 velocity = IsDead() ? engine::Vector3(0, 0, 0) : forward * _EvaluatedSpeedValue;
    return std::make_shared<matchnet::protocol::GrenadePostActivationData>(
        _ServerTime ? _ServerTime() : 0, FloatExtensions::ToVectorN(position),
        FloatExtensions::ToVectorN(velocity), FloatExtensions::ToVectorN(engine::Quaternion::identity));
}

std::shared_ptr<matchnet::protocol::GrenadePostActivationData>
TpvGrenadeConsumableController::RequestThrow() {
    if (Logger) Logger->Log("Request throw!");
    auto* view = CurrentView();
    if (!view) {
        if (Logger) Logger->LogError("There is no grenade");
        return nullptr;
    }
    if (auto* body = view->Rigidbody.get()) {
        body->set_isKinematic(false);
        body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
        body->set_collisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    }
    std::shared_ptr<matchnet::protocol::GrenadePostActivationData> result;
    // Throw data is made just by the client that simulates the unit. Elsewhere the body is freed
    // and the grenade detached, but the result stays null and the flight comes from the network.
    if (AuthorDataGroup && AuthorDataGroup->IsSimulatedHere()) {
        auto* aim = AimOrigin();
        const engine::Vector3 forward = aim ? aim->forward() : engine::Vector3::forward;
        const engine::Vector3 position = aim ? aim->position() : view->transform()->position();
        const engine::Vector3 velocity = IsDead() ? engine::Vector3(0, 0, 0) : forward * kBotThrowSpeed;
        result = std::make_shared<matchnet::protocol::GrenadePostActivationData>(
            _ServerTime ? _ServerTime() : 0, FloatExtensions::ToVectorN(position),
            FloatExtensions::ToVectorN(velocity), FloatExtensions::ToVectorN(engine::Quaternion::identity));
    }
    if (auto disposal = RecordOf<shared::protocol::DisposeAnimationData>(CurrentGrenadeData.get()))
        disposal->DisposeAction();
    return result;
}

// ---- the controller ----

GrenadeConsumableController::GrenadeConsumableController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<matchnet::match::UnitItemDescriptor> itemDescriptor,
    std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
    std::shared_ptr<core::ILogger> logger, std::shared_ptr<matchnet::match::ItemConfig> itemConfig,
    SendNetworkMessage sendNetworkMessageSignal, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<ConsumableGamePlayGroup> inventoryData, const std::shared_ptr<rt::Object>&,
    std::shared_ptr<core::UpdateableTimersContextService> updatableTimers,
    std::shared_ptr<rt::Object> componentPoolContainer,
    const std::shared_ptr<matchnet::BattlePreWarmService>&)
    : GrenadeControllerBase(
          data, std::move(itemDescriptor), std::move(resourceLoaderService), std::move(definitionsData),
          std::move(logger), std::move(itemConfig), std::move(sendNetworkMessageSignal), std::move(signalBus),
          std::move(inventoryData), std::move(updatableTimers), std::move(componentPoolContainer)),
      _Defs(GrenadeDefGroup::Of(DefinitionsData.get())) {
    // Must come before the presenters are created, because each takes its own copy of the
    // definitions and would miss a later change.
    if (auto prefab = Def<shared::ItemPrefabDef>())
        _Defs.PrefabPath = prefab->PrefabPath.ValueOr(std::string());
    // Reads ServerTime at each call and not now, so the clock may be assigned after construction.
    // The presenters that hold this lambda belong to the controller it captures.
    auto time = [this] { return ServerTime ? ServerTime() : 0; };
    _ConsumableControllers[shared::protocol::PersonType::First] =
        std::make_unique<FpvGrenadeConsumableController>(Data, SignalBus, DefinitionsData, _Logger,
                                                         ResourceLoaderService, _Defs, time);
    _ConsumableControllers[shared::protocol::PersonType::Third] =
        std::make_unique<TpvGrenadeConsumableController>(Data, SignalBus, DefinitionsData, _Logger,
                                                         ResourceLoaderService, _Defs, time);
    if (Data && Data->BotItems) {
        Data->BotItems->GrenadeDescriptor = ItemDescriptor;
        auto cooldown = Def<shared::ItemCooldownDef>();
        Data->BotItems->GrenadeCooldown = cooldown ? cooldown->Cooldown : 0.0f;
    }
    auto send = SendNetworkMessageSignal;
    // Without a grenade definition this is false and the frag strategy is used.
    const bool periodic =
        _Defs.ItemGrenadeDef && _Defs.ItemGrenadeDef->GrenadeType == shared::GrenadeType::Periodic;
    if (periodic)
        _ExplodeStrategy = std::make_unique<PeriodicGrenadeExplodeStrategy>(
            _Logger, SignalBus, Data, send,
            std::dynamic_pointer_cast<core::UnityComponentPoolContainer>(ComponentPoolContainer));
    else
        _ExplodeStrategy = std::make_unique<FragGrenadeExplodeStrategy>(_Logger, SignalBus, Data, send);
}

GrenadeConsumableController::~GrenadeConsumableController() {
    // The strategy is shared and may live longer than this controller, while its handler captures
    // the controller. The fuse timers below are stopped for the same reason.
    if (_Strategy) _Strategy->OnThrow = nullptr;
    if (fuse_) KillTimers({fuse_->timerId, fuse_->offsetTimerId});
}

GrenadeConsumablePersonController* GrenadeConsumableController::Presenter() const {
    // Chosen afresh at each call. The two presenters keep separate current grenades, so a caller
    // must not assume that one knows the other's.
    const bool first = Data && Data->IsLocalPlayer();
    auto it = _ConsumableControllers.find(first ? shared::protocol::PersonType::First
                                                : shared::protocol::PersonType::Third);
    return it == _ConsumableControllers.end() ? nullptr : it->second.get();
}

float GrenadeConsumableController::MinDelay() const {
    auto* tech = _Defs.TechData();
    // Without technical data the default of a fresh GrenadeTechData applies, so the minimum wait
    // before a release does not vanish.
    return tech ? tech->MinDelay : GrenadeTechData().MinDelay;
}
float GrenadeConsumableController::Delay() const {
    return _Defs.ItemGrenadeDef ? _Defs.ItemGrenadeDef->Delay : 0.0f;
}
float GrenadeConsumableController::AimingTime() const {
    return _Defs.ItemGrenadeDef ? _Defs.ItemGrenadeDef->AimingTime : 0.0f;
}

std::shared_ptr<matchnet::protocol::GrenadeActivationData> GrenadeConsumableController::ActivationData()
    const {
    const std::int32_t actor = LocalActor ? LocalActor() : 0;
    // The counter sits behind a pointer, so this const method still advances it and each call uses
    // up an id. For actor 3, a counter at 399 wraps to 0 and gives view 3500, and the next call
    // gives 3501.
    std::int32_t& number = *lastViewNumber_;
    number = (number + 1) % kGrenadeViews;
    const std::int32_t view = actor * kGrenadeViewsPerActor + kFirstGrenadeView + number;
    const std::int32_t item = ItemDescriptor && ItemDescriptor->ItemId ? ItemDescriptor->ItemId->Id : 0;
    return std::make_shared<matchnet::protocol::GrenadeActivationData>(
        ServerTime ? ServerTime() : 0, std::make_shared<matchnet::protocol::NetworkData>(view, actor),
        std::make_shared<shared::protocol::EquipmentIdData>(item));
}

// Checks the count, then death, then the unit's state, and returns the first refusal with a
// callback that logs the reason, leaving it to the caller whether to run it. The infinite flag
// lifts just the count check.
LocalRequestResult GrenadeConsumableController::OnLocalRequest(bool infinite) {
    auto logger = _Logger;
    auto gamePlay = GamePlayData();
    const std::int32_t count = gamePlay ? gamePlay->CurrentCount : 0;
    if (count <= 0 && !infinite) {
        const std::int32_t item = ItemDescriptor && ItemDescriptor->ItemId ? ItemDescriptor->ItemId->Id : 0;
        return {false, [logger, item, count] {
                    if (logger)
                        logger->LogWarning(rt::Format(
                            "Reject activation request for: {0} because of inventory count is: {1}", item,
                            count));
                }};
    }
    if (Data && Data->DeathData && Data->DeathData->IsDead)
        return {false, [logger] {
                    if (logger) logger->LogError("Reject activation request because unit is dead!");
                }};
    auto machine =
        Data && Data->StateData ? Data->StateData->DataMachine<weapons::ActionStateMachine>() : nullptr;
    // A unit without a state machine is let through, since there is no state to contradict the
    // request.
    if (machine && !machine->IsCurrentState<weapons::ICanAimingGrenade>())
        return {false, [logger] {
                    if (logger)
                        logger->LogWarning("Reject activation request because unit state is incorrect.");
                }};
    auto signal = std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
        ItemDescriptor, ActivationData(), count);
    // Nothing left this client: nothing will confirm or refuse it.
    if (!SendNetworkMessageSignal || !SendNetworkMessageSignal(signal)) return {false, {}};
    // The aiming signals and the wait for an answer come after a successful send. Otherwise the
    // unit would raise a grenade that the host knows nothing of.
    if (SignalBus) {
        SignalBus->FireSignal(weapons::AimingGrenadeInputSignal{Data ? Data->IdData : nullptr});
        SignalBus->FireSignal(GrenadeGetSignal{Data ? Data->ViewData : nullptr});
    }
    AwaitConfirmation();
    return {true, {}};
}

void GrenadeConsumableController::OnActivatedUse(
    const std::shared_ptr<matchnet::protocol::GrenadeActivationData>& activationData,
    const std::shared_ptr<GrenadeStrategy>& strategy) {
    auto* presenter = Presenter();
    if (!presenter) return;
    const auto unitId = Data ? Data->IdData : nullptr;
    if (SignalBus) SignalBus->FireSignal(weapons::GrenadeSelectAnimatorSignal{unitId, true});
    presenter->ActivateConsumable(activationData);
    // Read after the presenter's activation, which replaces its current record. The timer, the
    // signals and the throw below all work on this one.
    _GrenadeData = presenter->CurrentGrenadeData;
    if (SignalBus)
        SignalBus->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::GrenadeData>>(_GrenadeData));
    // The fuse covers holding and delay together. With a delay of 3 and an aiming time of 5, a
    // grenade that is never thrown goes off after 8 seconds in the hand.
    const float total = Delay() + AimingTime();
    auto timeData = RecordOf<shared::protocol::DetonationTimeData>(_GrenadeData.get());
    if (timeData) timeData->Time = total;
    auto fuse = std::make_shared<Fuse>();
    fuse->timerId = NewTimerId("GrenadeFuse");
    // The fuse holds the record weakly, and the record's complete action holds the fuse weakly, so
    // neither keeps the other alive. When the record is gone, the explosion is skipped.
    std::weak_ptr<shared::protocol::GrenadeData> weakGrenade = _GrenadeData;
    auto bus = SignalBus;
    fuse->explode = [this, weakGrenade, bus, unitId] {
        auto grenade = weakGrenade.lock();
        if (!grenade) return;
        Explode(grenade);
        if (bus) {
            bus->FireSignal(weapons::GrenadeTimeoutAnimatorSignal{unitId});
            bus->FireSignal(weapons::GrenadeSelectAnimatorSignal{unitId, false});
        }
    };
    std::weak_ptr<Fuse> weakFuse = fuse;
    MakeTimer(
        fuse->timerId, total,
        [this, weakFuse] {
            if (auto f = weakFuse.lock()) CompleteFuse(f);
        },
        [this, weakGrenade, total](float elapsed) {
            auto grenade = weakGrenade.lock();
            auto time = RecordOf<shared::protocol::DetonationTimeData>(grenade.get());
            if (!time) return;
            // Clamped so that a late tick doesn't store a negative time. The presenter gets the
            // time less the offset, which stays zero until a throw with more than the delay left
            // shortens the fuse.
            time->Time = std::max(total - elapsed, 0.0f);
            if (auto* p = Presenter()) p->UpdateOverTime(time->Time - time->TimeOffset);
        });
    // This member is the lasting owner of the fuse, while the callbacks hold it weakly. The next
    // activation replaces it, and callbacks of the earlier fuse then find nothing to complete.
    fuse_ = fuse;
    if (auto complete = RecordOf<CompleteActivationData>(_GrenadeData.get()))
        complete->CompleteAction = [this, weakFuse] {
            if (auto f = weakFuse.lock()) CompleteFuse(f);
        };
    // The previous strategy is disconnected first, or its late throw event would throw the new
    // grenade.
    if (_Strategy) _Strategy->OnThrow = nullptr;
    _Strategy = strategy;
    if (_Strategy) _Strategy->OnThrow = [this](GrenadeStrategy&) { Throw(); };
}

void GrenadeConsumableController::CompleteFuse(const std::shared_ptr<Fuse>& fuse) {
    // The main timer, the offset timer, an impact and the record's complete action can all arrive
    // here for one fuse. The done flag is set before anything else runs, so the first one wins and
    // the rest return.
    if (!fuse || fuse->done) return;
    fuse->done = true;
    KillTimers({fuse->timerId, fuse->offsetTimerId});
    // The current record belongs to the current fuse, so an older fuse must not zero its time.
    // Zero minus the offset is never positive here, which makes the first person presenter hide
    // its timer.
    if (auto time = RecordOf<shared::protocol::DetonationTimeData>(_GrenadeData.get());
        time && fuse_ == fuse) {
        time->Time = 0.0f;
        if (auto* p = Presenter()) p->UpdateOverTime(0.0f - time->TimeOffset);
    }
    if (fuse->explode) fuse->explode();
}

void GrenadeConsumableController::Throw() {
    // Cleared first so that one strategy event leads to one throw, even when the release itself is
    // put off below.
    if (_Strategy) _Strategy->OnThrow = nullptr;
    auto grenade = _GrenadeData;
    auto detonation = RecordOf<shared::protocol::DetonationData>(grenade.get());
    if (!grenade || (detonation && detonation->IsDetonated)) return;
    // Marked at the request and not at the release. During the wait this keeps OnUnitDead from
    // throwing again and Explode from starting the button's cooldown a second time.
    if (auto thrown = RecordOf<shared::protocol::ThrowData>(grenade.get())) thrown->IsThrown = true;
    if (Data && Data->IsLocalPlayer() && SignalBus)
        SignalBus->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    auto stamp = RecordOf<shared::protocol::ActivationTimeStampData>(grenade.get());
    const std::int32_t now = ServerTime ? ServerTime() : 0;
    // Server time is in milliseconds and may wrap around. The unsigned subtraction still gives the
    // right gap: a stamp of 2147483600 and a current time of -2147483596 are 100 ms apart, so this
    // yields 0.1.
    const float since =
        stamp ? static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                             static_cast<std::uint32_t>(stamp->TimeStamp))) /
                    1000.0f
              : 0.0f;
    // The grenade stays in the hand for at least the minimum delay after activation. With a
    // minimum of 0.5 and 0.2 seconds gone, the release waits 0.3; with 0.7 gone it happens at
    // once.
    const float wait = std::max(MinDelay() - since, 0.0f);
    if (wait <= 0.0f) return Release();
    std::weak_ptr<shared::protocol::GrenadeData> weak = grenade;
    MakeTimer(NewTimerId("GrenadeRelease"), wait, [this, weak] {
        // A newer grenade may have become current during the wait, and this timer must not release
        // that one.
        if (weak.lock() == _GrenadeData) Release();
    });
}

void GrenadeConsumableController::Release() {
    auto grenade = _GrenadeData;
    auto detonation = RecordOf<shared::protocol::DetonationData>(grenade.get());
    // Checked again because the fuse keeps running during the wait and may have set the grenade
    // off in the hand.
    if (!grenade || (detonation && detonation->IsDetonated)) return;
    if (SignalBus) SignalBus->FireSignal(GrenadeThrowSignal{Data ? Data->ViewData : nullptr});
    auto* presenter = Presenter();
    auto post = presenter ? presenter->RequestThrow() : nullptr;
    auto gamePlay = GamePlayData();
    if (SendNetworkMessageSignal)
        SendNetworkMessageSignal(std::make_shared<matchnet::protocol::PostActivationConsumableNetworkSignal>(
            ItemDescriptor, post, gamePlay ? gamePlay->CurrentCount : 0));
    // An impact goes through the same fuse as the timers, so it cannot set off a grenade that has
    // already exploded. The weak reference lets a late contact find a fuse that is gone.
    std::weak_ptr<Fuse> weakFuse = fuse_;
    if (_ExplodeStrategy && presenter)
        _ExplodeStrategy->ApplyCollisionCheck(presenter->CurrentView(), [this, weakFuse] {
            if (auto f = weakFuse.lock()) CompleteFuse(f);
        });
}

void GrenadeConsumableController::OnPostActivation(
    const std::shared_ptr<matchnet::protocol::ActivationData>& objActivationData) {
    auto post = std::dynamic_pointer_cast<matchnet::protocol::GrenadePostActivationData>(objActivationData);
    if (!post) {
        if (_Logger) _Logger->LogError("Cant get postActivationData");
        return;
    }
    auto* presenter = Presenter();
    if (presenter && post->Position && post->Velocity)
        presenter->ProcessNetworkThrow(FloatExtensions::ToVector3(*post->Position),
                                       FloatExtensions::ToVector3(*post->Velocity), RoomClient);
    auto time = RecordOf<shared::protocol::DetonationTimeData>(_GrenadeData.get());
    if (time && fuse_ && !fuse_->done) {
        const float t = time->Time;
        const float delay = Delay();
        // With a delay of 3 and 6 seconds left, the offset becomes 3: the display jumps from 6 to
        // 3 and a second timer of 3 seconds ends the fuse before the main one would. With 2
        // seconds left there is no offset, and the main timer ends it 2 seconds later.
        if (t > delay) {
            time->TimeOffset = t - delay;
            // Thrown while still held: it goes off Delay seconds after the release.
            fuse_->offsetTimerId = NewTimerId("GrenadeOffset");
            std::weak_ptr<Fuse> weakFuse = fuse_;
            MakeTimer(fuse_->offsetTimerId, delay, [this, weakFuse] {
                if (auto f = weakFuse.lock()) CompleteFuse(f);
            });
        } else {
            time->TimeOffset = 0.0f;
        }
    }
    const auto unitId = Data ? Data->IdData : nullptr;
    if (!SignalBus) return;
    SignalBus->FireSignal(weapons::ThrowGrenadeInputSignal{unitId});
    SignalBus->FireSignal(weapons::GrenadeSelectAnimatorSignal{unitId, false});
    // Back to an empty gun after the throw: reload it at once.
    const auto active = Data && Data->ItemEquipmentData ? Data->ItemEquipmentData->ActiveItem() : nullptr;
    auto gun = weapons::ActiveWeapon::GunRecordOf(active ? active->Weapon.get() : nullptr);
    // A missing item, gun or ammunition record gives null here and no reload is asked for.
    const auto* ammo = gun && gun->GamePlayData ? gun->GamePlayData->Ammunition.get() : nullptr;
    if (ammo && ammo->IsClipEmpty())
        SignalBus->FireSignal(std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(unitId, true));
}

void GrenadeConsumableController::Explode(const std::shared_ptr<shared::protocol::GrenadeData>& grenade) {
    auto thrown = RecordOf<shared::protocol::ThrowData>(grenade.get());
    // Throw has already started the cooldown for a thrown grenade. This covers the one that blew
    // up in the local player's hand.
    if ((!thrown || !thrown->IsThrown) && Data && Data->IsLocalPlayer() && SignalBus)
        SignalBus->FireSignal(StartCoolDawnSignal{BattleButtonType::Grenade});
    auto* presenter = Presenter();
    // Null when the presenter has moved on to another grenade, so that one is not hidden by
    // mistake. The strategy calls below still run and receive the null object.
    engine::GameObject* object =
        presenter && presenter->CurrentGrenadeData == grenade ? presenter->CurrentObject() : nullptr;
    auto id = RecordOf<shared::protocol::IdIntData>(grenade.get());
    auto equipment = RecordOf<shared::protocol::EquipmentIdData>(grenade.get());
    if (object) {
        // Out of the hand first: the explosion happens where the grenade is.
        if (auto disposal = RecordOf<shared::protocol::DisposeAnimationData>(grenade.get()))
            disposal->DisposeAction();
        // Hidden and not destroyed, because the strategy calls below still take the object. Its
        // removal is left to the deconstruction signal, which carries the id and the time to wait.
        object->SetActive(false);
    }
    if (_ExplodeStrategy) {
        _ExplodeStrategy->DrawExplosion(
            object, _Defs.ItemVfxDef ? _Defs.ItemVfxDef->VfxPath.ValueOr(std::string()) : "");
        _ExplodeStrategy->ExplodeResult(object, id, equipment, _Defs);
        _ExplodeStrategy->ApplyExplosionDamage(object, id, equipment, _Defs);
    }
    auto* tech = _Defs.TechData();
    if (SignalBus)
        SignalBus->FireSignal(
            DeconstructionSignal{id, tech ? tech->DeconstructionTime : GrenadeTechData().DeconstructionTime});
    if (_Strategy) _Strategy->OnThrow = nullptr;
    _Strategy = nullptr;
    // Throw and Release test this flag, so a release timer that fires after the explosion does
    // nothing.
    if (auto detonation = RecordOf<shared::protocol::DetonationData>(grenade.get()))
        detonation->IsDetonated = true;
    if (fuse_ && !fuse_->offsetTimerId.empty()) KillTimers({fuse_->offsetTimerId});
}

void GrenadeConsumableController::OnUnitDead() {
    auto thrown = RecordOf<shared::protocol::ThrowData>(_GrenadeData.get());
    // A dead holder drops the grenade.
    if (Data && Data->IsSimulatedHere() && _Strategy && _GrenadeData && thrown && !thrown->IsThrown) Throw();
}

void GrenadeConsumableController::OnUnitAlive() {
    CancellationToken->RequestCancel();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::GrenadeConsumableController)
