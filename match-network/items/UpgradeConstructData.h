#pragma once

#include <string>

namespace fox::matchnet {

// What an upgrade's or a set's model is loaded from: the path of its reference asset.
struct UpgradeConstructData {
    std::string UpgradePath;
    bool operator==(const UpgradeConstructData&) const = default;
};

}  // namespace fox::matchnet
