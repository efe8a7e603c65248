#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/consumables/ConsumableController.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "core/logging/ILogger.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemVfxDef.h"

namespace fox::battle::consumables {

class GrenadeView;
class GrenadeTechData;
class PeriodicDamageArea;
class PeriodicDamageAreaView;

// The definitions of a grenade item that its throw and explosion read.
struct GrenadeDefGroup {
    std::shared_ptr<shared::ItemGrenadeDef> ItemGrenadeDef;
    std::shared_ptr<shared::ItemDamageDef> ItemDamageDef;
    std::shared_ptr<shared::ItemVfxDef> ItemVfxDef;
    // The grenade object's template ("" for the default grenade).
    std::string PrefabPath;
    // The grenade's settings asset (null when its path loaded nothing).
    GrenadeTechData* TechData() const;

    static GrenadeDefGroup Of(const shared::protocol::WrappedDefinitionsData* definitions);
};

// How a grenade's flight ends: its effects on every client, and on the thrower's client its damage and
// the news that it exploded. Also whether touching something detonates it early.
class GrenadeExplodeStrategyBase {
public:
    GrenadeExplodeStrategyBase(std::shared_ptr<core::ILogger> logger,
                               std::shared_ptr<core::SignalBus> signalBus,
                               std::shared_ptr<ConsumableDataGroup> data,
                               SendNetworkMessage sendNetworkSignal);
    virtual ~GrenadeExplodeStrategyBase() = default;

    virtual void DrawExplosion(engine::GameObject* grenade, const std::string& vfxPath);
    virtual void ApplyExplosionDamage(
        engine::GameObject* grenade, const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
        const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
        const GrenadeDefGroup& def) = 0;
    virtual void ExplodeResult(engine::GameObject* grenade,
                               const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
                               const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
                               const GrenadeDefGroup& def) = 0;
    virtual bool CheckCollision(const engine::Collision& collision) = 0;

    // Watches the thrown grenade's contacts: each is heard, and one that CheckCollision accepts
    // detonates it at once through `detonateNow`.
    void ApplyCollisionCheck(GrenadeView* grenadeView, std::function<void()> detonateNow);

    // The effect name a definition's path stands for (its last part).
    static std::string EffectName(const std::string& vfxPath);

protected:
    bool ThrowerIsHere() const { return Data && Data->IsSimulatedHere(); }
    void SendExploded(const std::shared_ptr<shared::protocol::IdIntData>& sourceId);
    // Plays the named effect at a place; nothing when no template has that name.
    void PlayEffect(const std::string& name, engine::Vector3 position, engine::Quaternion rotation);

    std::shared_ptr<core::ILogger> Logger;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<ConsumableDataGroup> Data;
    SendNetworkMessage SendNetworkSignal;

private:
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// One blast, damage by distance; it detonates early only on touching a unit.
class FragGrenadeExplodeStrategy final : public GrenadeExplodeStrategyBase {
public:
    using GrenadeExplodeStrategyBase::GrenadeExplodeStrategyBase;

    void ApplyExplosionDamage(engine::GameObject* grenade,
                              const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
                              const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
                              const GrenadeDefGroup& def) override;
    void ExplodeResult(engine::GameObject* grenade,
                       const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
                       const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
                       const GrenadeDefGroup& def) override;
    bool CheckCollision(const engine::Collision& collision) override;
};

// An area on the ground below the grenade that hurts whoever stands in it; explodes on first contact.
class PeriodicGrenadeExplodeStrategy final : public GrenadeExplodeStrategyBase {
public:
    // The areas' trigger objects come from `pool` (a standalone object each without one).
    PeriodicGrenadeExplodeStrategy(std::shared_ptr<core::ILogger> logger,
                                   std::shared_ptr<core::SignalBus> signalBus,
                                   std::shared_ptr<ConsumableDataGroup> data,
                                   SendNetworkMessage sendNetworkSignal,
                                   std::shared_ptr<core::UnityComponentPoolContainer> pool = nullptr);
    ~PeriodicGrenadeExplodeStrategy() override;

    void ApplyExplosionDamage(engine::GameObject*, const std::shared_ptr<shared::protocol::IdIntData>&,
                              const std::shared_ptr<shared::protocol::EquipmentIdData>&,
                              const GrenadeDefGroup&) override {}
    void ExplodeResult(engine::GameObject* grenade,
                       const std::shared_ptr<shared::protocol::IdIntData>& sourceId,
                       const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
                       const GrenadeDefGroup& def) override;
    bool CheckCollision(const engine::Collision&) override { return true; }

    // The last area this strategy made (null before the first, or on other clients).
    const std::shared_ptr<PeriodicDamageArea>& Area() const { return _Area; }

private:
    PeriodicDamageAreaView* TakeAreaView(bool pooled);

    std::shared_ptr<core::UnityComponentPoolContainer> _ComponentPoolContainer;
    std::vector<engine::Ref<PeriodicDamageAreaView>> spare_;
    std::shared_ptr<PeriodicDamageArea> _Area;
    // Every area still running: a newer one does not end an older one.
    std::vector<std::shared_ptr<PeriodicDamageArea>> areas_;
};

}  // namespace fox::battle::consumables
