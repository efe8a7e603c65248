/*
 * Keeps the stored layouts, collects edits apart from them and applies them to elements. Load has
 * to run first, since the other steps use the repository and the pending library it creates.
 * ProcessElements hands each element its stored placement and a callback that copies edits into
 * the pending library. SaveData merges those into the active layout and stores it, while
 * DiscardData drops them.
 */
#include "ui/customization/UICustomizationService.h"

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"

namespace fox::ui {

namespace {

using matchnet::protocol::CustomizableUIElementData;
using matchnet::protocol::CustomizationRepository;
using matchnet::protocol::UICustomizationLibrary;

std::shared_ptr<UICustomizationLibrary> EmptyLayout() {
    auto library = std::make_shared<UICustomizationLibrary>();
    library->CustomizationDatas.Emplace();
    return library;
}

// The map may be absent from a record, so it is created before a reference is handed out.
auto& EntriesOf(UICustomizationLibrary& library) {
    if (!library.CustomizationDatas) library.CustomizationDatas.Emplace();
    return *library.CustomizationDatas;
}

}  // namespace

void UICustomizationService::Load() {
    _TempLibrary = EmptyLayout();
    const std::string key = UI_CUSTOMIZATION_PREFS_KEY;
    _UICustomizationRepository =
        _Storage ? _Storage->LoadData<CustomizationRepository>(key, nullptr) : nullptr;
    if (!_UICustomizationRepository) {
        // What cannot be read (the storage has logged why) is kept aside before it is replaced.
        if (_Storage && _Storage->HasData(key)) {
            const bool kept = _Storage->CopyStored(key, UnreadableKey);
            core::ConsoleLog::LogError(
                std::string("UICustomizationService: the stored layouts cannot be read") +
                (kept ? std::string(" and are kept under \"") + UnreadableKey + "\"" : "") +
                "; two empty layouts replace them");
        }
        _UICustomizationRepository = std::make_shared<CustomizationRepository>();
        _UICustomizationRepository->Repository.Emplace();
        _UICustomizationRepository->Repository->Set(0, EmptyLayout());
        _UICustomizationRepository->Repository->Set(1, EmptyLayout());
        Store();
    }
    // Without the setting, layout 0 is used and nothing is subscribed.
    auto setting = _FgSettingsService ? _FgSettingsService->GetValue<bool>(ShootByButtonSetting) : nullptr;
    CurrentCustomizationLibraryIndex.SetValue(setting && setting->Value() ? 1 : 0);
    if (setting)
        setting_ = setting->Changed().Subscribe([this](bool value) {
            // Pending edits belong to the layout being left; they are dropped before the index
            // changes so that they cannot be saved into the other one.
            _TempLibrary = EmptyLayout();
            CurrentCustomizationLibraryIndex.SetValue(value ? 1 : 0);
        });
}

void UICustomizationService::Unload() {
    // The handler captures this service, so it must not outlive the unload.
    setting_.Reset();
}

UICustomizationLibrary& UICustomizationService::ActiveLibrary() {
    auto& layouts = _UICustomizationRepository->Repository;
    if (!layouts) layouts.Emplace();
    const std::int32_t index = CurrentCustomizationLibraryIndex.Value();
    // A stored repository without this layout (or with an empty record) gets an empty one.
    auto* library = layouts->TryGetValue(index);
    if (!library || !*library) {
        layouts->Set(index, EmptyLayout());
        library = layouts->TryGetValue(index);
    }
    return **library;
}

void UICustomizationService::Store() {
    // Without a storage the layouts live in memory only.
    if (_Storage) _Storage->SaveData(UI_CUSTOMIZATION_PREFS_KEY, _UICustomizationRepository);
}

void UICustomizationService::ProcessElements(Elements elements) {
    const std::int32_t index = CurrentCustomizationLibraryIndex.Value();
    auto& stored = EntriesOf(ActiveLibrary());
    for (CustomizableUIElement* element : elements) {
        if (!element) continue;
        // Before Setup or SetDefault below, which use the defaults captured here.
        element->Initialize();
        element->gameObject()->SetActive(!element->IsDisabledIn(index));
        element->SetOnClickAction(
            [this](CustomizableUIElement* selected) { SelectedElement.SetValue(selected); });
        element->SetCallback(
            [this, id = element->Id](const std::shared_ptr<CustomizableUIElementData>& data) {
                // A copy, because the element goes on editing its own record; a later edit of the
                // same id replaces the earlier one.
                if (data) EntriesOf(*_TempLibrary).Set(id, CopyOfElementData(*data));
            });
        const auto* data = stored.TryGetValue(element->Id);
        // A missing entry and a null record both lead to the defaults.
        if (data && *data)
            element->Setup(CopyOfElementData(**data));
        else
            element->SetDefault();
    }
}

void UICustomizationService::SaveData() {
    // Merges by id: with A and B stored and B and C pending, A stays, B is replaced and C is
    // added.
    auto pending = std::move(_TempLibrary);
    _TempLibrary = EmptyLayout();
    auto& stored = EntriesOf(ActiveLibrary());
    for (const auto& [id, data] : EntriesOf(*pending)) stored.Set(id, data);
    Store();
}

void UICustomizationService::DiscardData(Elements elements) {
    SelectedElement.SetValue(nullptr);
    // Refers into the pending library, so that library is replaced only after the loop.
    const auto& pending = EntriesOf(*_TempLibrary);
    // Elements without a pending edit are left as they are.
    for (CustomizableUIElement* element : elements)
        if (element && pending.ContainsKey(element->Id)) element->Discard();
    _TempLibrary = EmptyLayout();
}

void UICustomizationService::ResetData(Elements elements) {
    // Clears the active layout alone; the other one keeps its entries.
    EntriesOf(ActiveLibrary()).Clear();
    _TempLibrary = EmptyLayout();
    for (CustomizableUIElement* element : elements)
        if (element) element->Reset();
    Store();
}

// Elements forget the placement they were set up with, so a Discard before the next Setup gives
// the defaults.
void UICustomizationService::OnModeChange(Elements elements) {
    SelectedElement.SetValue(nullptr);
    for (CustomizableUIElement* element : elements)
        if (element) element->OnModeChange();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UICustomizationService)
