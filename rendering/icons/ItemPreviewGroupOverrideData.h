#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rendering/icons/ItemPreviewOverrideData.h"

namespace fox::rendering {

// A group of items (one per item kind, say) with its default placements.
class ItemPreviewGroupOverrideData final : public rt::Object {
    FOX_CLASS(ItemPreviewGroupOverrideData, "ItemPreviewGroupOverrideData", rt::Object)
public:
    std::string Group;
    std::vector<RenderOffsetSettings> DefaultOffsetData = DefaultOffsets();
    std::vector<std::shared_ptr<ItemPreviewOverrideData>> Items;

    // Items that do not override take the stored default of each entry's type, unscaled.
    void CopyDefault();
    // Drops every item whose model name starts with the prefix.
    void DeleteBy(std::string_view prefix);
};

}  // namespace fox::rendering
