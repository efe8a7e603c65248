#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/IEncapsulateException.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Image.h"
#include "match-network/state/ControlPointLevelView.h"
#include "runtime/Object.h"
#include "shared-logic/data/PersonType.h"

// The small views on the scene objects of characters, weapons and effects that services find by type,
// to use their transforms or the references they hold.
namespace fox::ui {

// A shared asset used only as an identity: two link views belong together when they name the same one.
class Link final : public rt::Object {
    FOX_CLASS(Link, "Assets.Scripts.Link", rt::Object)
public:
    Link() = default;
    explicit Link(std::string name) : name(std::move(name)) {}
    std::string name;
};

// A named attachment point or part of an item model, matched to its slot by its link.
class LinkView : public core::ViewsContainer {
    FOX_CLASS(LinkView, "UI.Markers.LinkView", core::ViewsContainer)
public:
    const std::shared_ptr<Link>& GetLink() const { return _link; }
    void SetLink(std::shared_ptr<Link> link) { _link = std::move(link); }

protected:
    LinkView() = default;

private:
    std::shared_ptr<Link> _link;
};

class GripPointView final : public LinkView {
    FOX_CLASS(GripPointView, "UI.Markers.GripPointView", LinkView)
};
class HandPointView final : public LinkView {
    FOX_CLASS(HandPointView, "UI.Markers.HandPointView", LinkView)
};
class MuzzlePointView final : public LinkView {
    FOX_CLASS(MuzzlePointView, "UI.Markers.MuzzlePointView", LinkView)
};
class SightPointView final : public LinkView {
    FOX_CLASS(SightPointView, "UI.Markers.SightPointView", LinkView)
};
class MagazinePointView final : public LinkView {
    FOX_CLASS(MagazinePointView, "UI.Markers.MagazinePointView", LinkView)
};
class FlashlightPointView final : public LinkView {
    FOX_CLASS(FlashlightPointView, "UI.Markers.FlashlightPointView", LinkView)
};
class LaserDesignatorPointView final : public LinkView {
    FOX_CLASS(LaserDesignatorPointView, "UI.Markers.LaserDesignatorPointView", LinkView)
};
// A target of the character's weapon rig.
class IKRigView final : public LinkView {
    FOX_CLASS(IKRigView, "UI.Markers.IKRigView", LinkView)
};
// A grip point of a weapon that a rig target is snapped onto.
class IKWeaponView final : public LinkView {
    FOX_CLASS(IKWeaponView, "UI.Markers.IKWeaponView", LinkView)
};

// The root of an exchangeable part of a weapon model (its link names the socket it fits); the
// renderers below it are left out of the model's bounds.
class UpgradeView : public LinkView, public core::IEncapsulateException {
    FOX_CLASS(UpgradeView, "UI.Markers.UpgradeView", LinkView, core::IEncapsulateException)
};
class ScopePartView final : public UpgradeView {
    FOX_CLASS(ScopePartView, "UI.Markers.ScopePartView", UpgradeView)
};
// Kept under the weapons' name that the magazine's bone sync and the model lookups use.
class MagazinePartView final : public UpgradeView {
    FOX_CLASS(MagazinePartView, "GamePlay.Weapons.MagazinePartView", UpgradeView)
};
class FlashLightPartView final : public UpgradeView {
    FOX_CLASS(FlashLightPartView, "UI.Markers.FlashLightPartView", UpgradeView)
};
class LaserDesignatorPartView final : public UpgradeView {
    FOX_CLASS(LaserDesignatorPartView, "UI.Markers.LaserDesignatorPartView", UpgradeView)
};
// The part of slot group "RVG".
class RVGPartView final : public UpgradeView {
    FOX_CLASS(RVGPartView, "UI.Markers.RVGPartView", UpgradeView)
};

// The bullet and barrel parts of a weapon model.
class BulletPartView final : public UpgradeView {
    FOX_CLASS(BulletPartView, "BulletPartView", UpgradeView)
};
class BarrelPartView final : public UpgradeView {
    FOX_CLASS(BarrelPartView, "BarrelPartView", UpgradeView)
};
// Anchor points of a body part and of a bullet part.
class BodyPointView final : public LinkView {
    FOX_CLASS(BodyPointView, "BodyPointView", LinkView)
};
class BulletPointView final : public LinkView {
    FOX_CLASS(BulletPointView, "BulletPointView", LinkView)
};
// The cartridge pack of a bullet part.
class BulletPackView final : public core::View {
    FOX_CLASS(BulletPackView, "BulletPackView", core::View)
};

// One bullet model and the weapon kinds whose bullet it is.
struct BulletType {
    std::vector<std::string> Types;
    engine::Ref<engine::GameObject> Bullet;
};

// The bullet model switch of a bullet part.
class BulletTypeView final : public core::View {
    FOX_CLASS(BulletTypeView, "BulletTypeView", core::View)
public:
    std::vector<BulletType> _Bullets;

    // Shows this view and exactly the bullets that list `type`.
    void SetBulletActive(const std::string& type);
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (BulletType& bullet : _Bullets) remap(bullet.Bullet);
    }
};

// The weights of an IK goal or hint, faded by the animator curve `CurveName`.
class IKView : public core::View {
    FOX_CLASS(IKView, "UI.Markers.IKView", core::View)
public:
    float PositionWeight = 1;
    float RotationWeight = 1;
    std::string CurveName;
};

// A hand or foot goal, with an optional rotation offset.
class IKGoalView final : public IKView {
    FOX_CLASS(IKGoalView, "UI.Markers.IKGoalView", IKView)
public:
    engine::AvatarIKGoal Goal = engine::AvatarIKGoal::LeftHand;
    bool _UseOffset = false;
    engine::Vector3 _RotationOffset{};

    // The world rotation, turned by the offset (on the right) when it is used.
    engine::Quaternion GetRotation() const;
};

// An elbow or knee hint.
class IKHintView final : public IKView {
    FOX_CLASS(IKHintView, "UI.Markers.IKHintView", IKView)
public:
    engine::AvatarIKHint Hint = engine::AvatarIKHint::LeftElbow;
};

// The weapon rig of a character: its rig targets below it.
class RigSetupView final : public core::ViewsContainer {
    FOX_CLASS(RigSetupView, "UI.Markers.RigSetupView", core::ViewsContainer)
};

// The rig the animator's IK drives: its goal and hint views below it.
class RuntimeRigView final : public core::ViewsContainer {
    FOX_CLASS(RuntimeRigView, "UI.Markers.RuntimeRigView", core::ViewsContainer)
};

// The bones item models are synchronised to.
class WeaponBoneView final : public core::View {
    FOX_CLASS(WeaponBoneView, "UI.Markers.WeaponBoneView", core::View)
};
class MagazineBoneView final : public core::View {
    FOX_CLASS(MagazineBoneView, "UI.Markers.MagazineBoneView", core::View)
};
class PistolBoneView final : public core::View {
    FOX_CLASS(PistolBoneView, "UI.Markers.PistolBoneView", core::View)
};
class MeleeBoneView final : public core::View {
    FOX_CLASS(MeleeBoneView, "UI.Markers.MeleeBoneView", core::View)
};
class HealBoneView final : public core::View {
    FOX_CLASS(HealBoneView, "UI.Markers.HealBoneView", core::View)
};
// Roots and models of guns and other held items.
class UnitGunsRootView final : public core::View {
    FOX_CLASS(UnitGunsRootView, "UI.Markers.UnitGunsRootView", core::View)
};
class GunConstructionRootView final : public core::View {
    FOX_CLASS(GunConstructionRootView, "UI.Markers.GunConstructionRootView", core::View)
};
class GunBodyView final : public core::ViewsContainer {
    FOX_CLASS(GunBodyView, "UI.Markers.GunBodyView", core::ViewsContainer)
};
class KnifeView final : public core::ViewsContainer {
    FOX_CLASS(KnifeView, "UI.Markers.KnifeView", core::ViewsContainer)
};
class WeaponView final : public core::View {
    FOX_CLASS(WeaponView, "UI.Markers.WeaponView", core::View)
};
class WeaponContainerView final : public core::View {
    FOX_CLASS(WeaponContainerView, "UI.Markers.WeaponContainerView", core::View)
};
class WeaponClassUIView final : public core::View {
    FOX_CLASS(WeaponClassUIView, "UI.Markers.WeaponClassUIView", core::View)
};
class HandsView final : public core::ViewsContainer {
    FOX_CLASS(HandsView, "UI.Markers.HandsView", core::ViewsContainer)
};
// Effect roots and hosts.
class HealVfxRootView final : public core::View {
    FOX_CLASS(HealVfxRootView, "UI.Markers.HealVfxRootView", core::View)
};
class MuzzleVfxView final : public core::View {
    FOX_CLASS(MuzzleVfxView, "UI.Markers.MuzzleVfxView", core::View)
};
class ShellParticelsHostView final : public core::View {
    FOX_CLASS(ShellParticelsHostView, "UI.Markers.ShellParticelsHostView", core::View)
};
class SurfaceView final : public core::View {
    FOX_CLASS(SurfaceView, "UI.Markers.SurfaceView", core::View)
};
// Control point and end-of-match scene points.
class RayCastOriginView final : public core::View {
    FOX_CLASS(RayCastOriginView, "UI.Markers.RayCastOriginView", core::View)
};
class LightElementView final : public core::ViewsContainer {
    FOX_CLASS(LightElementView, "UI.Markers.LightElementView", core::ViewsContainer)
};
// The part of a control point shown while it is on (the level view's own marker).
using matchnet::ControlPointDisableView;
class DeathCamFocusView final : public core::View {
    FOX_CLASS(DeathCamFocusView, "UI.Markers.DeathCamFocusView", core::View)
};
class SettingsRootView final : public core::View {
    FOX_CLASS(SettingsRootView, "UI.Markers.SettingsRootView", core::View)
};

// The root under which a healing item's model is placed, for the first or the third person.
class HealRootView final : public core::View {
    FOX_CLASS(HealRootView, "UI.Markers.HealRootView", core::View)
public:
    shared::protocol::PersonType PersonType = shared::protocol::PersonType::Third;
};

// The gun's capsule collider, taken from its own object on validation.
class GunColliderView final : public core::View {
    FOX_CLASS(GunColliderView, "UI.Markers.GunColliderView", core::View)
public:
    void OnValidate() override { MyCapsuleCollider = GetComponent<engine::CapsuleCollider>(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(MyCapsuleCollider); }
    engine::Ref<engine::CapsuleCollider> MyCapsuleCollider;
};

enum class SurfaceType : std::uint8_t {
    None = 0,
    Stone = 1,
    Flesh = 2,
    Metal = 3,
    Sand = 4,
    Wood = 5,
    HeadShot = 6,
    Glass = 7,
    Misc = 8,
    Grass = 9,
    Snow = 10,
    Deflected = 11,
};

// The surface an impact effect belongs to.
class ImpactVfxView final : public core::View {
    FOX_CLASS(ImpactVfxView, "UI.Markers.ImpactVfxView", core::View)
public:
    ui::SurfaceType SurfaceType() const { return _SurfaceType; }
    ui::SurfaceType _SurfaceType = ui::SurfaceType::None;
};

enum class FootType : std::uint8_t { Left = 0, Right = 1 };

// Which foot a footstep sound belongs to.
class FootstepAudioView final : public core::View {
    FOX_CLASS(FootstepAudioView, "UI.Markers.FootstepAudioView", core::View)
public:
    FootType Type() const { return type; }
    FootType type = FootType::Left;
};

// Points at the ragdoll bone view it stands for.
class RagdollBonePointerView final : public core::View {
    FOX_CLASS(RagdollBonePointerView, "UI.Markers.RagdollBonePointerView", core::View)
public:
    core::View* BoneView() const { return _BoneView.get(); }
    void SetBoneView(core::View* view) { _BoneView = engine::Ref<core::View>(view); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_BoneView); }

private:
    engine::Ref<core::View> _BoneView;
};

// A place of the end-of-match line-up, with its shadow.
class EndGamePointView final : public core::View {
    FOX_CLASS(EndGamePointView, "UI.Markers.EndGamePointView", core::View)
public:
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Shadow); }
    engine::Ref<engine::GameObject> Shadow;
};

// The animator state whose rim-light settings the end-of-match units use.
class EndGameFresnelSettingsView final : public core::View {
    FOX_CLASS(EndGameFresnelSettingsView, "UI.Markers.EndGameFresnelSettingsView", core::View)
public:
    std::string StateName;
};

// A shade over the screen.
class ShadeView final : public core::View {
    FOX_CLASS(ShadeView, "UI.Markers.ShadeView", core::View)
public:
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(ShadeImage); }
    engine::Ref<engine::Image> ShadeImage;
};

}  // namespace fox::ui
