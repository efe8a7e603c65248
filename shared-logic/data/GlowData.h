/*
 * Mixes settings, read through providers, with the running state in CurrentGlow and GlowFrozen.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// The weapon's heat glow. Travels as an empty record.
class GlowData : public rt::Object, public IData {
    FOX_CLASS(GlowData, "CommonProtocol.Data.GlowData", rt::Object, IData)
public:
    Provider<float()> RaiseTime;
    Provider<float()> DropTime;
    float CurrentGlow = 0;
    Provider<float()> GlowMovMod;
    bool GlowFrozen = false;
    Provider<float()> DropDelay;
    Provider<bool()> GlowImplemented;
    Provider<float()> OnShotGlow;
    // No field has a key, so an object read back starts with zero glow, not frozen, and with
    // default providers; the real ones have to be attached locally.
    FOX_RECORD(GlowData)
};

}  // namespace fox::shared::protocol
