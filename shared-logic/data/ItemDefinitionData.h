#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/definitions/Def.h"

namespace fox::protocol {

// Every definition record of one item (at one level): its ItemDef first, then the other tables' rows.
class ItemDefinitionData : public rt::Object {
    FOX_CLASS(ItemDefinitionData, "CommonProtocol.Data.ItemDefinitionData", rt::Object)
public:
    std::vector<std::shared_ptr<Def>> Defs;

    const std::vector<std::shared_ptr<Def>>& Objects() const { return Defs; }

    // The first record that is a T (subclasses included), or null.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& d : Defs)
            if (auto t = std::dynamic_pointer_cast<T>(d)) return t;
        return nullptr;
    }
};

}  // namespace fox::protocol
