#pragma once

#include <memory>
#include <vector>

#include "runtime/List.h"
#include "runtime/Object.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"

// What the battle's presentation hears of the attacks the match server relays: the effects, aiming
// and animation code subscribe to these and never to the network records.
namespace fox::battle::network {

// Copied from the relayed record at every shot and again into the effects' routine: the arrays come
// from the block pool.
using HitList = rt::List<std::shared_ptr<shared::protocol::HitData>>;

struct GunshotVfxSignal {
    FOX_STRUCT(GunshotVfxSignal, "GunshotVfxSignal")
    std::shared_ptr<shared::protocol::IdIntData> ShootSourceId;
    HitList HitData;
    // The shooter, for the routes to its controllers.
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return ShootSourceId; }
};

// The shooter's third-person shot animation.
struct ShootAnimatorSignal {
    FOX_STRUCT(ShootAnimatorSignal, "ShootAnimatorSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

struct MeleeVfxSignal {
    FOX_STRUCT(MeleeVfxSignal, "MeleeVfxSignal")
    std::shared_ptr<shared::protocol::IdIntData> MeleeSourceId;
    HitList HitData;
};

struct GrenadeHitVfxSignal {
    FOX_STRUCT(GrenadeHitVfxSignal, "GrenadeHitVfxSignal")
    std::shared_ptr<shared::protocol::IdIntData> SourceId;
    HitList HitData;
};

}  // namespace fox::battle::network
