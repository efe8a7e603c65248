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

// The item's configuration. Travels as an empty record.
class ItemConfigData : public rt::Object, public IData {
    FOX_CLASS(ItemConfigData, "CommonProtocol.Data.ItemConfigData", rt::Object, IData)
public:
    ItemConfigData() = default;

    // The item's configuration record; run-time only.
    std::shared_ptr<rt::Object> ItemConfigs;
    FOX_RECORD(ItemConfigData)
};

}  // namespace fox::shared::protocol
