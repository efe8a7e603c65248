/*
 * Carries a single flag that travels under key 0. The class filters no damage itself; code that
 * applies damage has to read the flag.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the unit ignores the damage it receives.
class DamageReceiverData : public rt::Object, public IData {
    FOX_CLASS(DamageReceiverData, "CommonProtocol.Data.DamageReceiverData", rt::Object, IData)
public:
    DamageReceiverData() = default;
    // Explicit, so that a bare bool does not silently turn into a component.
    explicit DamageReceiverData(bool ignoreReceivedDamage) : IgnoreReceivedDamage(ignoreReceivedDamage) {}

    bool IgnoreReceivedDamage = false;
    FOX_RECORD(DamageReceiverData, FOX_KEY(0, IgnoreReceivedDamage))
};

}  // namespace fox::shared::protocol
