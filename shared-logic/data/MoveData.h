/*
 * Keeps a unit's movement input together with the modifiers and state flags that bear on its
 * speed.
 */
#pragma once

#include <cmath>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"
#include "shared-logic/data/Vector.h"

namespace fox::shared::protocol {

// Movement input and the speed modifiers. Only the input travels.
class MoveData : public rt::Object, public IData {
    FOX_CLASS(MoveData, "CommonProtocol.Data.MoveData", rt::Object, IData)
public:
    MoveData() = default;
    explicit MoveData(shared::protocol::Vector vector) : Vector(vector) {}

    shared::protocol::Vector Vector;
    Provider<float()> WeaponSpeedMod;
    float DamageSpeedMod = 0;
    float CrouchSpeedMod = 0;
    // Boost and stim start at 1 while the damage and crouch modifiers start at 0.
    float BoostSpeedMod = 1;
    float StimMod = 1;
    Provider<bool()> CanRun;
    Provider<float()> RunMod;
    bool IsRunning = false;
    bool IsCrouching = false;
    bool IsTackling = false;
    float ResultInput = 0;

    // Each axis is tested alone and by magnitude: (0, -0.5) is input, but (0.0009, 0.0009) is not,
    // though its length exceeds 0.001.
    bool HasInput() const { return std::fabs(Vector.x) >= 0.001f || std::fabs(Vector.y) >= 0.001f; }
    FOX_RECORD(MoveData, FOX_KEY(0, Vector))
};

}  // namespace fox::shared::protocol
