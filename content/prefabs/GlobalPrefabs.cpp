/*
 * Builds the global canvas, the item cards and the contents of the pop-ups in code, and registers
 * each builder under its prefab path. A builder works from the inside out: it adds components and
 * children to the root, stores references to them in the controller's fields and, where it
 * validates, does so once those parts exist. Views belonging to a panel or widget are also handed
 * to its AddView. The builders share small helpers for pop-up roots, parts and cards. One pop-up
 * loads another prefab registered here by its path, so those two strings must stay equal.
 */
#include "content/prefabs/GlobalPrefabs.h"

#include <string>
#include <utility>

#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/RewardPrefabs.h"
#include "core/ui/Gui.h"
#include "core/ui/PanelsContainer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/notifications/InGameSettingsPopupController.h"
#include "menu/notifications/ItemPopups.h"
#include "menu/notifications/PopupControllers.h"
#include "services/assets/CachingPopupController.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/buttons/CommonButtonView.h"
#include "ui/notifications/NotificationTemplates.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/UIText.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::content {

namespace {

// A label of the consumable purchase window.
template <class TView>
TView* ConsumableWindowLabel(core::ViewsContainer& owner, const std::string& name) {
    // Serves the window and its pack widgets alike, since both are passed as a ViewsContainer.
    // TView cannot be deduced from the arguments, so callers name it.
    auto* view = prefabs::Child<TView>(*owner.gameObject(), name);
    // The text goes on before OnValidate, so it is there when the view validates. `template` is
    // required because the type of `view` depends on TView; without it the `<` would be read as a
    // comparison.
    view->gameObject()->template AddComponent<ui::UIText>();
    view->OnValidate();
    owner.AddView(view);
    return view;
}

// The consumable purchase window: its title, close button and the list its widgets go in.
void BuildConsumableBuyPanel(ui::ConsumableBuyPanel& panel) {
    ConsumableWindowLabel<ui::ConsumableBuyTitleView>(panel, "Title");
    auto* close = prefabs::Child<ui::CloseButtonView>(*panel.gameObject(), "Close");
    // The Button sits on the view's own object and is linked by hand, as ConsumableWindowLabel
    // only makes text labels.
    close->Button = engine::Ref<engine::Button>(close->gameObject()->AddComponent<engine::Button>());
    panel.AddView(close);
    auto* list = prefabs::Child<ui::ConsumableBuyWidgetContainerView>(*panel.gameObject(), "Widgets");
    list->gameObject()->AddComponent<engine::RectTransform>();
    panel.AddView(list);
    // Shown only while a window is open.
    panel.CanvasEnabled(false, false);
}

// One pack of the consumable purchase window: its count, price and buy button.
void BuildConsumableBuyWidget(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* widget = root.AddComponent<ui::ConsumableBuyWidgetView>();
    ConsumableWindowLabel<ui::ConsumableCountView>(*widget, "Count");
    ConsumableWindowLabel<ui::ConsumableCostView>(*widget, "Cost");
    // The icon carries an Image instead of a UIText, so it is put together here in the same order
    // as a label: component, validation, AddView.
    auto* icon = prefabs::Child<ui::CurrencyImageView>(root, "CurrencyIcon");
    icon->gameObject()->AddComponent<engine::Image>();
    icon->OnValidate();
    widget->AddView(icon);
    auto* buy = prefabs::Child<ui::ButtonView>(root, "Buy");
    buy->Button = engine::Ref<engine::Button>(buy->gameObject()->AddComponent<engine::Button>());
    widget->AddView(buy);
}

// Fills the canvas root. The panels are created in the order of the calls, each of them given to
// the one container.
void BuildGlobalCanvas(engine::GameObject& root) {
    using prefabs::AddPanel;
    using prefabs::Child;
    // Has to come first, because every AddPanel call below takes it.
    auto* container = root.AddComponent<core::PanelsContainer>();
    AddPanel<ui::SharedPanel>(root, *container);
    auto* loading = AddPanel<ui::LoadingScreenPanel>(root, *container);
    // The two labels are children of the loading panel itself, so they belong to that panel and
    // not to the canvas root.
    loading->_AppVersionText =
        engine::Ref<engine::Text>(Child<engine::Text>(*loading->gameObject(), "AppVersion"));
    loading->_PlayerId = engine::Ref<engine::Text>(Child<engine::Text>(*loading->gameObject(), "PlayerId"));
    AddPanel<ui::ScreenBlockerPanel>(root, *container);
    AddPanel<ui::ScreenBlackPanel>(root, *container);
    namespace notifications = ui::GlobalNotification::Templates;
    // AddPanel answers the new panel, so the content builder can fill it in the same statement.
    // The notification window and the pause panel share one builder and start with the same
    // content.
    notifications::BuildNotificatorsContainer(*AddPanel<ui::NotificatorsPanel>(root, *container));
    notifications::BuildNotificationWindow(*AddPanel<ui::GlobalNotificationPanel>(root, *container));
    notifications::BuildNotificationWindow(*AddPanel<ui::GamePausePanel>(root, *container));
    BuildConsumableBuyPanel(*AddPanel<ui::ConsumableBuyPanel>(root, *container));
    AddPanel<ui::DevConsolePanel>(root, *container)->BuildContent();
    // The screen manager message boxes and status overlays are shown through; it lives with the canvas.
    Child<core::Gui>(root, "Gui");
}

// An item card of the widget pool: its content lies under its wrapper.
void BuildPooledItemCard(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>();
    auto* card = root.AddComponent<ui::ItemWidgetView>();
    // The wrapper is assigned before BuildItemCardContent, which receives nothing but the card and
    // so can reach the wrapper only through it. OnValidate follows when the content is in place.
    card->Wrapper = engine::Ref<engine::GameObject>(prefabs::Child(root, "Wrapper"));
    BuildItemCardContent(*card);
    card->OnValidate();
}

// A notification's text content pop-up: the request's text (the warning one is the same, styled apart).
void BuildTextPopup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<menu::TextPopupController>();
    popup->_Text = engine::Ref<engine::Text>(prefabs::Child<engine::Text>(root, "Text"));
    popup->OnValidate();
}

// Both labels are linked before OnValidate; the version label starts with a fixed text, while the
// update text is left as created.
void BuildUpdateClientPopup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<menu::ClientUpdatePopupController>();
    auto* version = prefabs::Child<engine::Text>(root, "GameVersion");
    version->set_text("New version");
    popup->_GameVersion = engine::Ref<engine::Text>(version);
    popup->_UpdateText = engine::Ref<engine::Text>(prefabs::Child<engine::Text>(root, "UpdateText"));
    popup->OnValidate();
}

// Makes a child carrying a T and wraps it for a controller's field in one step. T appears only in
// the result, so each caller has to name it.
template <class T>
engine::Ref<T> PopupPart(engine::GameObject& root, const std::string& name) {
    return engine::Ref<T>(prefabs::Child<T>(root, name));
}

// A pop-up's root: laid out in the content area, faded out while pooled.
template <class T>
T* PopupRoot(engine::GameObject& root) {
    // These three go on before the controller, so it finds them on its own object from the start.
    // Builders that use PopupRoot need not add them again.
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::LayoutElement>();
    root.AddComponent<engine::CanvasGroup>();
    return root.AddComponent<T>();
}

// An item card as the pop-ups show it: its parts are found by the card's views.
ui::ItemWidgetView* PopupItemCard(engine::GameObject& parent, const std::string& name) {
    // BuildPooledItemCard puts the ItemWidgetView on this very object, which is why GetComponent
    // finds it. If the view were moved to a child, the lookup here would have to follow.
    engine::GameObject* object = prefabs::Child(parent, name);
    BuildPooledItemCard(*object);
    return object->GetComponent<ui::ItemWidgetView>();
}

// The card comes complete, already validated by its own builder, before the pop-up that refers to
// it is validated.
void BuildBuyPopup(engine::GameObject& root) {
    auto* popup = PopupRoot<menu::BuyItemPopup>(root);
    popup->_ItemWidgetView = engine::Ref<ui::ItemWidgetView>(PopupItemCard(root, "Item"));
    popup->_NameText = PopupPart<engine::Text>(root, "Name");
    popup->_CountText = PopupPart<engine::Text>(root, "Count");
    popup->_PriceText = PopupPart<engine::Text>(root, "Price");
    popup->_Ico = PopupPart<engine::Image>(root, "PriceIcon");
    popup->OnValidate();
}

// The cards' list: a viewport over a content that grows downwards with its cards.
void BuildCasePreviewPopup(engine::GameObject& root) {
    auto* popup = PopupRoot<menu::CasePreviewPopupController>(root);
    auto* scroll = prefabs::Child<engine::ScrollRect>(root, "Scroll");
    auto* viewport = prefabs::Child<engine::RectTransform>(*scroll->gameObject(), "Viewport");
    viewport->set_sizeDelta({700, 400});
    auto* content = prefabs::Child<engine::RectTransform>(*viewport->gameObject(), "Container");
    // The content starts at the viewport's size, 700 by 400, so there is nothing to scroll until
    // it grows: at a height of 600, 200 would lie outside the view.
    content->set_sizeDelta({700, 400});
    scroll->set_viewport(viewport);
    scroll->set_content(content);
    scroll->set_horizontal(false);
    popup->_ScrollRect = engine::Ref<engine::ScrollRect>(scroll);
    // The container is the scroll content and not the viewport, so cards put under it move with
    // the scrolling.
    popup->_Container = engine::Ref<engine::GameObject>(content->gameObject());
    popup->OnValidate();
}

// The Button is on the cell's root, while the picture and the two marks are children. The active
// mark is held as a whole object and the selected one as an Image, following the types of the
// fields.
void BuildAvatarCell(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* cell = root.AddComponent<menu::AvatarWidget>();
    cell->_Button = engine::Ref<engine::Button>(root.AddComponent<engine::Button>());
    cell->_Avatar = PopupPart<engine::Image>(root, "Avatar");
    cell->_ActiveLabel = engine::Ref<engine::GameObject>(prefabs::Child(root, "Active"));
    cell->_SelectedLabel = PopupPart<engine::Image>(root, "Selected");
}

void BuildChangeAvatarPopup(engine::GameObject& root) {
    auto* popup = PopupRoot<menu::ChangeAvatarPopupController>(root);
    popup->_Container = engine::Ref<engine::GameObject>(prefabs::Child(root, "Avatars"));
    // This path must match the one under which RegisterGlobalPrefabs registers BuildAvatarCell.
    // The load happens while the pop-up is being built, so the cell's prefab has to be registered
    // by then.
    popup->_AvatarWidget = engine::Ref<menu::AvatarWidget>(
        engine::Resources::Load<menu::AvatarWidget>("Prefabs/UI/PopupContent/AvatarWidget"));
    popup->OnValidate();
}

// The in-battle menu: the settings, going on and leaving, each a standard button of its kind.
void BuildInGameSettingsPopup(engine::GameObject& root) {
    auto* popup = PopupRoot<menu::InGameSettingsPopupController>(root);
    // std::pair deduces `const char*` for each name, so the three pairs have one type although the
    // literals differ in length; a braced list in a range-for needs that.
    for (const auto& [name, type] :
         {std::pair{"Settings", ui::ButtonType::Settings}, std::pair{"Proceed", ui::ButtonType::Proceed},
          std::pair{"Leave", ui::ButtonType::Leave}}) {
        engine::GameObject* button = prefabs::Child(root, name);
        ui::GlobalNotification::Templates::BuildCommonButton(*button);
        auto* kind = button->AddComponent<ui::CommonButtonDataView>();
        // The kind is set before OnValidate, so the view validates with its own kind instead of
        // the default one.
        kind->ButtonType = type;
        kind->OnValidate();
    }
    // No field of the controller is filled here; validation waits until the three buttons exist
    // under the root.
    popup->OnValidate();
}

void BuildCachingPopup(engine::GameObject& root) {
    auto* popup = PopupRoot<services::assets::CachingPopupController>(root);
    popup->_CountText = PopupPart<engine::Text>(root, "Count");
    auto* line = prefabs::Child<ui::SimpleProgressLine>(root, "Progress");
    // The field takes any Graphic, and here it gets the image of the "Fill" child. The line is
    // validated on its own before the pop-up that holds it.
    line->_Image = engine::Ref<engine::Graphic>(prefabs::Child<engine::Image>(*line->gameObject(), "Fill"));
    line->OnValidate();
    popup->_ProgressLine = engine::Ref<ui::SimpleProgressLine>(line);
    popup->OnValidate();
}

}  // namespace

// Ties each path to its builder. The builder receives only a root and not the path, so two paths
// with the same builder yield the same object.
void RegisterGlobalPrefabs(engine::ResourceStore& resources) {
    namespace notifications = ui::GlobalNotification::Templates;
    resources.RegisterPrefab("Prefabs/UI/Builds/GlobalCanvas", BuildGlobalCanvas);
    resources.RegisterPrefab("Prefabs/UI/Common/NotificatorWidget", notifications::BuildNotificatorWidget);
    resources.RegisterPrefab("Prefabs/UI/Common/Button", notifications::BuildCommonButton);
    resources.RegisterPrefab("Prefabs/UI/Common/ConsumableBuyWidget", BuildConsumableBuyWidget);
    // Small and big cards are built alike; nothing set in the builder tells them apart, so a
    // difference in size has to come from whoever uses them.
    resources.RegisterPrefab("Prefabs/UI/Menu/ItemWidgetSmall", BuildPooledItemCard);
    resources.RegisterPrefab("Prefabs/UI/Menu/ItemWidgetBig", BuildPooledItemCard);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/TextPopup", BuildTextPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/WarningTextPopup", BuildTextPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/UpdateClientPopup", BuildUpdateClientPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/BuyPopup", BuildBuyPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/CasePreviewPopup", BuildCasePreviewPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/AvatarWidget", BuildAvatarCell);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/ChangeAvatarPopup", BuildChangeAvatarPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/InGameSettingsPopup", BuildInGameSettingsPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/CachingPopup", BuildCachingPopup);
}

}  // namespace fox::content
