/*
 * Runs the menu's HUD layout editor: Load gathers the panels, the customizable elements and the
 * buttons, then subscribes to the signals that open, save, reset, discard and leave.
 * UICustomizationService holds the layouts, the current index and the selected element; this
 * service hands it the element list and redraws the controls. A new selection goes through
 * UpdateControls, a new index through OnModeChange. Leaving with unsaved changes is a round trip:
 * OnBack fires a signal, and the answer comes back as a save or a discard signal.
 */
#include "menu/scene/GameHUDCustomizationMenuService.h"

#include <string>

#include "core/di/ObjectPtr.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "menu/notifications/NotificationSignals.h"
#include "runtime/Type.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

// Load looks the type up by this text at run time, so it must match the registered name exactly.
// If no such type is registered, the subscription is left out without a message.
constexpr const char* kDiscardHudDevSignal = "DiscardHudDevSignal";

// The button view drawing a source button: on its object or above it.
template <class TSource>
ui::CommonButtonView* HudEditorButtonView(TSource* source) {
    // Letting null through allows SetupButtons to chain the look-ups: a source button found in
    // neither panel ends as a null view, which its draw lambda skips.
    if (!source) return nullptr;
    if (auto* own = source->template GetComponent<ui::CommonButtonView>()) return own;
    return source->template GetComponentInParent<ui::CommonButtonView>(true);
}

template <class TSource>
TSource* HudEditorSourceIn(core::Panel* first, core::Panel* second) {
    // The argument order is the priority: a button found in the first panel wins over one of the
    // same type in the second. Either panel may be null.
    for (core::Panel* panel : {first, second})
        if (panel)
            if (auto* source = panel->gameObject()->GetComponentInChildren<TSource>(true)) return source;
    return nullptr;
}

}  // namespace

void GameHUDCustomizationMenuService::Load() {
    if (_ResourceLoaderService)
        _CustomizationSelectionView = engine::Ref<ui::CustomizationElementSelectionView>(
            _ResourceLoaderService->LoadResourceOnScene<ui::CustomizationElementSelectionView>(
                core::ResourceAssetsLibrary::CustomizationSelectionView.FullPath(), nullptr, false));
    // A missing frame does not stop Load: the rest of the editor is still set up, and
    // UpdateControls checks for the frame before using it.
    if (!_CustomizationSelectionView && _Logger)
        _Logger->LogError("GameHUDCustomizationMenuService: no " +
                          core::ResourceAssetsLibrary::CustomizationSelectionView.FullPath());
    if (_UiService) {
        _GameHudCustomizationPanel = engine::Ref<ui::GameHudPanel>(_UiService->GetPanel<ui::GameHudPanel>());
        _SettingsPanel = engine::Ref<ui::SettingsPanel>(_UiService->GetPanel<ui::SettingsPanel>());
        _CustomizationControlsPanel = engine::Ref<ui::CustomizationElementControlsPanel>(
            _UiService->GetPanel<ui::CustomizationElementControlsPanel>());
        if (auto* controls = _CustomizationControlsPanel.get())
            _CustomizationControlsView = engine::Ref<ui::CustomizationControlsView>(
                controls->gameObject()->GetComponentInChildren<ui::CustomizationControlsView>(true));
        // Emptied first so that a second Load does not list an element twice. The search covers
        // the whole panel list, not just the HUD panel.
        _UICustomizableElements.clear();
        for (const auto& panel : _UiService->PanelList())
            if (panel)
                for (auto* element :
                     panel->gameObject()->GetComponentsInChildren<ui::CustomizableUIElement>(true))
                    _UICustomizableElements.push_back(element);
    }
    if (auto* settings = _SettingsPanel.get())
        for (auto* button :
             settings->gameObject()->GetComponentsInChildren<ui::ToGameHudCustomizationSignalSource>(true))
            _ToCustomizeButtons.emplace_back(button);

    links_ += _SignalBus->SubscribeScoped<ui::ToGameHudCustomizationClickSignal>(
        [this](const ui::ToGameHudCustomizationClickSignal& s) {
            const auto& repository =
                _UICustomizationService ? _UICustomizationService->UICustomizationRepository() : nullptr;
            // An index without a layout is refused before Open, so neither the selection nor the
            // UI state changes.
            if (!repository || !repository->Repository ||
                !repository->Repository->ContainsKey(s.CustomizationSettingsIndex)) {
                if (_Logger)
                    _Logger->LogError("GameHUDCustomizationMenuService: no layout " +
                                      std::to_string(s.CustomizationSettingsIndex) + " to customize");
                return;
            }
            Open();
        },
        this);
    links_ += _SignalBus->SubscribeScoped<ui::SaveGameHudCustomizationDataClickSignal>(
        [this](const ui::SaveGameHudCustomizationDataClickSignal&) { Save(); }, this);
    links_ += _SignalBus->SubscribeScoped<ui::ResetGameHudCustomizationDataClickSignal>(
        [this](const ui::ResetGameHudCustomizationDataClickSignal&) { Reset(); }, this);
    links_ += _SignalBus->SubscribeScoped<ui::BackClickSignal>(
        [this](const ui::BackClickSignal&) { OnBack(); }, this);
    links_ += _SignalBus->SubscribeScoped<SaveGameHudOnNotificationSignal>(
        [this](const SaveGameHudOnNotificationSignal&) {
            // One of the two answers to the signal OnBack fires: the layout is saved first, then
            // the editor is left. The discard handler below follows the same order.
            Save();
            BackToPrevious();
        },
        this);
    links_ += _SignalBus->SubscribeScoped<DiscardGameHudOnNotificationSignal>(
        [this](const DiscardGameHudOnNotificationSignal&) {
            Discard();
            BackToPrevious();
        },
        this);

    // The console's discard is declared above the menu: heard by its name.
    if (const rt::Type* discard = rt::Type::Find(kDiscardHudDevSignal))
        links_ +=
            _SignalBus->SubscribeDynamicScoped([this](const core::ObjectPtr&) { Discard(); }, *discard, this);

    // These two run before the check for the customization service, so without it the buttons are
    // still drawn and the controls take their unselected form.
    UpdateControls();
    SetupButtons();
    if (!_UICustomizationService) return;
    links_ += _UICustomizationService->SelectedElement.OnChange.Subscribe(
        [this](ui::CustomizableUIElement*) { UpdateControls(); });
    CurrentIndexPropertyReference = &_UICustomizationService->CurrentCustomizationLibraryIndex;
    // Applied once directly, so that buttons and elements match the current index without waiting
    // for it to change.
    OnModeChange(CurrentIndexPropertyReference->Value());
    links_ += CurrentIndexPropertyReference->OnChange.Subscribe(
        [this](std::int32_t index) { OnModeChange(index); });
}

void GameHUDCustomizationMenuService::Unload() {
    // The subscriptions end first because their handlers work on the lists emptied below.
    links_.Reset();
    CurrentIndexPropertyReference = nullptr;
    _UICustomizableElements.clear();
    _ToCustomizeButtons.clear();
}

void GameHUDCustomizationMenuService::SetupButtons() {
    using ui::ButtonColorType;
    using ui::ButtonType;
    // Without a localization service the key itself becomes the button's text, such as
    // "Common/Save".
    const auto localized = [this](const char* key) {
        return _Localization ? _Localization->Get(key) : std::string(key);
    };
    const auto draw = [](ui::CommonButtonView* view, ButtonType icon, ButtonColorType button,
                         ButtonColorType iconColour, const std::string& text) {
        if (!view) return;
        view->SetIcoByType(icon);
        view->SetState(button, iconColour);
        view->SetText(text);
    };
    for (const auto& button : _ToCustomizeButtons)
        draw(HudEditorButtonView(button.get()), ButtonType::Customize, ButtonColorType::Gray,
             ButtonColorType::Default, localized("Common/Customize"));
    core::Panel* hud = _GameHudCustomizationPanel.get();
    core::Panel* controls = _CustomizationControlsPanel.get();
    draw(HudEditorButtonView(HudEditorSourceIn<ui::SaveGameHudSourceButton>(hud, controls)), ButtonType::Save,
         ButtonColorType::Green, ButtonColorType::Green, localized("Common/Save"));
    draw(HudEditorButtonView(HudEditorSourceIn<ui::ResetGameHudSourceButton>(hud, controls)),
         ButtonType::Reset, ButtonColorType::Gray, ButtonColorType::Gold, localized("Common/Reset"));
}

// Brings the tip, the frame and the sliders in line with the selected element. It can be called
// again at any point: missing views are skipped, and a missing service counts as no selection,
// which shows the tip and hides the frame and sliders.
void GameHUDCustomizationMenuService::UpdateControls() {
    ui::CustomizableUIElement* element =
        _UICustomizationService ? _UICustomizationService->SelectedElement.Value() : nullptr;
    const bool selected = element != nullptr;
    ui::CustomizationControlsView* controls = _CustomizationControlsView.get();
    if (controls && controls->_CustomizationTipView)
        controls->_CustomizationTipView->gameObject()->SetActive(!selected);
    if (ui::CustomizationElementSelectionView* frame = _CustomizationSelectionView.get()) {
        frame->gameObject()->SetActive(selected);
        if (selected) {
            engine::Transform* at = frame->transform();
            // As a child of the element the frame follows its movement and scale. The local pose
            // is reset next, because the frame may carry one over from its previous parent.
            at->SetParent(element->transform(), false);
            at->set_localPosition({0, 0, 0});
            at->set_localScale({1, 1, 1});
            if (auto* rect = frame->GetComponent<engine::RectTransform>()) {
                // Anchors at opposite corners stretch the frame to the element's size, and the
                // negative inset pushes it outwards: offsetMin is -5 and offsetMax is -(-5) = 5,
                // so a 100 by 40 element gets a 110 by 50 frame.
                rect->set_anchorMin({0, 0});
                rect->set_anchorMax({1, 1});
                rect->set_offsetMin({kSelectionInset, kSelectionInset});
                rect->set_offsetMax({-kSelectionInset, -kSelectionInset});
            }
        }
    }
    if (!controls) return;
    for (const ui::SliderData& slider : controls->SliderViews()) {
        ui::FGSliderView* view = slider.SliderView.get();
        if (!view) continue;
        view->gameObject()->SetActive(selected);
        if (!selected) continue;
        // The old action is removed before the range and value are set: it still targets the
        // element selected earlier, and could otherwise write this element's numbers into that
        // one.
        view->SetOnSliderValueChangeAction(nullptr);
        // The slider keeps its action after this call returns, so the lambdas capture a Ref they
        // can test when the slider moves, not the raw pointer.
        engine::Ref<ui::CustomizableUIElement> target(element);
        const auto& data = element->Data.Value();
        switch (slider.Type) {
            case ui::SliderType::Transparency:
                view->SetMinMaxValues(0.2f, 1.0f);
                // An element without data starts at a multiplier of 1.0, which lies within the
                // ranges of both sliders.
                view->SetValue(data ? data->TransparencyMultiplier : 1.0f);
                view->SetOnSliderValueChangeAction([target](float value) {
                    if (target) target->CustomizeTransparency(value);
                });
                break;
            case ui::SliderType::ItemSize:
                view->SetMinMaxValues(0.5f, 2.0f);
                view->SetValue(data ? data->ScaleMultiplier : 1.0f);
                view->SetOnSliderValueChangeAction([target](float value) {
                    if (target) target->CustomizeScale(value);
                });
                break;
            default: break;
        }
    }
}

// Shows the customize button that belongs to the index and hides the others, then lets the service
// switch the elements. The controls are redrawn after the service's OnModeChange, so the sliders
// read the data as it stands after the switch.
void GameHUDCustomizationMenuService::OnModeChange(std::int32_t index) {
    // The parent object is toggled, not the button alone, so each button needs a parent of its
    // own: if two shared one, the later in the list would decide. With index 1, the parent of a
    // source set to 0 is hidden.
    for (const auto& button : _ToCustomizeButtons)
        if (ui::ToGameHudCustomizationSignalSource* source = button.get())
            if (engine::Transform* parent = source->transform()->parent())
                parent->gameObject()->SetActive(source->CustomizationSettingsIndex == index);
    if (!_UICustomizationService) return;
    _UICustomizationService->OnModeChange(_UICustomizableElements);
    UpdateControls();
    Process();
}

void GameHUDCustomizationMenuService::Process() {
    if (_UICustomizationService) _UICustomizationService->ProcessElements(_UICustomizableElements);
}

// The old selection is dropped before anything is redrawn, so the editor starts with the tip
// showing. The UI state changes last, when elements and controls are already prepared.
void GameHUDCustomizationMenuService::Open() {
    if (_UICustomizationService) _UICustomizationService->ResetSelectedElement();
    Process();
    UpdateControls();
    if (_UiService) _UiService->SetStateGeneric<ui::GameHudCustomizationState>();
}

// Stores the layout, then processes the elements and redraws the controls before the notification
// is fired. It does not leave the editor; the notification's save handler does that itself.
void GameHUDCustomizationMenuService::Save() {
    if (!_UICustomizationService) return;
    _UICustomizationService->SaveData();
    Process();
    UpdateControls();
    _SignalBus->FireSignal(std::make_shared<ui::UiCustomizationSaveNotificationSignal>());
}

// Takes the same steps as Save, but the service needs the element list here to reset the elements
// themselves.
void GameHUDCustomizationMenuService::Reset() {
    if (!_UICustomizationService) return;
    _UICustomizationService->ResetData(_UICustomizableElements);
    Process();
    UpdateControls();
    _SignalBus->FireSignal(std::make_shared<ui::UiCustomizationResetNotificationSignal>());
}

// Fires no notification and stays in the current state, as the console's signal uses it too; the
// handler for the player's answer calls BackToPrevious afterwards.
void GameHUDCustomizationMenuService::Discard() {
    if (_UICustomizationService) _UICustomizationService->DiscardData(_UICustomizableElements);
}

// The back click is a signal shared with other menu services, so it is ignored unless the editor
// is the current state.
void GameHUDCustomizationMenuService::OnBack() {
    if (!_UiService || !_UiService->IsCurrentState<ui::GameHudCustomizationState>()) return;
    // One changed element is enough: the loop fires a single signal and returns with the editor
    // still open. Only when no element is dirty does the click leave at once.
    for (const ui::CustomizableUIElement* element : _UICustomizableElements)
        if (element && element->IsDirty()) {
            _SignalBus->FireSignal(TryCloseGameHudCustomizationSignal{});
            return;
        }
    BackToPrevious();
}

void GameHUDCustomizationMenuService::BackToPrevious() {
    if (_UiService) _UiService->BackToPrevious(0);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::GameHUDCustomizationMenuService)
