#pragma once

#include <cstdint>
#include <memory>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/StandardTextView.h"

namespace fox::menu {

// One line of the lobby's game-mode selector: its mode, how it looks selected and not, its button.
class GameModLineView final : public core::View {
    FOX_CLASS(GameModLineView, "Features.GameModeSelect.GameModLineView", core::View)
public:
    engine::Ref<engine::Image> Selector;
    engine::Ref<engine::Text> ModName;
    engine::Ref<engine::Image> ModIcon;
    engine::Ref<engine::Image> ModIconBackGround;
    std::shared_ptr<ui::PalleteColor> DefaultTextColor;
    std::shared_ptr<ui::PalleteColor> DefaultIconColor;
    std::shared_ptr<ui::PalleteColor> DefaultIconBackground;
    std::shared_ptr<ui::PalleteColor> SelectorColor;
    std::shared_ptr<ui::PalleteColor> SelectedTextColor;
    std::shared_ptr<ui::PalleteColor> SelectedIconColor;
    std::shared_ptr<ui::PalleteColor> SelectedIconBackground;
    std::uint8_t ModId = 0;
    engine::Ref<engine::Button> ModeSelectButton;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(Selector);
        remap(ModName);
        remap(ModIcon);
        remap(ModIconBackGround);
        remap(ModeSelectButton);
    }
};

// The lobby's battle button and its holder; no behaviour of their own (the button is a
// ui::BattleButtonSignalSource).
class BattleButtonContainerView final : public core::ViewsContainer {
    FOX_CLASS(BattleButtonContainerView, "UI.Views.BattleButtonContainerView", core::ViewsContainer)
};
class BattleButtonText final : public ui::StandardTextView {
    FOX_CLASS(BattleButtonText, "UI.Views.BattleButtonText", ui::StandardTextView)
};

}  // namespace fox::menu
