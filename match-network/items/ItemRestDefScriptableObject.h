#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/ScriptableObject.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"

namespace fox::matchnet {

// A rest pose that replaces an item's own, stored under "DefOverriders/": {"Position": [..], "Rotation":
// [..]}.
class ItemRestDefScriptableObject final : public engine::ScriptableObject {
    FOX_CLASS(ItemRestDefScriptableObject, "ItemRestDefScriptableObject", engine::ScriptableObject)
public:
    std::shared_ptr<shared::ItemRestPositionDef> ItemRestPositionDef =
        std::make_shared<shared::ItemRestPositionDef>();

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::matchnet
