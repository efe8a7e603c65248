#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rendering/icons/IconRenderOffsetSettings.h"
#include "runtime/Object.h"

namespace fox::rendering {

// One entry per render type, in the order Small, Medium, Big, Switch, all at zero.
std::vector<RenderOffsetSettings> DefaultOffsets();

// One item's placements: its own when `Override` holds, else its group's defaults.
class ItemPreviewOverrideData final : public rt::Object {
    FOX_CLASS(ItemPreviewOverrideData, "ItemPreviewOverrideData", rt::Object)
public:
    // The cleaned model name, the lookup key.
    std::string ModelName;
    bool Override = false;
    std::vector<RenderOffsetSettings> OffsetData = DefaultOffsets();
    std::string Group;
};

}  // namespace fox::rendering
