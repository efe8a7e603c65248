#pragma once

#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "ui/widgets/ItemViews.h"

namespace fox::battle::modes {

// The death panel's personal score.
class KillerInfoView final : public core::ViewsContainer {
    FOX_CLASS(KillerInfoView, "KillerInfoView", core::ViewsContainer)
};
class PlayerDeathPanel final : public core::Panel {
    FOX_CLASS(PlayerDeathPanel, "PlayerDeathPanel", core::Panel)
public:
    // The killer's arsenal slots, in the panel's view order.
    std::vector<engine::Ref<ui::NodeSetupView>> Nodes;

    void OnValidate() override {
        core::Panel::OnValidate();
        Nodes.clear();
        for (const auto& view : Views)
            if (auto* node = dynamic_cast<ui::NodeSetupView*>(view.get())) Nodes.emplace_back(node);
    }
};

}  // namespace fox::battle::modes
