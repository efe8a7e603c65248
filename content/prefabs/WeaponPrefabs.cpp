#include "content/prefabs/WeaponPrefabs.h"

#include <string>

#include "battle/aim/rails/AimTargetViews.h"
#include "battle/weapons/WeaponViews.h"
#include "battle/weapons/views/WeaponItemViews.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::content {
namespace {

using battle::weapons::AdjustmentPointType;

engine::GameObject* Child(const char* name, engine::GameObject& parent, engine::Vector3 at) {
    auto* child = engine::GameObject::Create(name, parent.transform());
    child->transform()->set_localPosition(at);
    return child;
}

// A capsule along the barrel, off until the body drops the gun.
template <class TView>
void Collider(const char* name, engine::GameObject& root, engine::Vector3 at, float length) {
    auto* object = Child(name, root, at);
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->set_height(length);
    capsule->set_radius(0.04f);
    capsule->set_enabled(false);
    object->AddComponent<TView>()->OnValidate();
}

void SightPoint(const char* name, engine::GameObject& root, engine::Vector3 at, std::int32_t index,
                AdjustmentPointType type) {
    auto* point = Child(name, root, at)->AddComponent<battle::weapons::SightAdjustmentView>();
    point->_Index = index;
    point->_AdjustmentPointType = type;
}

// A gun: its id for the animator, the colliders, the sight line (rear and front base points, z
// along the barrel), the pivot it lags about, the magazine and the ammo counter.
void BuildGun(engine::GameObject& root, std::int32_t gunId, float length, bool pistol) {
    auto* gun = root.AddComponent<battle::weapons::GunView>();
    root.AddComponent<battle::weapons::GunIdAnimationView>()->Id = gunId;
    Collider<ui::GunColliderView>("Collider", root, {0, 0, 0}, length);
    Collider<battle::weapons::FrontColliderView>("FrontCollider", root, {0, 0, length / 2}, length / 3);
    SightPoint("SightRear", root, {0, 0.05f, -length / 4}, 0, AdjustmentPointType::Base);
    SightPoint("SightFront", root, {0, 0.05f, length / 2}, 1, AdjustmentPointType::Base);
    Child("AimInertiaPivot", root, {0, 0, -length / 3})->AddComponent<battle::aim::AimInertiaPivotView>();
    Child("MagazinePoint", root, {0, -0.08f, 0})->AddComponent<ui::MagazinePointView>();
    Child("Magazine", root, {0, -0.08f, 0})->AddComponent<battle::weapons::MagazinePartView>();
    Child("AmmoText", root, {0, 0.08f, 0})->AddComponent<battle::weapons::AmmoTextView>();
    auto* grip = Child("Grip", root, {0, -0.05f, 0})->AddComponent<ui::IKWeaponView>();
    grip->SetLink(WeaponGripLink());
    if (pistol) root.AddComponent<battle::weapons::PistolView>()->Validate();
    gun->Validate();
}

void Register(engine::ResourceStore& resources, const char* name, std::int32_t gunId, float length,
              bool pistol) {
    resources.RegisterPrefab(
        std::string("Prefabs/Weapons/Models/") + name,
        [gunId, length, pistol](engine::GameObject& root) { BuildGun(root, gunId, length, pistol); });
}

}  // namespace

const std::shared_ptr<ui::Link>& WeaponGripLink() {
    static const std::shared_ptr<ui::Link> link = std::make_shared<ui::Link>("Grip");
    return link;
}

void RegisterWeaponPrefabs(engine::ResourceStore& resources) {
    Register(resources, "RIFLE_AR", 1, 0.9f, false);
    Register(resources, "SMG_VIPER", 2, 0.6f, false);
    Register(resources, "SHOTGUN_BREAKER", 3, 1.0f, false);
    Register(resources, "SNIPER_LONGBOW", 4, 1.2f, false);
    Register(resources, "PISTOL_HORNET", 5, 0.25f, true);
    Register(resources, "PISTOL_WARDEN", 6, 0.25f, true);
    resources.RegisterPrefab("Prefabs/Weapons/Models/KNIFE_FANG", [](engine::GameObject& root) {
        Child("Blade", root, {0, 0, 0.1f});
        root.AddComponent<ui::KnifeView>()->Validate();
    });
}

}  // namespace fox::content
