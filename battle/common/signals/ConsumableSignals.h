#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ViewData.h"

// What the consumables tell each other and the rest of the battle.
namespace fox::battle::consumables {

class ActivationStrategy;

// A use asked for by a widget's strategy, or by a bot with no strategy.
struct ConsumableActivationRequestSignal {
    FOX_STRUCT(ConsumableActivationRequestSignal, "GamePlay.Consumables.ConsumableActivationRequestSignal")
    std::shared_ptr<matchnet::match::UnitItemDescriptor> Descriptor;
    std::shared_ptr<ActivationStrategy> Strategy;
};

// The local player's count of a consumable changed by Amount (−1 for a confirmed use).
struct ChangeConsumableCount {
    FOX_STRUCT(ChangeConsumableCount, "GamePlay.Consumables.ChangeConsumableCount")
    std::string Id;
    std::int32_t Amount = 0;
};

// A grenade exploded somewhere: detonate it here at once.
class CompleteConsumableActivation final : public rt::Object {
    FOX_CLASS(CompleteConsumableActivation, "GamePlay.Consumables.CompleteConsumableActivation", rt::Object)
public:
    explicit CompleteConsumableActivation(std::shared_ptr<shared::protocol::IdIntData> id = {})
        : ActivatedConsumableId(std::move(id)) {}
    std::shared_ptr<shared::protocol::IdIntData> ActivatedConsumableId;
};

// A live grenade's record: what detonates it at once.
class CompleteActivationData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(CompleteActivationData, "GamePlay.Consumables.CompleteActivationData", rt::Object,
              shared::protocol::IData)
public:
    std::function<void()> CompleteAction;
};

struct CoolDownReadySignal {
    FOX_STRUCT(CoolDownReadySignal, "GamePlay.Consumables.CoolDownReadySignal")
    std::shared_ptr<matchnet::match::UnitItemDescriptor> Descriptor;
};

// The local player's first-aid kits left.
struct MedkitNumberChanged {
    FOX_STRUCT(MedkitNumberChanged, "GamePlay.Consumables.MedkitNumberChanged")
    std::int32_t CurrentCount = 0;
};

// What the local player's confirmed kit is about to restore.
struct HealLocalSignal {
    FOX_STRUCT(HealLocalSignal, "GamePlay.Consumables.HealLocalSignal")
    std::int32_t HealthHeal = 0;
    std::int32_t ArmorHeal = 0;
};

// Sounds of a kit in use: the use, then each tick.
struct AidKitUseSignal {
    FOX_STRUCT(AidKitUseSignal, "Audio.AidKitUseSignal")
    std::shared_ptr<shared::protocol::ViewData> ViewData;
};
struct AidKitTickSignal {
    FOX_STRUCT(AidKitTickSignal, "Audio.AidKitTickSignal")
    std::shared_ptr<shared::protocol::ViewData> ViewData;
};

// Analytics of the local player's confirmed uses.
struct GrenadeUsedSignal {
    FOX_STRUCT(GrenadeUsedSignal, "Analytics.GrenadeUsedSignal")
};
struct FAKUsedSignal {
    FOX_STRUCT(FAKUsedSignal, "Analytics.FAKUsedSignal")
};

}  // namespace fox::battle::consumables
