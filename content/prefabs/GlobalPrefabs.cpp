#include "content/prefabs/GlobalPrefabs.h"

#include "content/prefabs/PrefabParts.h"
#include "core/ui/Gui.h"
#include "core/ui/PanelsContainer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/notifications/PopupControllers.h"
#include "ui/notifications/NotificationTemplates.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::content {

namespace {

void BuildGlobalCanvas(engine::GameObject& root) {
    using prefabs::AddPanel;
    using prefabs::Child;
    auto* container = root.AddComponent<core::PanelsContainer>();
    AddPanel<ui::SharedPanel>(root, *container);
    auto* loading = AddPanel<ui::LoadingScreenPanel>(root, *container);
    loading->_AppVersionText =
        engine::Ref<engine::Text>(Child<engine::Text>(*loading->gameObject(), "AppVersion"));
    loading->_PlayerId = engine::Ref<engine::Text>(Child<engine::Text>(*loading->gameObject(), "PlayerId"));
    AddPanel<ui::ScreenBlockerPanel>(root, *container);
    AddPanel<ui::ScreenBlackPanel>(root, *container);
    namespace notifications = ui::GlobalNotification::Templates;
    notifications::BuildNotificatorsContainer(*AddPanel<ui::NotificatorsPanel>(root, *container));
    notifications::BuildNotificationWindow(*AddPanel<ui::GlobalNotificationPanel>(root, *container));
    notifications::BuildNotificationWindow(*AddPanel<ui::GamePausePanel>(root, *container));
    AddPanel<ui::ConsumableBuyPanel>(root, *container);
    AddPanel<ui::DevConsolePanel>(root, *container)->BuildContent();
    // The screen manager message boxes and status overlays are shown through; it lives with the canvas.
    Child<core::Gui>(root, "Gui");
}

// An item card of the widget pool: its content lies under its wrapper.
void BuildPooledItemCard(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>();
    auto* card = root.AddComponent<ui::ItemWidgetView>();
    card->Wrapper = engine::Ref<engine::GameObject>(prefabs::Child(root, "Wrapper"));
    card->OnValidate();
}

// A notification's text content pop-up: the request's text (the warning one is the same, styled apart).
void BuildTextPopup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<menu::TextPopupController>();
    popup->_Text = engine::Ref<engine::Text>(prefabs::Child<engine::Text>(root, "Text"));
    popup->OnValidate();
}

void BuildUpdateClientPopup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* popup = root.AddComponent<menu::ClientUpdatePopupController>();
    auto* version = prefabs::Child<engine::Text>(root, "GameVersion");
    version->set_text("New version");
    popup->_GameVersion = engine::Ref<engine::Text>(version);
    popup->_UpdateText = engine::Ref<engine::Text>(prefabs::Child<engine::Text>(root, "UpdateText"));
    popup->OnValidate();
}

}  // namespace

void RegisterGlobalPrefabs(engine::ResourceStore& resources) {
    namespace notifications = ui::GlobalNotification::Templates;
    resources.RegisterPrefab("Prefabs/UI/Builds/GlobalCanvas", BuildGlobalCanvas);
    resources.RegisterPrefab("Prefabs/UI/Common/NotificatorWidget", notifications::BuildNotificatorWidget);
    resources.RegisterPrefab("Prefabs/UI/Common/Button", notifications::BuildCommonButton);
    resources.RegisterPrefab("Prefabs/UI/Menu/ItemWidgetSmall", BuildPooledItemCard);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/TextPopup", BuildTextPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/WarningTextPopup", BuildTextPopup);
    resources.RegisterPrefab("Prefabs/UI/PopupContent/UpdateClientPopup", BuildUpdateClientPopup);
}

}  // namespace fox::content
