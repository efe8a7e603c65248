/*
 * Turns an IK goal's transform into the rotation to use, and switches the models of a bullet part
 * to the ones listed for a given type. Both methods work from the view's own fields and keep no
 * state between calls. The FOX_TYPE lines at the end belong to the classes declared in the header.
 */
#include "ui/markers/SceneMarkerViews.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace fox::ui {

engine::Quaternion IKGoalView::GetRotation() const {
    // The offset stands on the right of the product, so it turns about the goal's own axes and
    // follows the goal as it moves; on the left it would turn about the world axes.
    const engine::Quaternion rotation = transform()->rotation();
    return _UseOffset ? rotation * engine::Quaternion::Euler(_RotationOffset) : rotation;
}

void BulletTypeView::SetBulletActive(const std::string& type) {
    // Activated before the type is looked up, so the view's object is on even when no bullet lists
    // the type; nothing here switches it off again.
    gameObject()->SetActive(true);
    // With entries listing {A, B} and {B, C}, "B" shows both models, "A" only the first, and "D"
    // or an empty view shows none. Entries without a model are skipped. If two entries share a
    // model, the later one decides.
    for (BulletType& bullet : _Bullets)
        if (engine::GameObject* model = bullet.Bullet.get())
            model->SetActive(std::find(bullet.Types.begin(), bullet.Types.end(), type) != bullet.Types.end());
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DeathCamFocusView)
FOX_TYPE(fox::ui::EndGameFresnelSettingsView)
FOX_TYPE(fox::ui::EndGamePointView)
FOX_TYPE(fox::ui::FlashLightPartView)
FOX_TYPE(fox::ui::FlashlightPointView)
FOX_TYPE(fox::ui::FootstepAudioView)
FOX_TYPE(fox::ui::GripPointView)
FOX_TYPE(fox::ui::GunBodyView)
FOX_TYPE(fox::ui::GunColliderView)
FOX_TYPE(fox::ui::GunConstructionRootView)
FOX_TYPE(fox::ui::HandPointView)
FOX_TYPE(fox::ui::HandsView)
FOX_TYPE(fox::ui::HealBoneView)
FOX_TYPE(fox::ui::HealRootView)
FOX_TYPE(fox::ui::HealVfxRootView)
FOX_TYPE(fox::ui::IKGoalView)
FOX_TYPE(fox::ui::IKHintView)
FOX_TYPE(fox::ui::IKRigView)
FOX_TYPE(fox::ui::IKView)
FOX_TYPE(fox::ui::IKWeaponView)
FOX_TYPE(fox::ui::ImpactVfxView)
FOX_TYPE(fox::ui::KnifeView)
FOX_TYPE(fox::ui::LaserDesignatorPartView)
FOX_TYPE(fox::ui::LaserDesignatorPointView)
FOX_TYPE(fox::ui::LightElementView)
FOX_TYPE(fox::ui::Link)
FOX_TYPE(fox::ui::LinkView)
FOX_TYPE(fox::ui::MagazineBoneView)
FOX_TYPE(fox::ui::MagazinePartView)
FOX_TYPE(fox::ui::MagazinePointView)
FOX_TYPE(fox::ui::MeleeBoneView)
FOX_TYPE(fox::ui::MuzzlePointView)
FOX_TYPE(fox::ui::MuzzleVfxView)
FOX_TYPE(fox::ui::PistolBoneView)
FOX_TYPE(fox::ui::RVGPartView)
FOX_TYPE(fox::ui::RagdollBonePointerView)
FOX_TYPE(fox::ui::RayCastOriginView)
FOX_TYPE(fox::ui::RigSetupView)
FOX_TYPE(fox::ui::RuntimeRigView)
FOX_TYPE(fox::ui::ScopePartView)
FOX_TYPE(fox::ui::SettingsRootView)
FOX_TYPE(fox::ui::ShadeView)
FOX_TYPE(fox::ui::ShellParticelsHostView)
FOX_TYPE(fox::ui::SightPointView)
FOX_TYPE(fox::ui::SurfaceView)
FOX_TYPE(fox::ui::UnitGunsRootView)
FOX_TYPE(fox::ui::UpgradeView)
FOX_TYPE(fox::ui::WeaponBoneView)
FOX_TYPE(fox::ui::WeaponClassUIView)
FOX_TYPE(fox::ui::WeaponContainerView)
FOX_TYPE(fox::ui::WeaponView)
FOX_TYPE(fox::ui::BarrelPartView)
FOX_TYPE(fox::ui::BodyPointView)
FOX_TYPE(fox::ui::BulletPackView)
FOX_TYPE(fox::ui::BulletPartView)
FOX_TYPE(fox::ui::BulletPointView)
FOX_TYPE(fox::ui::BulletTypeView)
