#include "content/prefabs/GlobalPrefabs.h"

#include "content/prefabs/PrefabParts.h"
#include "core/ui/Gui.h"
#include "core/ui/PanelsContainer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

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
    AddPanel<ui::NotificatorsPanel>(root, *container);
    AddPanel<ui::GlobalNotificationPanel>(root, *container);
    AddPanel<ui::GamePausePanel>(root, *container);
    AddPanel<ui::ConsumableBuyPanel>(root, *container);
    AddPanel<ui::DevConsolePanel>(root, *container)->BuildContent();
    // The screen manager message boxes and status overlays are shown through; it lives with the canvas.
    Child<core::Gui>(root, "Gui");
}

}  // namespace

void RegisterGlobalPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Builds/GlobalCanvas", BuildGlobalCanvas);
}

}  // namespace fox::content
