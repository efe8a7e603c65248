/*
 * Carries a thrown grenade's motion between clients and works out the armour factor of its damage.
 * The writing side sends position, velocity and angular velocity; the reading side takes the same
 * three and sets them on its own body.
 */
#include "battle/consumables/grenades/GrenadeViews.h"

#include "match-network/protocol/items/DefinitionExtensions.h"

namespace fox::battle::consumables {

namespace {

platform::room::StreamVector3 ToStream(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

void GrenadeRigidbodyView::OnSerializeView(platform::room::RoomStream& stream,
                                           const platform::room::ViewMessageInfo&) {
    // Without a body nothing is written or read.
    auto* body = Rigidbody.get();
    if (!body) return;
    if (stream.IsWriting()) {
        stream.SendNext(ToStream(body->position()));
        stream.SendNext(ToStream(body->velocity()));
        stream.SendNext(ToStream(body->angularVelocity()));
        return;
    }
    // The order must match the writing branch, since all three values have the same type and a
    // swap would go unnoticed. All are read before the body is touched, so it never gets a new
    // position with an old velocity.
    const auto position = stream.ReceiveNextAs<platform::room::StreamVector3>();
    const auto velocity = stream.ReceiveNextAs<platform::room::StreamVector3>();
    const auto angular = stream.ReceiveNextAs<platform::room::StreamVector3>();
    // A short or foreign stream moves nothing.
    if (!position || !velocity || !angular) return;
    body->set_position({position->x, position->y, position->z});
    body->set_velocity({velocity->x, velocity->y, velocity->z});
    body->set_angularVelocity({angular->x, angular->y, angular->z});
}

// PeriodicDamageArea asks for this once, when it is made, and sends it with each damage signal.
float GrenadeArmorMod(const shared::ItemDamageDef& def) {
    return def.ArmorDamageMod ? matchnet::protocol::DefinitionExtensions::GetArmorDamageMod(def, nullptr)
                              : 1.0f;
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::GrenadeView)
FOX_TYPE(fox::battle::consumables::GrenadeObjectViewData)
FOX_TYPE(fox::battle::consumables::GrenadeRigidbodyView)
FOX_TYPE(fox::battle::consumables::GrenadeRootView)
FOX_TYPE(fox::battle::consumables::GrenadeBoneView)
FOX_TYPE(fox::battle::consumables::GrenadeToBoneSync)
FOX_TYPE(fox::battle::consumables::GrenadeHitCheckPointView)
FOX_TYPE(fox::battle::consumables::GrenadeTargetView)
FOX_TYPE(fox::battle::consumables::GrenadeHitVfxRootView)
FOX_TYPE(fox::battle::consumables::GrenadeTechData)
