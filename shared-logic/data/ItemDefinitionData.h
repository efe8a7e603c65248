#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/CachableData.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/data/ListStamp.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared::protocol {

// Every definition record of one item (at one level): its ItemDef first, then the other tables' rows.
// On the wire only the union's cases keep their contents; the other definitions travel as nil.
class ItemDefinitionData : public rt::Object, public CachableData<IDefGroup, Def> {
    FOX_CLASS(ItemDefinitionData, "CommonProtocol.ItemDefinitionData", rt::Object)
public:
    using DefList = rt::List<std::shared_ptr<Def>>;

    // What the list constructor makes of an empty list; the reader then assigns the list it read.
    ItemDefinitionData() : Defs(DefList{}) {}
    explicit ItemDefinitionData(rt::Nullable<DefList> defs) : Defs(std::move(defs)) {}

    rt::Nullable<DefList> Defs;

    // The sequence the cached lookups read; a null list is rt::NullReferenceException.
    const DefList& Objects() const override { return *Defs; }

    // The first record that is a T (subclasses included), or null, for the rules. Unlike GetData it
    // follows the list: its answers are kept only while the list keeps its storage and length.
    template <class T>
    std::shared_ptr<T> Get() const {
        if (!Defs) return nullptr;
        const DefList& defs = *Defs;
        if (const ListStamp now = ListStamp::Of(defs); lookupsOf_ != now) {
            lookups_.Clear();
            lookupsOf_ = now;
        }
        const rt::Type* key = &rt::TypeOf<T>();
        if (const auto* hit = lookups_.Find(key)) return CastTo<T>(*hit);
        // Kept as the list's own pointer: T may be an interface beside Def.
        std::shared_ptr<T> found;
        std::shared_ptr<Def> entry;
        for (const auto& d : defs)
            if ((found = std::dynamic_pointer_cast<T>(d))) {
                entry = d;
                break;
            }
        lookups_.Set(key, std::move(entry));
        return found;
    }

    FOX_RECORD(ItemDefinitionData, FOX_KEY(0, Defs))

private:
    mutable TypeMap<std::shared_ptr<Def>> lookups_;
    mutable ListStamp lookupsOf_;
};

}  // namespace fox::shared::protocol
