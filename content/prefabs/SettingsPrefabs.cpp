/*
 * Builds the controls of the user settings panel and the menu's layout editor for the battle
 * interface, and registers the editor's selection frame. Each control is a named child whose inner
 * parts are created first and then linked to the view's fields. The toggles, the promo code field
 * and the labels are listed in the panel as they are created, while sliders are returned unlisted
 * for the caller to place. In the editor only the "Controls" view is added to a panel; the entry
 * buttons, the elements and the save and reset buttons are plain children.
 */
#include "content/prefabs/SettingsPrefabs.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/prefabs/CustomizableParts.h"
#include "content/prefabs/PrefabParts.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/ui/Panel.h"
#include "engine/core/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/scene/ProfileViews.h"
#include "services/settings/SettingsViews.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/customization/CustomizationViews.h"
#include "ui/notifications/NotificationTemplates.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/controls/FGSliderView.h"

namespace fox::content {

namespace {

using engine::GameObject;
using prefabs::Child;

// Lists the view before its inner parts exist, so callers finish wiring it through the returned
// pointer.
template <class V>
V* SettingsPart(core::Panel& panel, const std::string& name) {
    auto* view = Child<V>(*panel.gameObject(), name);
    panel.AddView(view);
    return view;
}

// The setting's view sits on the outer object and the engine's toggle on a child named "Toggle".
// `OnValidate` has to come after that child is created, or the view would be validated without it.
template <class TToggle>
TToggle* SettingsToggle(core::Panel& panel, const std::string& name) {
    auto* toggle = SettingsPart<TToggle>(panel, name);
    Child<engine::Toggle>(*toggle->gameObject(), "Toggle");
    toggle->OnValidate();
    return toggle;
}

// A slider with its minus and plus buttons and counter, mapping its position to [min, max].
ui::FGSliderView* SettingsSlider(GameObject& parent, const std::string& name, float min, float max,
                                 float step) {
    // The view is not added to any container here: the sensitivity slider goes to its panel
    // through `AddView`, the editor's sliders into `_SliderViews`.
    auto* view = Child<ui::FGSliderView>(parent, name);
    GameObject& o = *view->gameObject();
    view->_Slider = engine::Ref<engine::Slider>(Child<engine::Slider>(o, "Slider"));
    view->_MinusButton = engine::Ref<engine::Button>(Child<engine::Button>(o, "Minus"));
    view->_PlusButton = engine::Ref<engine::Button>(Child<engine::Button>(o, "Plus"));
    view->_Counter = engine::Ref<engine::Text>(Child<engine::Text>(o, "Counter"));
    view->_MinMapValue = min;
    view->_MaxMapValue = max;
    view->_DeltaForPlusMinus = step;
    return view;
}

}  // namespace

void BuildSettingsPanelControls(core::Panel& panel) {
    using namespace services::settings;
    SettingsToggle<AimAssistToggle>(panel, "AimAssist");
    SettingsToggle<DevToggle>(panel, "Dev");
    SettingsToggle<RagdollToggle>(panel, "Ragdoll");
    SettingsToggle<ShootByButtonToggle>(panel, "ShootByButton");
    SettingsToggle<AutoShootToggle>(panel, "AutoShoot");
    SettingsToggle<AutoMeleeAttackToggle>(panel, "AutoMeleeAttack");
    SettingsToggle<PurchaseConfirmationToggle>(panel, "PurchaseConfirmation");
    // Makes "FpsLevel0" to "FpsLevel2", one toggle per level, with the number in the name equal to
    // `Level`. The graphics loop does the same with four, 0 to 3.
    for (std::int32_t level = 0; level <= 2; ++level)
        SettingsToggle<FpsLevelToggle>(panel, "FpsLevel" + std::to_string(level))->Level = level;
    for (std::int32_t level = 0; level <= 3; ++level)
        SettingsToggle<GraphicsLevelToggle>(panel, "GraphicsLevel" + std::to_string(level))->Level = level;
    // "Sensitivity" from 0.25 to 3, shown from 25 to 300.
    panel.AddView(SettingsSlider(*panel.gameObject(), "Sensitivity", 0.25f, 3.0f, 0.05f));

    auto* code = SettingsPart<PromocodeInputView>(panel, "Promocode");
    GameObject& c = *code->gameObject();
    auto* field = Child<engine::InputField>(c, "Field");
    // The field gets its text component before its first text, so the prompt has a component to
    // appear in.
    field->set_textComponent(Child<engine::Text>(*field->gameObject(), "Text"));
    // Sets the prompt without raising the field's change event, so it does not count as typed
    // input.
    field->SetTextWithoutNotify("Enter promo code");
    code->OnValidate();
    // Assigned after `OnValidate`, so this link to the field's own text is the one that stands
    // when building ends.
    code->_Text = engine::Ref<engine::Text>(field->textComponent());
    // Sits on the field's object, not on the promo code view's, so it belongs to the part the
    // player clicks to type.
    code->OnPointerClickEventProvider = engine::Ref<menu::OnPointerClickEventProvider>(
        field->gameObject()->AddComponent<menu::OnPointerClickEventProvider>());
    code->SendPromocodeButton = engine::Ref<engine::Button>(Child<engine::Button>(c, "Send"));

    auto* id = SettingsPart<menu::PlayerIDView>(panel, "PlayerID");
    // The id's text stays unset here; only the links to the label and the copy button are made.
    id->TextID = engine::Ref<engine::Text>(Child<engine::Text>(*id->gameObject(), "Text"));
    id->CopyIDButton = engine::Ref<engine::Button>(Child<engine::Button>(*id->gameObject(), "Copy"));
    auto* version = SettingsPart<menu::AppVersionView>(panel, "AppVersion");
    version->AppVersion = engine::Ref<engine::Text>(version->gameObject()->AddComponent<engine::Text>());
    // There may be no current engine; the label then exists but gets no version text.
    if (engine::Engine* engine = engine::Engine::Current())
        version->AppVersion->set_text(engine->application().version());
}

void BuildMenuHudEditor(core::Panel& settings, core::Panel& hud, core::Panel& rightButtons,
                        core::Panel& controls) {
    // One way in per layout; the editor shows the one of the current control mode.
    for (std::int32_t index = 0; index <= 1; ++index) {
        // Gives "Customize0" and "Customize1", each holding its own "Button". The index in the
        // name is also the one the button's signal source carries.
        GameObject* holder = Child(*settings.gameObject(), "Customize" + std::to_string(index));
        GameObject* button = Child(*holder, "Button");
        ui::GlobalNotification::Templates::BuildCommonButton(*button);
        auto* source = button->AddComponent<ui::ToGameHudCustomizationSignalSource>();
        source->CustomizationSettingsIndex = index;
        // Called last, when the common button's parts and the layout index are both in place.
        source->OnValidate();
    }
    // The battle's elements under their ids and sizes, spread over the screen's lower half.
    struct Element {
        // The panel is held by pointer because the entries are copied into the loop's list and the
        // elements belong to two different panels. `size` is one number for both width and height,
        // as every element is square.
        core::Panel* panel;
        const char* id;
        float size;
        engine::Vector3 at;
        bool secondLayoutOnly;
    };
    for (const Element& e : {Element{&hud, "Heal", 160, {300, 200, 0}, false},
                             Element{&hud, "Grenade", 160, {500, 200, 0}, false},
                             Element{&hud, "Shoot", 180, {1500, 300, 0}, true},
                             Element{&rightButtons, "Crouch", 140, {1700, 200, 0}, false},
                             Element{&rightButtons, "Aim", 140, {1700, 400, 0}, false}}) {
        GameObject* object = Child(*e.panel->gameObject(), e.id);
        object->AddComponent<engine::Image>();
        object->transform()->set_position(e.at);
        // "Heal", for example, is 160 by 160 at (300, 200). The last argument is {0} for "Shoot"
        // alone and an empty list for the other four.
        prefabs::Customizable(
            *object, e.id, {e.size, e.size},
            e.secondLayoutOnly ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
    }
    for (const char* name : {"Save", "Reset"}) {
        GameObject* button = Child(*hud.gameObject(), name);
        ui::GlobalNotification::Templates::BuildCommonButton(*button);
        // Compared as a `std::string`, since `==` on two `const char*` would compare addresses,
        // not letters. Both buttons look alike and differ only in the signal source added here.
        if (std::string(name) == "Save")
            button->AddComponent<ui::SaveGameHudSourceButton>()->OnValidate();
        else
            button->AddComponent<ui::ResetGameHudSourceButton>()->OnValidate();
    }
    auto* view = Child<ui::CustomizationControlsView>(*controls.gameObject(), "Controls");
    controls.AddView(view);
    auto* tip = Child<ui::CustomizationTipView>(*view->gameObject(), "Tip");
    // The tip is reached through this field; it is not added to the panel as a view of its own.
    view->_CustomizationTipView = engine::Ref<ui::CustomizationTipView>(tip);
    // Each slider is stored with the type that tells what it changes, so the two need no fixed
    // order. Item size maps to 0.5 to 2, half to double; transparency to 0.2 to 1, so its range
    // stops short of 0.
    view->_SliderViews.push_back(
        {ui::SliderType::ItemSize,
         engine::Ref<ui::FGSliderView>(SettingsSlider(*view->gameObject(), "ItemSize", 0.5f, 2.0f, 0.1f))});
    view->_SliderViews.push_back(
        {ui::SliderType::Transparency, engine::Ref<ui::FGSliderView>(SettingsSlider(
                                           *view->gameObject(), "Transparency", 0.2f, 1.0f, 0.1f))});
}

// The path comes from the asset library's entry, not from a literal here, so a change there moves
// the registration with it. The selection view is added last, after the rect transform and the
// image.
void RegisterHudEditorPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab(core::ResourceAssetsLibrary::CustomizationSelectionView.FullPath(),
                             [](GameObject& root) {
                                 root.AddComponent<engine::RectTransform>();
                                 root.AddComponent<engine::Image>();
                                 root.AddComponent<ui::CustomizationElementSelectionView>();
                             });
}

}  // namespace fox::content
