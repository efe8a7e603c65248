#include "content/prefabs/GlobalPrefabs.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "core/ui/Gui.h"
#include "core/ui/PanelsContainer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::content {

namespace {

// A button with its text label, as the console's last-command button and quick buttons are.
ui::ButtonTextView* TextButton(engine::GameObject& parent, const std::string& name) {
    using prefabs::Child;
    auto* view = Child<ui::ButtonTextView>(parent, name);
    view->Button = engine::Ref<engine::Button>(view->gameObject()->AddComponent<engine::Button>());
    view->ButtonText = engine::Ref<engine::Text>(Child<engine::Text>(*view->gameObject(), "Text"));
    return view;
}

// The developer console: output, the input group with its buttons, the last command and the list of
// quick buttons with their template (kept inactive).
void BuildDevConsole(ui::DevConsolePanel& panel) {
    using prefabs::Child;
    engine::GameObject& root = *panel.gameObject();
    panel._CanvasGroup = engine::Ref<engine::CanvasGroup>(root.AddComponent<engine::CanvasGroup>());
    panel._ConsoleText = engine::Ref<engine::Text>(Child<engine::Text>(root, "ConsoleText"));
    auto* group = Child<engine::RectTransform>(root, "InputGroup");
    panel._InputGroup = engine::Ref<engine::RectTransform>(group);
    auto* input = Child<engine::InputField>(*group->gameObject(), "InputField");
    input->set_textComponent(Child<engine::Text>(*input->gameObject(), "Text"));
    panel._InputField = engine::Ref<engine::InputField>(input);
    panel._SendButton = engine::Ref<engine::Button>(Child<engine::Button>(*group->gameObject(), "SendButton"));
    panel._RepeatButton = engine::Ref<engine::Button>(Child<engine::Button>(*group->gameObject(), "RepeatButton"));
    panel._RepeatButton->gameObject()->SetActive(false);
    panel._LastCommand = engine::Ref<ui::ButtonTextView>(TextButton(*group->gameObject(), "LastCommand"));
    panel._CommandList = engine::Ref<engine::Transform>(Child(*group->gameObject(), "CommandList")->transform());
    auto* quick = TextButton(root, "CommandButton");
    quick->gameObject()->SetActive(false);
    panel._ButtonTextView = engine::Ref<ui::ButtonTextView>(quick);
    panel._ShowHideButton = engine::Ref<engine::Button>(Child<engine::Button>(root, "ShowHideButton"));
}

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
    BuildDevConsole(*AddPanel<ui::DevConsolePanel>(root, *container));
    // The screen manager message boxes and status overlays are shown through; it lives with the canvas.
    Child<core::Gui>(root, "Gui");
}

}  // namespace

void RegisterGlobalPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Prefabs/UI/Builds/GlobalCanvas", BuildGlobalCanvas);
}

}  // namespace fox::content
