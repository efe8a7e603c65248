#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "battle/common/aim/ItemToBoneWeightSync.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/consumables/grenades/TrajectoryPrediction.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "platform/room/IRoomClient.h"
#include "platform/room/RoomStream.h"
#include "runtime/Object.h"
#include "shared-logic/data/IViewData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"

// The scene pieces and assets of grenades.
namespace fox::battle::consumables {

// A grenade template's views: its body, its first collider and whether its trail is drawn.
class GrenadeView final : public core::View {
    FOX_CLASS(GrenadeView, "GamePlay.Consumables.GrenadeView", core::View)
public:
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Collider> Collider;
    bool TrailEnabled = false;
    bool TrailEmitting = false;
};

// A thrown grenade's body in its room view: the owner writes where it is and how it moves, every
// other client puts its copy there.
class GrenadeRigidbodyView final : public engine::MonoBehaviour, public platform::room::IRoomObserved {
    FOX_CLASS(GrenadeRigidbodyView, "GamePlay.Consumables.GrenadeRigidbodyView", engine::MonoBehaviour)
public:
    engine::Ref<engine::Rigidbody> Rigidbody;

    void OnSerializeView(platform::room::RoomStream& stream,
                         const platform::room::ViewMessageInfo& info) override;
};

// A grenade record's scene object.
class GrenadeObjectViewData final : public rt::Object, public shared::protocol::IViewData {
    FOX_CLASS(GrenadeObjectViewData, "GamePlay.Consumables.GrenadeObjectViewData", rt::Object,
              shared::protocol::IViewData)
public:
    explicit GrenadeObjectViewData(engine::GameObject* object) : Object(object) {}
    engine::Ref<engine::GameObject> Object;
};

// Where a unit's grenade sits in the hands of one person view.
class GrenadeRootView final : public weapons::ItemRootView {
    FOX_CLASS(GrenadeRootView, "GamePlay.Consumables.GrenadeRootView", weapons::ItemRootView)
};

// The hand bone a held grenade follows by the animator's weight.
class GrenadeBoneView final : public engine::MonoBehaviour {
    FOX_CLASS(GrenadeBoneView, "GamePlay.Consumables.GrenadeBoneView", engine::MonoBehaviour)
};

// Carries a held grenade between its root and the hand bone, every frame after the animators.
class GrenadeToBoneSync final : public aim::ItemToBoneWeightSync<GrenadeBoneView, GrenadeView> {
    FOX_CLASS(GrenadeToBoneSync, "GamePlay.Consumables.GrenadeToBoneSync",
              aim::ItemToBoneWeightSync<GrenadeBoneView, GrenadeView>)
public:
    void LateUpdate() override {
        if (!Disposed()) UpdateIKSync();
    }
};

// A point of a unit's body that a blast must reach, unblocked, to hurt the unit.
class GrenadeHitCheckPointView final : public engine::MonoBehaviour {
    FOX_CLASS(GrenadeHitCheckPointView, "GamePlay.Consumables.GrenadeHitCheckPointView",
              engine::MonoBehaviour)
};

// A unit's part that a frag grenade explodes on when it touches it.
class GrenadeTargetView final : public engine::MonoBehaviour {
    FOX_CLASS(GrenadeTargetView, "GamePlay.Consumables.GrenadeTargetView", engine::MonoBehaviour)
};

// Where a unit shows that a blast hit it.
class GrenadeHitVfxRootView final : public engine::MonoBehaviour {
    FOX_CLASS(GrenadeHitVfxRootView, "GamePlay.Consumables.GrenadeHitVfxRootView", engine::MonoBehaviour)
};

// A grenade's settings asset ("Settings/Grenades/<id>").
class GrenadeTechData final : public engine::ScriptableObject {
    FOX_CLASS(GrenadeTechData, "GrenadeTechData", engine::ScriptableObject)
public:
    // Seconds from the explosion to the removal of the grenade object.
    float DeconstructionTime = 5.0f;
    ::fox::battle::consumables::TrajectorySettings TrajectorySettings;
    // The earliest release after the activation, s.
    float MinDelay = 0.65f;

    FOX_SETTINGS(GrenadeTechData, FOX_SETTING(DeconstructionTime), FOX_SETTING(MinDelay),
                 FOX_SETTING(TrajectorySettings))
};

// The definition's armour damage factor without upgrades; 1 when it has none.
float GrenadeArmorMod(const shared::ItemDamageDef& def);

}  // namespace fox::battle::consumables
