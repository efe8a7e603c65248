/*
 * Pairs an object that can be carried with the channel that names the one in hand. The channel
 * forwards pick, hold and release to its stored item and does nothing while empty, so the carrier
 * sets the item before Pick and resets it after Release.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "rendering/camera-rig/InteractionInterfaces.h"

namespace fox::rendering::camerarig {

// Marks a physics object that can be carried; its body is the one on its object, if any.
class Pickable : public engine::MonoBehaviour, public IPickable {
    FOX_CLASS(Pickable, "Pickable", engine::MonoBehaviour, IPickable)
public:
    // Set by whoever carries the object; the hooks below leave it alone.
    bool Picked = false;

    // Looked up once, so a body added later has to be handed in through set_Rigid.
    void Awake() override { rigid = GetComponent<engine::Rigidbody>(); }
    engine::Rigidbody* Rigid() const override { return rigid.get(); }
    void set_Rigid(engine::Rigidbody* body) override { rigid = body; }
    void OnPickUp() override {}
    void OnHold() override {}
    void OnRelease() override {}

private:
    engine::Ref<engine::Rigidbody> rigid;
};

// The channel that holds the pickable being carried, if any.
class PickableData final : public engine::ScriptableObject {
    FOX_CLASS(PickableData, "PickableData", engine::ScriptableObject)
public:
    IPickable* PickableItem() const { return pickable.get(); }
    void set_PickableItem(IPickable* item) { pickable = item; }
    bool IsEmpty() const { return !pickable; }
    bool IsSamePickable(const IPickable* candidate) const { return pickable.get() == candidate; }
    // Only forgets the item, without calling OnRelease.
    void ResetData() { pickable = nullptr; }
    void Pick() {
        if (IPickable* p = pickable.get()) p->OnPickUp();
    }
    void Hold() {
        if (IPickable* p = pickable.get()) p->OnHold();
    }
    void Release() {
        if (IPickable* p = pickable.get()) p->OnRelease();
    }

private:
    engine::Ref<IPickable> pickable;
};

}  // namespace fox::rendering::camerarig
