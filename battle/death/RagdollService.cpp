/*
 * Fits units with ragdoll controllers that follow the ragdoll setting. When a unit is created, the
 * service gets its data group, builds the controllers through GetControllers and stores them under
 * the unit's id; a frame subscription then updates each stored controller.
 * RagdollDestroyController does all its work in its constructor, while RagdollActivateController
 * compares the setting again on each update.
 */
#include "battle/death/RagdollService.h"

#include <utility>

#include "battle/common/death/DeathViewControllers.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle {

namespace {

std::vector<engine::Ref<RagdollBoneView>> BonesOf(const matchnet::protocol::RagdollDataGroup* group) {
    std::vector<engine::Ref<RagdollBoneView>> bones;
    UnitRootView* root = group ? RootViewOf(group->ViewData.get()) : nullptr;
    if (!root) return bones;
    // The true argument includes bones on inactive objects, so limbs that are hidden at this
    // moment are collected too.
    for (RagdollBoneView* bone : root->gameObject()->GetComponentsInChildren<RagdollBoneView>(true))
        bones.emplace_back(bone);
    return bones;
}

// Weapon items are left out, so hiding the limbs does not switch off their objects.
bool IsLimb(const RagdollBoneView& bone) {
    return bone.BodyPartType != BodyPartType::None && !bone.IsWeaponItem();
}

}  // namespace

RagdollDestroyController::RagdollDestroyController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                   std::shared_ptr<core::FGSettingsService> settings,
                                                   std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)),
      _FgSettingsService(std::move(settings)),
      _RagdollBonesView(BonesOf(Data.get())) {
    // The setting is read only here: turning it on later does not bring back destroyed parts, and
    // turning it off later removes nothing from this unit.
    if (RagdollEnabled(_FgSettingsService.get())) return;
    for (RagdollBoneView* bone : LiveBones(_RagdollBonesView)) {
        if (bone->IsWeaponItem()) continue;
        // The joint first: it holds the body it is connected to.
        if (bone->CharacterJoint) engine::Object::Destroy(bone->CharacterJoint.get());
        if (bone->Rigidbody) engine::Object::Destroy(bone->Rigidbody.get());
        if (bone->BoneCollider) engine::Object::Destroy(bone->BoneCollider.get());
    }
}

RagdollActivateController::RagdollActivateController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<core::FGSettingsService> settings, std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)), _FgSettingsService(std::move(settings)) {
    for (auto& bone : BonesOf(Data.get()))
        if (IsLimb(*bone)) _RagdollBonesView.push_back(bone);
    _PreviousIsActive = RagdollEnabled(_FgSettingsService.get());
    // Applied once whatever the value, so the objects agree with _PreviousIsActive from the start.
    // UpdateController relies on that, since it calls SetActive only when the setting has changed.
    Apply(_PreviousIsActive);
}

void RagdollActivateController::Apply(bool active) {
    for (RagdollBoneView* bone : LiveBones(_RagdollBonesView)) bone->gameObject()->SetActive(active);
}

void RagdollActivateController::UpdateController() {
    const bool active = RagdollEnabled(_FgSettingsService.get());
    if (active == _PreviousIsActive) return;
    Apply(active);
    _PreviousIsActive = active;
}

void RagdollService::Load() {
    // The settings and the controller table are set up before the subscriptions, because the
    // handlers pass on the settings and use the table without a null check.
    if (!_FgSettingsService) _FgSettingsService = core::FGSettingsService::Defaults();
    _Controllers = std::make_unique<MappedIntArray<ControllerArray>>(PlayersCount);
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (!s->Data) return;
            auto group =
                matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::RagdollDataGroup>(
                    *s->Data);
            // The id chooses the slot in the table, so a unit without one gets no controllers.
            if (!group->IdData) return;
            _Controllers->Set(group->IdData->Id, GetControllers(group));
        },
        this);
    // Without an event provider the controllers are still created, but UpdateController is not
    // called on them from here.
    if (_EngineEventProvider)
        _update = _EngineEventProvider->OnUpdate().Subscribe([this] {
            for (const auto& slot : _Controllers->Data())
                for (const auto& controller : slot)
                    if (controller) controller->UpdateController();
        });
}

void RagdollService::Unload() {
    // Stops the frame updates; the controllers stay in _Controllers.
    _update.Reset();
}

DataControllersProcessor::Controllers RagdollService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    return {std::make_shared<RagdollDestroyController>(group, _FgSettingsService, _Logger)};
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::RagdollActivateController)
FOX_TYPE(fox::battle::RagdollDestroyController)
FOX_TYPE(fox::battle::RagdollService)
