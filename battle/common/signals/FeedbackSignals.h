/*
 * Carries small one-way messages whose payload is set in the constructor and afterwards only read
 * through const getters, so listeners handed the same signal object cannot reassign its values for
 * one another.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// Hit feedback for the animation and the unit's material, and the widgets' forced consumable actions.
namespace fox::battle {

class DamageFeedbackAnimatorSignal final : public rt::Object {
    FOX_CLASS(DamageFeedbackAnimatorSignal, "Signals.Gameplay.DamageFeedbackAnimatorSignal", rt::Object)
public:
    // Nothing is checked or normalised here: a null id, any hit components and any sector number
    // are stored as given. The two floats are adjacent, so swapping X and Z at a call still
    // compiles.
    DamageFeedbackAnimatorSignal(std::shared_ptr<shared::protocol::IdIntData> data, float hitX, float hitZ,
                                 std::int32_t hitSector)
        : data_(std::move(data)), hitX_(hitX), hitZ_(hitZ), hitSector_(hitSector) {}
    // Returns a reference into the signal; copy the shared_ptr to keep the id after the signal is
    // gone.
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return data_; }
    float HitX() const { return hitX_; }
    float HitZ() const { return hitZ_; }
    std::int32_t HitSector() const { return hitSector_; }

private:
    std::shared_ptr<shared::protocol::IdIntData> data_;
    float hitX_, hitZ_;
    std::int32_t hitSector_;
};

class HitFeedbackToUnitMaterialSignal final : public rt::Object {
    FOX_CLASS(HitFeedbackToUnitMaterialSignal, "Signals.Gameplay.HitFeedbackToUnitMaterialSignal", rt::Object)
public:
    explicit HitFeedbackToUnitMaterialSignal(std::shared_ptr<shared::protocol::IdIntData> data)
        : data_(std::move(data)) {}
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return data_; }

private:
    // Ownership is shared with the sender, so the id object itself is not duplicated.
    std::shared_ptr<shared::protocol::IdIntData> data_;
};

class ForceGrenadeSignal final : public rt::Object {
    FOX_CLASS(ForceGrenadeSignal, "Signals.Gameplay.ForceGrenadeSignal", rt::Object)
public:
    // Explicit, so a bare bool never turns into this signal by accident.
    explicit ForceGrenadeSignal(bool pressed) : pressed_(pressed) {}
    bool Pressed() const { return pressed_; }

private:
    bool pressed_;
};

// Has no pressed state, unlike the grenade signal: its arrival is the whole message.
class ForceHealSignal final : public rt::Object {
    FOX_CLASS(ForceHealSignal, "Signals.Gameplay.ForceHealSignal", rt::Object)
};

}  // namespace fox::battle
