#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/contexts/CoreContextService.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/settings/FGSettingsService.h"
#include "core/storage/IStorage.h"
#include "match-network/protocol/ui/UICustomizationRecords.h"
#include "runtime/ScopedSubscription.h"
#include "ui/customization/CustomizableUIElement.h"

namespace fox::ui {

// The player's two stored layouts of the battle interface (0 while shooting by button is off, 1 while
// it is on), the pending edits of the active one, and their application to a set of elements.
class UICustomizationService final : public core::CoreContextService {
    FOX_CLASS(UICustomizationService, "UI.Customization.UICustomizationService", core::CoreContextService)
    FOX_DEPENDENCIES(UICustomizationService, FOX_DEPENDENCY(_Storage), FOX_DEPENDENCY(_FgSettingsService))
public:
    static constexpr const char* UI_CUSTOMIZATION_PREFS_KEY = "UICustomizationRepository";
    // Where an unreadable stored repository is kept before two empty layouts replace it.
    static constexpr const char* UnreadableKey = "UICustomizationRepository.unreadable";
    static constexpr const char* ShootByButtonSetting = "ShootByButtonEnabled";

    using Elements = std::span<CustomizableUIElement* const>;

    UICustomizationService() = default;
    UICustomizationService(std::shared_ptr<core::IStorage> storage,
                           std::shared_ptr<core::FGSettingsService> settings)
        : _Storage(std::move(storage)), _FgSettingsService(std::move(settings)) {}

    void Load() override;
    void Unload() override;

    void ProcessElements(Elements elements);
    void SaveData();
    void DiscardData(Elements elements);
    void ResetData(Elements elements);
    void ResetSelectedElement() { SelectedElement.SetValue(nullptr); }
    void OnModeChange(Elements elements);

    const std::shared_ptr<matchnet::protocol::CustomizationRepository>& UICustomizationRepository() const {
        return _UICustomizationRepository;
    }
    const std::shared_ptr<matchnet::protocol::UICustomizationLibrary>& TempLibrary() const {
        return _TempLibrary;
    }

    core::ReactiveProperty<CustomizableUIElement*> SelectedElement;
    core::ReactiveProperty<std::int32_t> CurrentCustomizationLibraryIndex;

private:
    matchnet::protocol::UICustomizationLibrary& ActiveLibrary();
    void Store();

    std::shared_ptr<core::IStorage> _Storage;
    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::shared_ptr<matchnet::protocol::CustomizationRepository> _UICustomizationRepository;
    std::shared_ptr<matchnet::protocol::UICustomizationLibrary> _TempLibrary;
    rt::ScopedSubscription setting_;  // last: it ends before what it uses
};

}  // namespace fox::ui
