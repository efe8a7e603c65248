#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// Healing in progress; both providers start as one shared function that answers false.
class HealData : public rt::Object, public IData {
    FOX_CLASS(HealData, "CommonProtocol.Data.HealData", rt::Object, IData)
public:
    float Heals = 0;
    float ArmorHeals = 0;
    Provider<bool()> IsPredicted = Provider<bool()>(&False);
    Provider<bool()> HealActivated = Provider<bool()>(&False);
    bool MedkitPending = false;

    static bool False() { return false; }
    FOX_RECORD(HealData, FOX_KEY(0, Heals), FOX_KEY(1, ArmorHeals))
};

}  // namespace fox::shared::protocol
