#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/config/DefOverrideData.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"

namespace fox::matchnet {

// A rest pose that replaces an item's own, stored under "DefOverriders/": {"Position": [..], "Rotation":
// [..]}.
class ItemRestDefScriptableObject final : public core::DefOverrideData<shared::ItemRestPositionDef> {
    FOX_CLASS(ItemRestDefScriptableObject, "ItemRestDefScriptableObject",
              core::DefOverrideData<shared::ItemRestPositionDef>)
public:
    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::matchnet
