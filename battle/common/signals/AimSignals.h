#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// The aim feature's signals (the aim toggle's AimConfirmedSignal is the weapons', WeaponSignals.h).
namespace fox::battle::aim {

// Aim assist switched on or off; nothing in the battle consumes it yet.
struct AimAssistEnableSignal {
    FOX_STRUCT(AimAssistEnableSignal, "GamePlay.Aim.AimAssistEnableSignal")
    bool Enable = false;
};

// A unit's aim controllers should refresh (its driver changed).
struct UpdateAimControllersSignal {
    FOX_STRUCT(UpdateAimControllersSignal, "GamePlay.Aim.UpdateAimControllersSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// An aim controller that hears a signal of type T addressed to its unit.
template <class T>
class IAimSignalListener {
public:
    virtual ~IAimSignalListener() = default;
    virtual void OnAimSignal(const T& signal) = 0;
};

}  // namespace fox::battle::aim
