/*
 * Registers builders for two screen prefabs by resource path, so that these object trees are made
 * in code. A builder is handed the root object, adds the components that sit on it and, for the
 * message box, hangs named child objects below. That builder also stores references to the
 * finished children in the view and the screen on the root, which is how those two reach their
 * parts.
 */
#include "core/ui/ScreenTemplates.h"

#include <string>

#include "core/ui/GenericMessageBoxScreen.h"
#include "core/ui/GenericMessageBoxView.h"
#include "core/ui/GenericStatusMessage.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fox::core {

namespace {

// The child is placed under its parent at creation and gets its RectTransform here, so callers add
// just what makes it a text, an image or a button.
engine::GameObject* Element(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    object->AddComponent<engine::RectTransform>();
    return object;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name) {
    return Element(parent, name)->AddComponent<engine::Text>();
}

void BuildMessageBox(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasGroup>();
    auto* view = root.AddComponent<GenericMessageBoxView>();
    view->_caption = engine::Ref<engine::Text>(Label(root, "Caption"));
    view->_description = engine::Ref<engine::Text>(Label(root, "Description"));
    view->_icon = engine::Ref<engine::Image>(Element(root, "Icon")->AddComponent<engine::Image>());
    engine::GameObject* buttons = Element(root, "Buttons");
    for (const char* name : {"ButtonA", "ButtonB"}) {
        engine::GameObject* button = Element(*buttons, name);
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        engine::Text* label = Label(*button, "Label");
        // Compared as std::string, because comparing the two char pointers would compare
        // addresses, not letters.
        if (std::string(name) == "ButtonA") {
            view->_buttonA = engine::Ref<engine::GameObject>(button);
            view->_buttonLabelA = engine::Ref<engine::Text>(label);
        } else {
            view->_buttonB = engine::Ref<engine::GameObject>(button);
            view->_buttonLabelB = engine::Ref<engine::Text>(label);
        }
    }
    auto* screen = root.AddComponent<GenericMessageBoxScreen>();
    // The layout group goes on the parent of both buttons, which it places side by side.
    screen->_horizontalLayout =
        engine::Ref<engine::HorizontalLayoutGroup>(buttons->AddComponent<engine::HorizontalLayoutGroup>());
    engine::GameObject* identity = Element(root, "PlayerIdContainer");
    // Hidden as built: the identity line shows once something activates this container.
    identity->SetActive(false);
    screen->_playerIdContainer = engine::Ref<engine::GameObject>(identity);
    screen->_playerId = engine::Ref<engine::Text>(Label(*identity, "PlayerId"));
}

}  // namespace

void RegisterScreenTemplates(engine::ResourceStore& resources) {
    resources.RegisterPrefab("Screens/GenericMessageBoxScreen", BuildMessageBox);
    resources.RegisterPrefab("Screens/GenericStatusMessage", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<GenericStatusMessage>();
    });
}

}  // namespace fox::core
