#pragma once

#include <string>

#include "core/signals/ISignal.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// Fired on the rules' bus after every count change the inventory applies.
class ItemCountChangedSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ItemCountChangedSignal, "ItemCountChangedSignal", rt::Object, core::ISignal)
public:
    ItemCountChangedSignal() = default;
    explicit ItemCountChangedSignal(rt::Nullable<std::string> itemId) : ItemId(std::move(itemId)) {}

    rt::Nullable<std::string> ItemId;
};

}  // namespace fox::shared
