/*
 * Switches a unit's body between alive and dead when the local death and live signals arrive. The
 * base class handles a signal first: it checks Condition(), sets the first-person flag and the
 * network views, then hands over to the subclass hook. The animation kind switches colliders and
 * signals the animator, while the ragdoll kind turns the body over to physics with a push. Their
 * conditions are opposites, so under a given setting only one of them acts on a signal. Root view
 * and bones are looked up once, at construction.
 */
#include "battle/common/death/DeathViewControllers.h"

#include <utility>

#include "battle/common/construction/RagdollUtils.h"
#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/FloatExtensions.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/UnitPhotonProcessor.h"

namespace fox::battle {

UnitRootView* RootViewOf(const shared::protocol::ViewData* view) {
    if (!view) return nullptr;
    engine::GameObject* root = nullptr;
    // The scene record is tried first. If the view is one, its Root decides the result even when
    // null, and UnitViewData is not tried.
    if (auto scene = view->CastView<UnitSceneData>())
        root = scene->Root.get();
    else if (auto unit = view->CastView<UnitViewData>())
        root = unit->Root.get();
    return root ? root->GetComponent<UnitRootView>() : nullptr;
}

// Bones can be destroyed while a controller still refers to them, so they are filtered at each
// use: three refs with one dead give two pointers. The result is for immediate use, not for
// keeping.
std::vector<RagdollBoneView*> LiveBones(const std::vector<engine::Ref<RagdollBoneView>>& bones) {
    std::vector<RagdollBoneView*> live;
    live.reserve(bones.size());
    for (const auto& bone : bones)
        if (bone) live.push_back(bone.get());
    return live;
}

namespace {

std::vector<engine::Ref<RagdollBoneView>> BonesUnder(UnitRootView* root) {
    std::vector<engine::Ref<RagdollBoneView>> bones;
    if (!root) return bones;
    // The true takes in inactive children too, so bones that are switched off at this moment are
    // not missed.
    for (RagdollBoneView* bone : root->gameObject()->GetComponentsInChildren<RagdollBoneView>(true))
        bones.emplace_back(bone);
    return bones;
}

engine::CharacterController* ControllerOf(const DeathDataGroup& group) {
    return CharacterControllerOf(group.CharacterControllerData.get());
}

bool IsLocal(const DeathDataGroup& group) {
    // Missing data counts as not local; the checks run left to right and guard the call at the
    // end.
    return group.LocalData && group.LocalData->_IsLocal && group.LocalData->IsLocal();
}

// Needs both the root and the person record; if either is missing, nothing is applied.
void FirePersons(UnitRootView* root, const DeathDataGroup& group) {
    if (root && group.PersonData) RagdollUtils::ApplyPersons(root, *group.PersonData);
}

}  // namespace

void BaseDeathViewController::DisableNetworkViews() {
    if (!_DataGroup->PhotonData || !_DataGroup->PhotonData->PhotonViews) return;
    // Views of other types and ones without a Controller are skipped. It is the Controller that is
    // disabled, not the view.
    for (const auto& view : *_DataGroup->PhotonData->PhotonViews)
        if (auto observed = std::dynamic_pointer_cast<matchnet::CharacterNetworkControllerView>(view))
            if (observed->Controller) observed->Controller->set_enabled(false);
}

// The character network controller is the only observed view; it synchronises no transform of its
// own, so there is nothing to reset before it comes back on (it takes the next state it reads).
void BaseDeathViewController::EnableNetworkViews() {
    if (!_DataGroup->PhotonData || !_DataGroup->PhotonData->PhotonViews) return;
    for (const auto& view : *_DataGroup->PhotonData->PhotonViews)
        if (auto observed = std::dynamic_pointer_cast<matchnet::CharacterNetworkControllerView>(view))
            if (observed->Controller) observed->Controller->set_enabled(true);
}

void BaseDeathViewController::RestorePerson() {
    // Without CurrentClientData the flag becomes false, as for a unit of another client.
    if (_DataGroup->PersonData)
        _DataGroup->PersonData->SetIsFPV(_DataGroup->CurrentClientData &&
                                         _DataGroup->CurrentClientData->IsCurrent());
}

void BaseDeathViewController::OnSignal(const DeathLocalSignal& signal) {
    if (!Condition()) return;
    // The flag and the network views are set before the hook because RagdollDeathViewController
    // sets them again in its own; the other order would overwrite its choice.
    if (_DataGroup->PersonData) _DataGroup->PersonData->SetIsFPV(false);
    DisableNetworkViews();
    OnDeathSignal(signal);
}

void BaseDeathViewController::OnSignal(const LiveLocalSignal& signal) {
    if (!Condition()) return;
    RestorePerson();
    // An empty CheckNetworkViews function counts as false in both subclasses, and the network
    // views are then left as they are.
    if (ActivateNetworkViews()) EnableNetworkViews();
    OnLiveSignal(signal.Id);
}

// The initialisers read _DataGroup because group has already been moved from. _UnitRootView must
// stay declared before _RagdollBones, which is collected from it.
AnimationDeathViewController::AnimationDeathViewController(std::shared_ptr<DeathDataGroup> group,
                                                           std::shared_ptr<core::FGSettingsService> settings,
                                                           std::shared_ptr<core::SignalBus> bus,
                                                           std::function<bool()> checkNetworkViews)
    : BaseDeathViewController(std::move(group)),
      _FgSettingsService(std::move(settings)),
      _SignalBus(std::move(bus)),
      _UnitRootView(RootViewOf(_DataGroup->ViewData.get())),
      _RagdollBones(BonesUnder(_UnitRootView.get())),
      CheckNetworkViews(std::move(checkNetworkViews)) {}

void AnimationDeathViewController::Apply(const std::shared_ptr<shared::protocol::IdIntData>& id, bool dead) {
    const auto bones = LiveBones(_RagdollBones);
    // The steps take the same dead flag, so a return to life runs the identical sequence with
    // false.
    RagdollUtils::ApplyCharacterController(ControllerOf(*_DataGroup), dead);
    RagdollUtils::ApplyBulletCatcher(bones, dead);
    RagdollUtils::ApplyWeaponRagdoll(bones, dead);
    // This signal carries the id that came with the event, the animator signal below the group's
    // own IdData.
    if (_SignalBus) _SignalBus->FireSignal(WeaponCollidersEnabledSignal{id, dead});
    FirePersons(_UnitRootView.get(), *_DataGroup);
    if (_SignalBus) _SignalBus->FireSignal(DeathAnimatorSignal{_DataGroup->IdData, dead});
}

void AnimationDeathViewController::OnDeathSignal(const DeathLocalSignal& signal) {
    _IsDead = true;
    Apply(signal.ReceiverId, true);
}

void AnimationDeathViewController::OnLiveSignal(const std::shared_ptr<shared::protocol::IdIntData>& id) {
    // Cleared before the check, so IsDead() turns false even when the body is not switched back.
    _IsDead = false;
    if (!ActivateNetworkViews()) return;
    Apply(id, false);
}

// The root view is declared before the bones here as well, so it is ready when they are collected
// from it.
RagdollDeathViewController::RagdollDeathViewController(std::shared_ptr<DeathDataGroup> group,
                                                       std::shared_ptr<core::FGSettingsService> settings,
                                                       std::shared_ptr<core::SignalBus> bus,
                                                       std::function<bool()> checkNetworkViews)
    : BaseDeathViewController(std::move(group)),
      _FgSettingsService(std::move(settings)),
      _UnitRootView(RootViewOf(_DataGroup->ViewData.get())),
      _SignalBus(std::move(bus)),
      CheckNetworkViews(std::move(checkNetworkViews)),
      _RagdollBones(BonesUnder(_UnitRootView.get())) {}

void RagdollDeathViewController::OnDeathSignal(const DeathLocalSignal& signal) {
    // Takes back the switch to third person made in OnSignal: this client's own unit asks for
    // first person again.
    RestorePerson();
    UnitRootView* root = _UnitRootView.get();
    const auto bones = LiveBones(_RagdollBones);
    // Missing push data or a missing force gives a zero vector; the ragdoll is still applied.
    const engine::Vector3 push =
        _DataGroup->DamagePushData && _DataGroup->DamagePushData->DirectionalForce
            ? FloatExtensions::ToVector3(*_DataGroup->DamagePushData->DirectionalForce)
            : engine::Vector3{0, 0, 0};
    // The root is null if the unit had no root view at construction; the third-person view is then
    // passed as null as well.
    RagdollUtils::ApplyRagdoll(root, root ? root->GetView<ThirdPersonView>() : nullptr, bones, true,
                               IsLocal(*_DataGroup), true, push);
    RagdollUtils::ApplyWeaponRagdoll(bones, true);
    if (_SignalBus) _SignalBus->FireSignal(WeaponCollidersEnabledSignal{signal.ReceiverId, true});
    FirePersons(root, *_DataGroup);
    // Reverses the DisableNetworkViews of OnSignal, so when the check passes the controllers are
    // enabled during the ragdoll.
    if (ActivateNetworkViews()) EnableNetworkViews();
}

// The counterpart of the ragdoll step: the same calls with false and no push. Shared by the return
// to life and the start of the game.
void RagdollDeathViewController::Animate() {
    UnitRootView* root = _UnitRootView.get();
    const auto bones = LiveBones(_RagdollBones);
    RagdollUtils::ApplyRagdoll(root, root ? root->GetView<ThirdPersonView>() : nullptr, bones, false,
                               IsLocal(*_DataGroup), true, engine::Vector3{0, 0, 0});
    RagdollUtils::ApplyWeaponRagdoll(bones, false);
}

void RagdollDeathViewController::OnLiveSignal(const std::shared_ptr<shared::protocol::IdIntData>& id) {
    // If the check fails the body is left as it is, although OnSignal has already restored the
    // first-person flag.
    if (!ActivateNetworkViews()) return;
    Animate();
    if (_SignalBus) _SignalBus->FireSignal(WeaponCollidersEnabledSignal{id, false});
    FirePersons(_UnitRootView.get(), *_DataGroup);
}

// Does not ask Condition(), so it also works with the Ragdoll setting off. Unlike OnLiveSignal it
// consults no network check and sends no collider signal.
void RagdollDeathViewController::OnGameIsReady() {
    Animate();
    FirePersons(_UnitRootView.get(), *_DataGroup);
}

}  // namespace fox::battle
