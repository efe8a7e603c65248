#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/ScriptableObject.h"

namespace fox::matchnet {

// The item groups an upgrade fits ("Config/UpgradeSettings").
class UpgradeSettings final : public engine::ScriptableObject {
    FOX_CLASS(UpgradeSettings, "Items.UpgradeSettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/UpgradeSettings";

    std::vector<std::string> CompatibleGroups;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::matchnet
