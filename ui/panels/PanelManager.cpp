/*
 * Keeps one child canvas group shown and swaps it for another on request. Initialize builds the
 * list, hides everything and shows DefaultPanel; after that SetCurrentPanel checks a request and
 * hands it to a coroutine, which may wait for another panel and then does the whole swap without a
 * further pause. currentPanel_ ties these together: it is empty while a swap runs, and a request
 * made in that time is dropped.
 */
#include "ui/panels/PanelManager.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Format.h"

namespace fox::ui {

void PanelManager::OnValidate() {
    RefreshPanels(true);
}

void PanelManager::RefreshPanels(bool force) {
    if (panelsBuilt_ && !force) return;
    panelsBuilt_ = true;
    panels_.clear();
    for (engine::Transform* child : transform()->children())
        if (auto* group = child->gameObject()->GetComponent<engine::CanvasGroup>())
            panels_.push_back(engine::Ref<engine::CanvasGroup>(group));
}

void PanelManager::Initialize() {
    RefreshPanels(true);
    for (const engine::Ref<engine::CanvasGroup>& panel : panels_) SetPanelVisibility(panel.get(), false);
    engine::CanvasGroup* first = GetPanel(DefaultPanel);
    if (first) SetPanelVisibility(first, true);
    // When DefaultPanel matches no child, nothing becomes current: the event below carries an
    // empty name and SetCurrentPanel drops each later request.
    currentPanel_ = engine::Ref<engine::CanvasGroup>(first);
    OnPanelTransitionComplete.Invoke(CurrentPanelName());
}

engine::CanvasGroup* PanelManager::GetPanel(const std::string& name) const {
    // If two children share a name, the first in child order wins; empty references are passed
    // over.
    for (const engine::Ref<engine::CanvasGroup>& panel : panels_)
        if (panel && panel->gameObject()->name() == name) return panel.get();
    return nullptr;
}

void PanelManager::SetPanelVisibility(engine::CanvasGroup* panel, bool value) {
    if (panel == nullptr) return;
    panel->gameObject()->SetActive(value);
    panel->set_blocksRaycasts(value);
    panel->set_alpha(value ? 1.0f : 0.0f);
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->set_anchoredPosition({0, 0});
}

void PanelManager::SetPanelVisibility(const std::string& name, bool value) {
    SetPanelVisibility(GetPanel(name), value);
}

std::string PanelManager::CurrentPanelName() const {
    return currentPanel_ ? currentPanel_->gameObject()->name() : std::string();
}

void PanelManager::SetCurrentPanel(const std::string& newPanelName, const std::string& requiredPanelName,
                                   std::function<void(float)> customAction) {
    // An unknown required name resolves to null, which means no wait at all, while an unknown new
    // name drops the switch.
    SetCurrentPanel(GetPanel(newPanelName), GetPanel(requiredPanelName), std::move(customAction));
}

void PanelManager::SetCurrentPanel(engine::CanvasGroup* newPanel, engine::CanvasGroup* requiredPanel,
                                   std::function<void(float)> customAction) {
    if (newPanel == nullptr || !currentPanel_ || currentPanel_.get() == newPanel) return;
    StartCoroutine(SetCurrentPanelTask(engine::Ref<engine::CanvasGroup>(newPanel),
                                       engine::Ref<engine::CanvasGroup>(requiredPanel),
                                       std::move(customAction)));
}

engine::Coroutine PanelManager::SetCurrentPanelTask(engine::Ref<engine::CanvasGroup> newPanel,
                                                    engine::Ref<engine::CanvasGroup> requiredPanel,
                                                    std::function<void(float)> customAction) {
    if (requiredPanel) {
        float waited = 0.0f;
        while (currentPanel_.get() != requiredPanel.get()) {
            // Tested before each wait for a frame: with the default 10 seconds and frames of 0.5
            // seconds, the twentieth frame brings the sum to 10 and the next test gives up. A
            // required panel that is already current passes without losing a frame.
            if (waited >= RequiredPanelTimeout) {
                core::ConsoleLog::LogWarning(rt::Format(
                    "PanelManager: <b>{0}</b> did not become the current panel within {1} s; the switch to "
                    "<b>{2}</b> is dropped",
                    requiredPanel ? requiredPanel->gameObject()->name() : std::string("a destroyed panel"),
                    RequiredPanelTimeout, newPanel ? newPanel->gameObject()->name() : std::string()));
                co_return;
            }
            co_await engine::NextFrame{};
            waited += engine::Time::unscaledDeltaTime();
        }
    }
    if (!newPanel) co_return;
    OnPanelTransitionStarted.Invoke(newPanel->gameObject()->name());
    engine::Ref<engine::CanvasGroup> old = currentPanel_;
    // Emptied only after the started event, so its listeners still see the old panel as current,
    // whereas customAction runs with none. It is set again before the complete event, so listeners
    // there can request the next switch.
    currentPanel_ = {};
    newPanel->gameObject()->SetActive(true);
    newPanel->set_blocksRaycasts(false);
    if (old) old->set_blocksRaycasts(false);
    SetPanelVisibility(newPanel.get(), true);
    SetPanelVisibility(old.get(), false);
    if (customAction) customAction(1.0f);
    currentPanel_ = newPanel;
    OnPanelTransitionComplete.Invoke(newPanel->gameObject()->name());
}

void PanelManager::RemapReferences(const engine::ObjectRemap& remap) {
    for (engine::Ref<engine::CanvasGroup>& panel : panels_) remap(panel);
    remap(currentPanel_);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::PanelManager)
