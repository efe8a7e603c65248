/*
 * Wraps a single flag as a component, so a unit's immortality is looked up and sent like its other
 * data.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the unit cannot be damaged.
class ImmortalData : public rt::Object, public IData {
    FOX_CLASS(ImmortalData, "CommonProtocol.Data.ImmortalData", rt::Object, IData)
public:
    ImmortalData() = default;
    explicit ImmortalData(bool isImmortal) : IsImmortal(isImmortal) {}

    // Damage applies unless the flag is set explicitly.
    bool IsImmortal = false;
    FOX_RECORD(ImmortalData, FOX_KEY(0, IsImmortal))
};

}  // namespace fox::shared::protocol
