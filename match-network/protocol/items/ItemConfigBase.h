#pragma once

#include <nlohmann/json_fwd.hpp>

#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Client-side tuning of one item, one record per kind, authored as a JSON asset per record. Engine-free so
// that the inventory queries shared with the match host can read the kinds they need.
class ItemConfigBase : public rt::Object {
    FOX_CLASS(ItemConfigBase, "ItemConfigBase", rt::Object)
public:
    // The definition kind the config stands beside (editor tooling); null for none.
    virtual const rt::Type* DefType() const { return nullptr; }
    // The fields from the asset's object; members it lacks keep their defaults. A wrong form throws.
    virtual void ReadJson(const nlohmann::json& data);
};

}  // namespace fox::matchnet::protocol
