/*
 * Marks a single loadout with a flag that travels under key 0 and starts as false.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether an equipment loadout is the one selected by default.
class DefaultSelectedData : public rt::Object, public IData {
    FOX_CLASS(DefaultSelectedData, "CommonProtocol.Data.DefaultSelectedData", rt::Object, IData)
public:
    DefaultSelectedData() = default;
    explicit DefaultSelectedData(bool isDefaultSelected) : IsDefaultSelected(isDefaultSelected) {}

    // The object knows nothing of other loadouts, so setting the flag here does not clear it on
    // another one; keeping a single default is up to the caller.
    bool IsDefaultSelected = false;
    FOX_RECORD(DefaultSelectedData, FOX_KEY(0, IsDefaultSelected))
};

}  // namespace fox::shared::protocol
