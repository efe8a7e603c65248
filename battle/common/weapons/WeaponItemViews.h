#pragma once

#include <cstdint>

#include "battle/common/aim/ItemToBoneWeightSync.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "shared-logic/data/PersonType.h"
#include "ui/markers/SceneMarkerViews.h"

// The views a unit's hierarchy and its weapon models carry for the weapon views: the roots a model is
// placed under, one of each kind per person type, the parts of a gun model, and the syncs that move a
// held item between its root and a bone of the body.
namespace fox::battle::weapons {

// A root held items are placed under, for the first- or the third-person view.
class ItemRootView : public core::View {
    FOX_CLASS(ItemRootView, "GamePlay.Weapons.ItemRootView", core::View)
public:
    shared::protocol::PersonType PersonType() const { return _PersonType; }
    shared::protocol::PersonType _PersonType = shared::protocol::PersonType::None;

protected:
    ItemRootView() = default;
};

// Where gun models go; turned to the aim rotation.
class GunRootView final : public ItemRootView {
    FOX_CLASS(GunRootView, "GamePlay.Weapons.GunRootView", ItemRootView)
};
class PistolRootView final : public ItemRootView {
    FOX_CLASS(PistolRootView, "GamePlay.Weapons.PistolRootView", ItemRootView)
};
class MeleeRootView final : public ItemRootView {
    FOX_CLASS(MeleeRootView, "GamePlay.Weapons.MeleeRootView", ItemRootView)
};
// Moved to the aim position; the gun root sits below it.
class RecoilRootView final : public ItemRootView {
    FOX_CLASS(RecoilRootView, "GamePlay.Weapons.RecoilRootView", ItemRootView)
};

// The node of the first-person arms tilted while crouching.
class CrouchRotationNodeView final : public core::View {
    FOX_CLASS(CrouchRotationNodeView, "GamePlay.Weapons.CrouchRotationNodeView", core::View)
};

// A gun model: its animator, collider, ammo-text and name views are below it.
class GunView : public core::ViewsContainer {
    FOX_CLASS(GunView, "GamePlay.Weapons.GunView", core::ViewsContainer)
};

// A pistol model, as the pistol bone holds it.
class PistolView final : public core::ViewsContainer {
    FOX_CLASS(PistolView, "GamePlay.Weapons.PistolView", core::ViewsContainer)
};

// The magazine of a gun model, as the magazine bone holds it: one of the exchangeable parts.
using MagazinePartView = ui::MagazinePartView;

// The collider at the muzzle end of a gun model, taken from its own object on validation.
class FrontColliderView final : public core::View {
    FOX_CLASS(FrontColliderView, "GamePlay.Weapons.FrontColliderView", core::View)
public:
    void OnValidate() override { MyCapsuleCollider = GetComponent<engine::CapsuleCollider>(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(MyCapsuleCollider); }
    engine::Ref<engine::CapsuleCollider> MyCapsuleCollider;
};

// The rounds left, shown on the gun model.
class AmmoTextView final : public core::View {
    FOX_CLASS(AmmoTextView, "GamePlay.Weapons.AmmoTextView", core::View)
public:
    void OnValidate() override { Text = GetComponent<engine::Text>(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Text); }
    engine::Ref<engine::Text> Text;
};

enum class AdjustmentPointType : std::uint8_t { None = 0, Base = 1, Sight = 2 };
// The name the sight tools give the same kinds.
using SightAdjustmentPointType = AdjustmentPointType;

// A point of a gun model's sight line: a base point, or the sight that replaces the base of its index
// when an upgrade brings one.
class SightAdjustmentView final : public core::View {
    FOX_CLASS(SightAdjustmentView, "GamePlay.Weapons.SightAdjustmentView", core::View)
public:
    std::int32_t Index() const { return _Index; }
    weapons::AdjustmentPointType AdjustmentPointType() const { return _AdjustmentPointType; }
    std::int32_t _Index = 0;
    weapons::AdjustmentPointType _AdjustmentPointType = weapons::AdjustmentPointType::None;
};

// The held items' bone syncs of a person view.
class WeaponToBoneSync final : public aim::ItemToBoneWeightSync<ui::WeaponBoneView, GunView> {
    FOX_CLASS(WeaponToBoneSync, "GamePlay.Weapons.WeaponToBoneSync",
              aim::ItemToBoneWeightSync<ui::WeaponBoneView, GunView>)
};
class MagazineToBoneSync final : public aim::ItemToBoneWeightSync<ui::MagazineBoneView, MagazinePartView> {
    FOX_CLASS(MagazineToBoneSync, "GamePlay.Weapons.MagazineToBoneSync",
              aim::ItemToBoneWeightSync<ui::MagazineBoneView, MagazinePartView>)
};
class PistolToBoneSync final : public aim::ItemToBoneWeightSync<ui::PistolBoneView, PistolView> {
    FOX_CLASS(PistolToBoneSync, "GamePlay.Weapons.PistolToBoneSync",
              aim::ItemToBoneWeightSync<ui::PistolBoneView, PistolView>)
};
class MeleeToBoneSync final : public aim::ItemToBoneWeightSync<ui::MeleeBoneView, ui::KnifeView> {
    FOX_CLASS(MeleeToBoneSync, "GamePlay.Weapons.MeleeToBoneSync",
              aim::ItemToBoneWeightSync<ui::MeleeBoneView, ui::KnifeView>)
};

}  // namespace fox::battle::weapons
