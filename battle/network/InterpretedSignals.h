#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"

// What the battle's presentation hears of the attacks the match server relays: the effects, aiming
// and animation code subscribe to these and never to the network records.
namespace fox::battle::network {

using HitList = std::vector<std::shared_ptr<protocol::HitData>>;

struct GunshotVfxSignal {
    FOX_STRUCT(GunshotVfxSignal, "GunshotVfxSignal")
    std::shared_ptr<protocol::IdIntData> ShootSourceId;
    HitList HitData;
};

// The shooter's third-person shot animation.
struct ShootAnimatorSignal {
    FOX_STRUCT(ShootAnimatorSignal, "ShootAnimatorSignal")
    std::shared_ptr<protocol::IdIntData> Data;
};

struct MeleeVfxSignal {
    FOX_STRUCT(MeleeVfxSignal, "MeleeVfxSignal")
    std::shared_ptr<protocol::IdIntData> MeleeSourceId;
    HitList HitData;
};

struct GrenadeHitVfxSignal {
    FOX_STRUCT(GrenadeHitVfxSignal, "GrenadeHitVfxSignal")
    std::shared_ptr<protocol::IdIntData> SourceId;
    HitList HitData;
};

// A thrown consumable has done its work (a grenade exploded).
class CompleteConsumableActivation final : public rt::Object {
    FOX_CLASS(CompleteConsumableActivation, "Gameplay.Features.Consumables.CompleteConsumableActivation",
              rt::Object)
public:
    CompleteConsumableActivation() = default;
    explicit CompleteConsumableActivation(std::shared_ptr<protocol::IdIntData> id)
        : ActivatedConsumableId(std::move(id)) {}
    std::shared_ptr<protocol::IdIntData> ActivatedConsumableId;
};

}  // namespace fox::battle::network
