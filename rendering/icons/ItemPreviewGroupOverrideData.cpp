/*
 * Spreads a group's default placements to its items and removes items by model name.
 */
#include "rendering/icons/ItemPreviewGroupOverrideData.h"

#include <algorithm>

namespace fox::rendering {

void ItemPreviewGroupOverrideData::CopyDefault() {
    for (const auto& item : Items) {
        if (!item || item->Override) continue;
        for (RenderOffsetSettings& entry : item->OffsetData) {
            for (const RenderOffsetSettings& fallback : DefaultOffsetData) {
                // Entries are matched by type, not by position, so the two lists may differ in
                // order and length. An entry whose type has no default keeps its placement.
                if (fallback.Type != entry.Type) continue;
                const auto [position, rotation] = fallback.Settings.GetSourcePositionAndRotation();
                entry.Settings.SetPositionAndRotation(position, rotation);
                break;
            }
        }
    }
}

void ItemPreviewGroupOverrideData::DeleteBy(std::string_view prefix) {
    // Null items stay in the list. An empty prefix matches every name.
    std::erase_if(Items, [&](const auto& item) { return item && item->ModelName.starts_with(prefix); });
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemPreviewGroupOverrideData)
