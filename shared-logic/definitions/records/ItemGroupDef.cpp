/*
 * Splits a group path into segments and derives its parent path, each on first use and then
 * cached.
 */
#include "shared-logic/definitions/records/ItemGroupDef.h"

#include "shared-logic/definitions/TextSplit.h"

namespace fox::shared {

const std::vector<std::string>& ItemGroupDef::GroupArray() const {
    // Set Group before the first call, since a filled cache is returned unchanged.
    if (group_array_.empty() && Group.HasValue()) group_array_ = SplitKeepingEmpty(*Group, '/');
    return group_array_;
}

std::string ItemGroupDef::ConstructGroupPath() const {
    const std::vector<std::string>& segments = GroupArray();
    std::string path;
    // Writing i + 1 avoids the unsigned wrap that size() - 1 would cause on an empty list.
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        if (i > 0) path += '/';
        path += segments[i];
    }
    return path;
}

const std::string& ItemGroupDef::GroupPath() const {
    if (group_path_.empty()) group_path_ = ConstructGroupPath();
    return group_path_;
}

}  // namespace fox::shared
