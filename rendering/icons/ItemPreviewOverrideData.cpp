/*
 * Builds the starting placement list from kItemRenderTypes, so the entries follow that list's
 * order and length.
 */
#include "rendering/icons/ItemPreviewOverrideData.h"

namespace fox::rendering {

std::vector<RenderOffsetSettings> DefaultOffsets() {
    std::vector<RenderOffsetSettings> out;
    out.reserve(matchnet::kItemRenderTypes.size());
    for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes) out.push_back({type, {}});
    return out;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemPreviewOverrideData)
