/*
 * Holds what the HUD editor needs between Load and Unload: the injected services, the views it
 * drives and the elements it passes to the customization service. The private methods are reached
 * from handlers that Load subscribes, so opening and saving are requested by signal. From outside
 * only the element list and the selection frame can be read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/contexts/MenuContextService.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"
#include "ui/customization/CustomizableUIElement.h"
#include "ui/customization/CustomizationViews.h"
#include "ui/customization/UICustomizationService.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ClickSignalSources.h"

namespace fox::menu {

// The menu's editor of the battle interface: the player selects an element of the menu's copy of the
// HUD, drags it, resizes and fades it with two sliders, then saves, resets or leaves.
class GameHUDCustomizationMenuService final : public core::MenuContextService {
    FOX_CLASS(GameHUDCustomizationMenuService,
              "Menu.Features.ConfigurableGameHUD.GameHUDCustomizationMenuService", core::MenuContextService)
    FOX_DEPENDENCIES(GameHUDCustomizationMenuService, FOX_DEPENDENCY(_Localization),
                     FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_UICustomizationService),
                     FOX_DEPENDENCY(_UiService))
public:
    // Negative, so the frame lies 5 units outside the element on each side; a positive value would
    // draw it inside.
    static constexpr float kSelectionInset = -5.0f;

    void Load() override;
    void Unload() override;

    // This is the live list, not a copy: Load refills it and Unload empties it, so iterators must
    // not be kept across either.
    const std::vector<ui::CustomizableUIElement*>& Elements() const { return _UICustomizableElements; }
    // Null before Load and when the view could not be loaded.
    ui::CustomizationElementSelectionView* SelectionView() const { return _CustomizationSelectionView.get(); }

private:
    void SetupButtons();
    void UpdateControls();
    void OnModeChange(std::int32_t index);
    void Process();
    void Open();
    void Save();
    void Reset();
    void Discard();
    void OnBack();
    void BackToPrevious();

    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<ui::UICustomizationService> _UICustomizationService;
    std::shared_ptr<ui::MainMenuUiPanelsService> _UiService;

    engine::Ref<ui::CustomizationElementControlsPanel> _CustomizationControlsPanel;
    engine::Ref<ui::CustomizationControlsView> _CustomizationControlsView;
    engine::Ref<ui::CustomizationElementSelectionView> _CustomizationSelectionView;
    engine::Ref<ui::GameHudPanel> _GameHudCustomizationPanel;
    engine::Ref<ui::SettingsPanel> _SettingsPanel;
    // Plain pointers to components of the panels, not owned here; they are usable only as long as
    // those components exist.
    std::vector<ui::CustomizableUIElement*> _UICustomizableElements;
    std::vector<engine::Ref<ui::ToGameHudCustomizationSignalSource>> _ToCustomizeButtons;
    // Points into _UICustomizationService, which the shared_ptr above keeps alive. Null until Load
    // has that service, and again after Unload.
    core::ReactiveProperty<std::int32_t>* CurrentIndexPropertyReference = nullptr;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::menu
