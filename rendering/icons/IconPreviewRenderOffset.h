#pragma once

#include <vector>

#include "core/ui/View.h"
#include "rendering/icons/IconRenderOffsetSettings.h"

namespace fox::rendering {

// Placements carried by a model itself.
class IconPreviewRenderOffset : public core::View {
    FOX_CLASS(IconPreviewRenderOffset, "IconPreviewRenderOffset", core::View)
public:
    bool Override = false;
    std::vector<RenderOffsetSettings> Settings;

    // The settings of the first entry of the type; zero placements when there is none.
    IconRenderOffsetSettings GetActiveSettings(matchnet::ItemRenderType type) const {
        for (const RenderOffsetSettings& entry : Settings) {
            if (entry.Type == type) return entry.Settings;
        }
        return {};
    }
};

}  // namespace fox::rendering
