/*
 * Moves an already built weapon model between a unit's first-person arms and its third-person
 * body, and measures a gun's sights for aiming. Calls arrive through OnViewConstructed of the
 * base, which drops them when Settings() finds no definitions. The family's override then takes
 * the item off one person's bone sync and pushes it onto the other's, and when the weapon is held
 * it parents the model under the spawn root in between. The first-person gun also subscribes to
 * the camera host's IK controller, and its IK passes write the aim rotation and position into the
 * shared construction data.
 */
#include "battle/common/weapons/WeaponViewProcessors.h"

#include <algorithm>
#include <utility>

#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/movement/CrouchNodeView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/WeaponViewController.h"
#include "battle/common/weapons/WeaponViewExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemConfigsExtension.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::weapons {

namespace {

// Layer names for SetModelLayer: the first for models on the body or dropped, the second for
// models held in the first-person arms.
constexpr const char* kBonesLayer = "Bones";
constexpr const char* kPlayerHandsLayer = "Interaction/PlayerHands";

}  // namespace

// ---- key ----

bool WeaponViewControllerData::Equals(const WeaponViewControllerData& other) const {
    // A key without construction data equals nothing, not even itself.
    if (!ConstructData || !other.ConstructData || !ConstructData->Equals(*other.ConstructData)) return false;
    const auto* a = EquipmentItemDataGroup ? EquipmentItemDataGroup->IdData.get() : nullptr;
    const auto* b = other.EquipmentItemDataGroup ? other.EquipmentItemDataGroup->IdData.get() : nullptr;
    // With both ids present their values decide; otherwise the keys match only if both ids are
    // missing. The two views take no part in equality or in the hash.
    return a && b ? a->Id == b->Id : a == b;
}

std::int32_t WeaponViewControllerData::GetHashCode() const {
    const std::int32_t data = ConstructData ? ConstructData->GetHashCode() : 0;
    const auto* id = EquipmentItemDataGroup ? EquipmentItemDataGroup->IdData.get() : nullptr;
    // Added as unsigned so that an overflowing sum wraps around; signed overflow would be
    // undefined behaviour.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(data) +
                                     static_cast<std::uint32_t>(id ? id->GetHashCode() : 0));
}

// ---- base ----

const std::shared_ptr<shared::protocol::WrappedDefinitionsData> WeaponViewProcessorBase::Settings() const {
    const auto& data = WeaponViewData.ConstructData;
    auto wrapped =
        data && data->Weapon ? data->Weapon->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    // A wrapper without Definitions counts as no settings. A non-null result also proves that
    // ConstructData is set, which the OnViewConstructedWithSettings overrides rely on when they
    // dereference it unchecked.
    return wrapped && wrapped->Definitions ? wrapped : nullptr;
}

core::ViewsContainer* WeaponViewProcessorBase::ThirdPersonContainer() const {
    battle::UnitRootView* views = Controller.UnitViews();
    return views ? views->GetView<ThirdPersonView>() : nullptr;
}

// Gives the camera host, not the FirstPersonView itself; WeaponViewExtensions searches below the
// host for the arms, the rig and the syncs.
core::ViewsContainer* WeaponViewProcessorBase::FirstPersonContainer() const {
    battle::UnitRootView* views = Controller.UnitViews();
    return views ? views->GetView<CameraHostView>() : nullptr;
}

ItemRootView* WeaponViewProcessorBase::FirstItemRoot(bool (*isKind)(const ItemRootView&)) const {
    battle::UnitRootView* views = Controller.UnitViews();
    if (!views) return nullptr;
    const auto person = PersonType();
    // Kind and person type are tested together, so a root of the right kind that belongs to the
    // other person is passed over and the search goes on.
    return views->FindView<ItemRootView>(
        [&](const ItemRootView& root) { return isKind(root) && root.PersonType() == person; });
}

void WeaponViewProcessorBase::ParentModelTo(core::View* root, bool reset) const {
    core::ViewsContainer* model = Model();
    if (!model || !root) return;
    // False keeps the local pose instead of the world pose, so the model moves along with its new
    // root. When the root is missing the model stays under its old parent.
    model->transform()->SetParent(root->transform(), false);
    if (reset)
        model->transform()->SetLocalPositionAndRotation(engine::Vector3{0, 0, 0},
                                                        engine::Quaternion::identity);
}

void WeaponViewProcessorBase::SetModelLayer(const char* layer) const {
    core::ViewsContainer* model = Model();
    const int index = engine::LayerMask::NameToLayer(layer);
    // NameToLayer gives a negative index for an unknown name; the model then keeps the layers it
    // has.
    if (!model || index < 0) return;
    engine::GameObject* object = model->gameObject();
    object->set_layer(index);
    // Children do not inherit a layer from their parent, so it is set on each one, inactive ones
    // included, or parts shown later would still be on the old layer.
    for (auto* child : object->GetComponentsInChildren<engine::Transform>(true))
        if (child->gameObject()) child->gameObject()->set_layer(index);
}

// ---- guns ----

template <class TRootView>
GunView* GunViewProcessor<TRootView>::Gun() const {
    core::ViewsContainer* model = this->Model();
    // A weapon without a shoot definition has no gun here, even if its model contains a GunView.
    // Callers must expect null; PushGunToView then pushes nothing.
    if (!model || !ShootDef()) return nullptr;
    if (auto* gun = dynamic_cast<GunView*>(model)) return gun;
    return model->gameObject()->template GetComponentInChildren<GunView>(true);
}

template <class TRootView>
engine::Animator* GunViewProcessor<TRootView>::GunAnimator() const {
    GunView* gun = Gun();
    auto* view = gun ? gun->gameObject()->template GetComponentInChildren<GunAnimatorView>(true) : nullptr;
    return view ? view->Animator.get() : nullptr;
}

template <class TRootView>
std::shared_ptr<shared::protocol::GunGamePlayData> GunViewProcessor<TRootView>::GunGamePlayData() const {
    const auto& data = this->WeaponViewData.ConstructData;
    auto record = data ? ActiveWeapon::GunRecordOf(data->Weapon.get()) : nullptr;
    return record ? record->GamePlayData : nullptr;
}

template <class TRootView>
std::shared_ptr<shared::ItemShootDef> GunViewProcessor<TRootView>::ShootDef() const {
    const auto& data = this->WeaponViewData.ConstructData;
    auto record = data ? ActiveWeapon::GunRecordOf(data->Weapon.get()) : nullptr;
    auto defs = ActiveWeapon::DefinitionsOf(record.get());
    // The definition in the weapon's gun record wins; the weapon's own wrapped definitions are the
    // fallback when the record or its ShootDef is missing.
    if (defs && defs->ShootDef) return defs->ShootDef;
    auto wrapped = this->Settings();
    return wrapped ? wrapped->template Get<shared::ItemShootDef>() : nullptr;
}

// Not gated by Settings(), unlike the view callbacks. The two capsules are independent: a model
// with one of them still gets that one switched.
template <class TRootView>
void GunViewProcessor<TRootView>::TriggerWeaponColliders(bool active) {
    core::ViewsContainer* model = this->Model();
    if (!model) return;
    engine::GameObject* object = model->gameObject();
    if (auto* view = object->template GetComponentInChildren<ui::GunColliderView>(true))
        if (view->MyCapsuleCollider) view->MyCapsuleCollider->set_enabled(active);
    if (auto* view = object->template GetComponentInChildren<FrontColliderView>(true))
        if (view->MyCapsuleCollider) view->MyCapsuleCollider->set_enabled(active);
}

// The template's bodies live in this file, so it has to be instantiated here for each root in use.
// A gun family with another root needs its own line, or its users fail to link.
template class GunViewProcessor<GunRootView>;
template class GunViewProcessor<PistolRootView>;

// ---- first-person gun ----

FpvGunViewProcessor::FpvGunViewProcessor(WeaponViewController& controller, WeaponViewControllerData data,
                                         std::shared_ptr<core::SettingsGameService> settings)
    : GunViewProcessor(controller, std::move(data)), _Settings(std::move(settings)) {}

FpvGunViewProcessor::~FpvGunViewProcessor() {
    *_Alive = false;
}

// For a drop the gun goes from the arms to the body and the method ends there, leaving animators
// and aim data untouched. Otherwise the gun leaves the body, is parented at the spawn root's
// origin and goes onto the arms' rig. In both cases the old rig is released before the new one
// takes the gun.
void FpvGunViewProcessor::OnViewConstructedWithSettings(bool isForDrop) {
    if (engine::Animator* animator = GunAnimator()) animator->updateMode = engine::AnimatorUpdateMode::Normal;
    core::ViewsContainer* first = FirstPersonContainer();
    core::ViewsContainer* third = ThirdPersonContainer();
    if (isForDrop) {
        WeaponViewExtensions::DisposeGunFromView<FirstPersonView>(first);
        WeaponViewExtensions::PushGunToView<ThirdPersonView>(third, Gun());
        SetModelLayer(kBonesLayer);
        return;
    }
    WeaponViewExtensions::DisposeGunFromView<ThirdPersonView>(third);
    ParentModelTo(WeaponSpawnRootView(), true);
    WeaponViewExtensions::PushGunToView<FirstPersonView>(first, Gun());
    SetModelLayer(kPlayerHandsLayer);

    const auto& data = *WeaponViewData.ConstructData;
    // The body's animator is changed along with that of the arms, although the gun itself is in
    // the arms.
    if (battle::UnitRootView* views = Controller.UnitViews()) {
        if (Controller.FirstPersonAnimator)
            Controller.FirstPersonAnimator->ChangeAnimator(views->GetView<FirstPersonView>(), data);
        if (Controller.ThirdPersonAnimator)
            Controller.ThirdPersonAnimator->ChangeAnimator(views->GetView<ThirdPersonView>(), data);
    }
    // Searched once per processor. A search that finds nothing still stores an empty list, so it
    // is not repeated on later constructions.
    if (!SightAdjustmentPoints) FindAdjustmentPoints();
    if (core::ViewsContainer* model = Model())
        if (auto* pivot = model->gameObject()->GetComponentInChildren<aim::AimInertiaPivotView>(true)) {
            // The pivot's position relative to its parent is copied into the construction data,
            // where code without access to the model can read it.
            const engine::Vector3 p = pivot->transform()->localPosition();
            WeaponViewData.ConstructData->AimInertiaPivotPosition = {p.x, p.y, p.z};
        }
    SubscribeIK();
}

void FpvGunViewProcessor::FindAdjustmentPoints() {
    std::vector<engine::Ref<SightAdjustmentView>> chosen;
    core::ViewsContainer* model = Model();
    if (model) {
        const auto all = model->gameObject()->GetComponentsInChildren<SightAdjustmentView>(true);
        for (SightAdjustmentView* point : all) {
            // Base points decide how many entries there are; a sight merely replaces the base
            // point of its index. With bases 0 and 1 and a sight 0, the result is sight 0, base 1;
            // a sight 2 without a base 2 is ignored.
            if (point->AdjustmentPointType() != AdjustmentPointType::Base) continue;
            SightAdjustmentView* pick = point;
            for (SightAdjustmentView* sight : all)
                if (sight->AdjustmentPointType() == AdjustmentPointType::Sight &&
                    sight->Index() == point->Index()) {
                    pick = sight;
                    break;
                }
            chosen.emplace_back(pick);
        }
        // OnAnimatorIK takes the line from entry 0 to entry 1 as the sight line, so order matters
        // and the search order cannot be relied on. Points of equal index keep the order they were
        // found in.
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
    }
    SightAdjustmentPoints = std::move(chosen);
}

engine::Transform* FpvGunViewProcessor::CameraTransform() const {
    core::ViewsContainer* host = FirstPersonContainer();
    if (!host) return nullptr;
    // The crouch node below the host is preferred as the camera pose; the host's own transform is
    // the fallback.
    if (auto* node = host->gameObject()->GetComponentInChildren<movement::CrouchNodeView>(true))
        return node->transform();
    return host->transform();
}

void FpvGunViewProcessor::SubscribeIK() {
    // Construction can run many times, and without this check each run would add another handler.
    // If no IK controller is found the field stays empty and the next construction tries again.
    if (_IkController) return;
    core::ViewsContainer* host = FirstPersonContainer();
    auto* ik = host ? host->gameObject()->GetComponentInChildren<AnimatorIKController>(true) : nullptr;
    if (!ik) return;
    _IkController = ik;
    // The handler is not removed when the processor is destroyed. It holds a weak reference to
    // _Alive, which expires with the processor, so a later IK pass does not call through a
    // dangling this.
    std::weak_ptr<bool> alive = _Alive;
    ik->OnAnimatorUpdateIK.Add([this, alive] {
        if (!alive.expired()) OnAnimatorIK();
    });
}

float FpvGunViewProcessor::AimDepth() {
    const auto& data = WeaponViewData.ConstructData;
    auto id = data->Weapon ? data->Weapon->GetData<shared::protocol::IdIntData>() : nullptr;
    const std::int32_t itemId = id ? id->Id : 0;
    // CachedItemId starts empty, so the first call always does the lookup. A failed lookup is
    // remembered too: the depth stays 0 until the item id changes.
    if (CachedItemId && *CachedItemId == itemId) return CurrentDepth.value_or(0.0f);
    CachedItemId = itemId;
    CurrentDepth = std::nullopt;
    auto wrapped = Settings();
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    if (name && name->Name && Controller.ItemConfigs)
        if (auto configs = Controller.ItemConfigs->GetItemConfigs(*name->Name))
            if (auto aiming = configs->GetConfig<matchnet::ItemAimingConfig>())
                CurrentDepth = matchnet::ItemConfigsExtension::GetDepth(*aiming, &data->Upgrades);
    return CurrentDepth.value_or(0.0f);
}

void FpvGunViewProcessor::OnAnimatorIK() {
    // Sight points are unset until the first construction that is not for a drop has searched for
    // them.
    if (!Controller.IsCurrent() || !Model() || !SightAdjustmentPoints) return;
    engine::Transform* camera = CameraTransform();
    RecoilRootView* positionRoot = WeaponPositionRootView();
    GunRootView* spawnRoot = WeaponSpawnRootView();
    if (!camera || !positionRoot || !spawnRoot) return;
    const auto& points = *SightAdjustmentPoints;
    auto& data = *WeaponViewData.ConstructData;
    if (points.size() >= 2 && points[0] && points[1]) {
        const engine::Vector3 d = points[1]->transform()->position() - points[0]->transform()->position();
        // This rotation is the deviation of the sight line from the spawn root's forward. Applied
        // to the camera's forward, it gives the direction the root must face for the sight line to
        // run along the view. If the sights point 2 degrees below the root's forward in the same
        // vertical plane, the root has to look 2 degrees above the camera's forward.
        const engine::Quaternion r = engine::Quaternion::FromToRotation(d, spawnRoot->transform()->forward());
        const engine::Vector3 forward = r * camera->forward();
        const engine::Quaternion q = engine::Quaternion::LookRotation(forward, camera->up());
        // The root is turned for a moment so that the engine converts the world rotation into one
        // local to its parent. Restoring it leaves the visible pose alone, and must happen before
        // the position step below, which measures the model where it really is.
        const engine::Quaternion saved = spawnRoot->transform()->rotation();
        spawnRoot->transform()->set_rotation(q);
        const engine::Quaternion local = spawnRoot->transform()->localRotation();
        data.AimRotation = {local.x, local.y, local.z, local.w};
        spawnRoot->transform()->set_rotation(saved);
    }
    // One point is enough for the position, so a gun with a single sight point gets an AimPosition
    // but keeps its previous AimRotation.
    if (!points.empty() && points[0]) {
        const engine::Vector3 offset =
            points[0]->transform()->position() - positionRoot->transform()->position();
        // Where the position root must be for the first sight point to lie AimDepth ahead of the
        // camera. With the camera at the origin facing +z, depth 0.2 and offset (0, 0.05, 0.1),
        // the target is (0, -0.05, 0.1), which puts the point at (0, 0, 0.2).
        const engine::Vector3 target = camera->position() + camera->forward() * AimDepth() - offset;
        engine::Transform* parent = positionRoot->transform()->parent();
        // Stored relative to the root's parent; without a parent, local and world positions are
        // the same.
        const engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
        CachedLocalAdjustedPosition = local;
        data.AimPosition = {local.x, local.y, local.z};
    }
}

// ---- third-person gun ----

void TpvGunViewProcessor::OnViewConstructedWithSettings(bool isForDrop) {
    // The body's gun animates in step with physics, while the first-person one uses the normal
    // frame update.
    if (engine::Animator* animator = GunAnimator())
        animator->updateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    if (!isForDrop) {
        // No reset here: unlike the first-person gun, the model keeps its local offset under the
        // root.
        ParentModelTo(WeaponSpawnRootView(), false);
        WeaponViewExtensions::DisposeGunFromView<FirstPersonView>(FirstPersonContainer());
        WeaponViewExtensions::PushGunToView<ThirdPersonView>(ThirdPersonContainer(), Gun());
        if (battle::UnitRootView* views = Controller.UnitViews(); views && Controller.ThirdPersonAnimator)
            Controller.ThirdPersonAnimator->ChangeAnimator(views->GetView<ThirdPersonView>(),
                                                           *WeaponViewData.ConstructData);
    }
    // Runs for a drop as well, where it is the only change made to the model besides the animator
    // mode.
    SetModelLayer(kBonesLayer);
}

// ---- pistols ----

const std::vector<std::string>& PistolViewProcessor::ConstructionLayer() const {
    // Replaces the Primary and Secondary layers inherited from GunViewProcessor. The vector is
    // static because it is returned by reference.
    static const std::vector<std::string> layer{"Additional"};
    return layer;
}

// Unlike Gun(), this does not ask for a shoot definition.
weapons::PistolView* PistolViewProcessor::Pistol() const {
    core::ViewsContainer* model = Model();
    if (!model) return nullptr;
    if (auto* pistol = dynamic_cast<weapons::PistolView*>(model)) return pistol;
    return model->gameObject()->GetComponentInChildren<weapons::PistolView>(true);
}

void PistolViewProcessor::LogReconstruct(bool isForDrop) const {
    core::ConsoleLog::Log(rt::Format("Try reconstruct {0} view for drop {1}", GetType().Name(),
                                     std::string(isForDrop ? "True" : "False")));
}

void FpvPistolViewProcessor::OnViewConstructedWithSettings(bool isForDrop) {
    LogReconstruct(isForDrop);
    core::ViewsContainer* first = FirstPersonContainer();
    core::ViewsContainer* third = ThirdPersonContainer();
    if (isForDrop) {
        WeaponViewExtensions::DisposeItemFromBonePersonView<PistolToBoneSync>(first);
        WeaponViewExtensions::PushItemToBoneInPersonView<PistolToBoneSync>(third, Pistol());
        SetModelLayer(kBonesLayer);
        return;
    }
    WeaponViewExtensions::DisposeItemFromBonePersonView<PistolToBoneSync>(third);
    // Must come before the push, which hands the sync the pistol's current parent as the place to
    // return to. Pushed first, a pistol that is itself the model would be given its old parent.
    ParentModelTo(WeaponSpawnRootView(), true);
    WeaponViewExtensions::PushItemToBoneInPersonView<PistolToBoneSync>(first, Pistol());
    SetModelLayer(kPlayerHandsLayer);
}

void TpvPistolViewProcessor::OnViewConstructedWithSettings(bool isForDrop) {
    LogReconstruct(isForDrop);
    // A dropped third-person pistol stays where the body let it go.
    if (isForDrop) return;
    ParentModelTo(WeaponSpawnRootView(), true);
    // A missing container or sync only logs a warning in these helpers, so the push onto the body
    // is still tried.
    WeaponViewExtensions::DisposeItemFromBonePersonView<PistolToBoneSync>(FirstPersonContainer());
    WeaponViewExtensions::PushItemToBoneInPersonView<PistolToBoneSync>(ThirdPersonContainer(), Pistol());
}

// ---- melee ----

const std::vector<std::string>& MeleeViewProcessor::ConstructionLayer() const {
    static const std::vector<std::string> layer{"Melee"};
    return layer;
}

ui::KnifeView* MeleeViewProcessor::Knife() const {
    core::ViewsContainer* model = Model();
    if (!model) return nullptr;
    if (auto* knife = dynamic_cast<ui::KnifeView*>(model)) return knife;
    return model->gameObject()->GetComponentInChildren<ui::KnifeView>(true);
}

// Same sequence as the first-person pistol, with the melee sync: release the knife from the person
// losing it, parent the model if it is held, then push. A drop skips the parenting, so the model
// keeps its present parent.
void FpvMeleeViewProcessor::OnViewConstructedWithSettings(bool isForDrop) {
    core::ViewsContainer* first = FirstPersonContainer();
    core::ViewsContainer* third = ThirdPersonContainer();
    if (isForDrop) {
        WeaponViewExtensions::DisposeKnifeFromView(first);
        WeaponViewExtensions::PushItemToBoneInPersonView<MeleeToBoneSync>(third, Knife());
        SetModelLayer(kBonesLayer);
        return;
    }
    WeaponViewExtensions::DisposeKnifeFromView(third);
    ParentModelTo(WeaponSpawnRootView(), true);
    WeaponViewExtensions::PushItemToBoneInPersonView<MeleeToBoneSync>(first, Knife());
    SetModelLayer(kPlayerHandsLayer);
}

void TpvMeleeViewProcessor::OnViewConstructedWithSettings(bool isForDrop) {
    // A drop changes nothing for the third-person knife: it keeps its parent, sync and layer.
    if (isForDrop) return;
    ParentModelTo(WeaponSpawnRootView(), true);
    WeaponViewExtensions::DisposeKnifeFromView(FirstPersonContainer());
    WeaponViewExtensions::PushItemToBoneInPersonView<MeleeToBoneSync>(ThirdPersonContainer(), Knife());
}

}  // namespace fox::battle::weapons

// Names are fully qualified because these lines stand outside the namespace. The templates
// WeaponViewProcessor and GunViewProcessor have no entry here; they use FOX_INLINE_CLASS in the
// header.
FOX_TYPE(fox::battle::weapons::WeaponViewProcessorBase)
FOX_TYPE(fox::battle::weapons::MeleeViewProcessor)
FOX_TYPE(fox::battle::weapons::PistolViewProcessor)
FOX_TYPE(fox::battle::weapons::FpvGunViewProcessor)
FOX_TYPE(fox::battle::weapons::TpvGunViewProcessor)
FOX_TYPE(fox::battle::weapons::FpvPistolViewProcessor)
FOX_TYPE(fox::battle::weapons::TpvPistolViewProcessor)
FOX_TYPE(fox::battle::weapons::FpvMeleeViewProcessor)
FOX_TYPE(fox::battle::weapons::TpvMeleeViewProcessor)

FOX_TYPE(fox::battle::weapons::IWeaponViewProcessor)
