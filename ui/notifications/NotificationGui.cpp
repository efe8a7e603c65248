/*
 * Runs a queue of screens per class with a single visible screen across all of them. Show makes a
 * hidden instance and queues it, ShowNext brings one to the front with the shared background, and
 * Close frees the visible slot and calls ShowNext again. A class keeps its entry in _dict while
 * its last screen is still visible, even with nothing waiting; ShowNext removes the entry once
 * that screen has closed.
 */
#include "ui/notifications/NotificationGui.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/ui/CanvasGroupFader.h"
#include "engine/resources/Resources.h"

namespace fox::ui {

void NotificationGui::Awake() {
    const std::shared_ptr<core::Container>& container = core::ContainerHolder::Container();
    if (container && container->IsRegistred<core::Gui>())
        _gui = engine::Ref<core::Gui>(container->Resolve<core::Gui>().get());
}

core::CanvasGroupFader* NotificationGui::Background() const {
    core::Gui* gui = _gui.get();
    return gui ? gui->PopUpBackgroundInstance() : nullptr;
}

// The class name serves as both the template's file name and the object's name. Without a screen
// manager the instance is still made, but gets no parent here.
engine::GameObject* NotificationGui::MakeInstance(const rt::Type& screenClass) {
    auto* prefab =
        engine::Resources::Load<engine::GameObject>(core::Gui::TemplateFolder + screenClass.Name());
    if (prefab == nullptr) {
        core::ConsoleLog::LogError("Cannot find screen " + screenClass.Name());
        return nullptr;
    }
    engine::GameObject* object = engine::Object::Instantiate(prefab);
    if (core::Gui* gui = _gui.get()) object->transform()->SetParent(gui->PopUpCanvas()->transform(), false);
    object->set_name(screenClass.Name());
    object->SetActive(false);
    return object;
}

engine::GameObject* NotificationGui::Show(const rt::Type& screenClass) {
    engine::GameObject* object = MakeInstance(screenClass);
    if (object == nullptr) return nullptr;
    auto it = _dict.find(&screenClass);
    if (it != _dict.end()) {
        // An existing entry means the class already has a screen visible or waiting, so queueing
        // is enough and a later Close brings this one up.
        it.value().push_back(engine::Ref<engine::GameObject>(object));
        return object;
    }
    _dict[&screenClass].push_back(engine::Ref<engine::GameObject>(object));
    ShowNext(screenClass);
    return object;
}

// Tries the given class first. If its queue is used up, the entry is erased, the background is put
// away and the first remaining class is tried. Each such step removes an entry, so the recursion
// ends.
void NotificationGui::ShowNext(const rt::Type& screenClass) {
    auto it = _dict.find(&screenClass);
    if (it != _dict.end()) {
        std::deque<engine::Ref<engine::GameObject>>& queue = it.value();
        // Instances destroyed while they waited are skipped.
        if (!_activeScreen)
            while (!queue.empty() && !queue.front()) queue.pop_front();
        if (!queue.empty()) {
            if (!_activeScreen) {
                _activeScreen = queue.front();
                queue.pop_front();
                engine::GameObject* shown = _activeScreen.get();
                shown->SetActive(true);
                shown->transform()->SetAsLastSibling();
                if (core::CanvasGroupFader* background = Background()) {
                    background->SetActive(true);
                    background->transform()->SetAsLastSibling();
                }
            }
            return;
        }
        _dict.erase(it);
        if (core::CanvasGroupFader* background = Background()) {
            background->SetActive(false);
            background->transform()->SetSiblingIndex(0);
        }
    }
    if (_dict.empty()) return;
    ShowNext(*_dict.begin()->first);
}

void NotificationGui::Close(const rt::Type& screenClass, engine::GameObject* screen) {
    // Cleared before ShowNext, which starts nothing while a screen is active. Closing a screen
    // that is still waiting leaves the visible one alone.
    if (screen != nullptr && screen == _activeScreen.get()) _activeScreen = {};
    if (screen != nullptr) engine::Object::Destroy(screen);
    ShowNext(screenClass);
}

std::vector<engine::GameObject*> NotificationGui::Queued(const rt::Type& screenClass) const {
    std::vector<engine::GameObject*> out;
    auto it = _dict.find(&screenClass);
    if (it == _dict.end()) return out;
    for (const engine::Ref<engine::GameObject>& waiting : it->second)
        if (waiting) out.push_back(waiting.get());
    // The visible screen is added whatever its class; GetQueued then drops it if it lacks the
    // wanted component.
    if (_activeScreen) out.push_back(_activeScreen.get());
    return out;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::NotificationGui)
