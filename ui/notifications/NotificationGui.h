#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/ui/Gui.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/OrderedMap.h"

namespace fox::ui {

// Shows notification screens one at a time: each request makes an instance of "Screens/<class>",
// parks it hidden on the screen manager's pop-up canvas and queues it by class. The next one shows
// when the visible one closes, its own class's queue first.
class NotificationGui : public engine::MonoBehaviour {
    FOX_CLASS(NotificationGui, "CorvidLib.UI.NotificationGui", engine::MonoBehaviour)
public:
    template <class T>
    T* Show() {
        engine::GameObject* object = Show(rt::TypeOf<T>());
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The new instance's object, or null when the class has no template.
    engine::GameObject* Show(const rt::Type& screenClass);

    template <class T>
    void Close(T* screen) {
        Close(rt::TypeOf<T>(), screen ? screen->gameObject() : nullptr);
    }
    void Close(const rt::Type& screenClass, engine::GameObject* screen);

    // The waiting notifications of the class in queue order, then the visible one.
    template <class T>
    std::vector<T*> GetQueued() const {
        std::vector<T*> out;
        for (engine::GameObject* object : Queued(rt::TypeOf<T>()))
            if (T* screen = object->GetComponent<T>()) out.push_back(screen);
        return out;
    }

    engine::GameObject* ActiveScreen() const { return _activeScreen.get(); }
    bool HasQueue(const rt::Type& screenClass) const { return _dict.contains(&screenClass); }

protected:
    void Awake() override;
    virtual void ShowNext(const rt::Type& screenClass);

private:
    engine::GameObject* MakeInstance(const rt::Type& screenClass);
    std::vector<engine::GameObject*> Queued(const rt::Type& screenClass) const;
    core::CanvasGroupFader* Background() const;

    rt::OrderedMap<const rt::Type*, std::deque<engine::Ref<engine::GameObject>>> _dict;
    engine::Ref<core::Gui> _gui;
    engine::Ref<engine::GameObject> _activeScreen;
};

}  // namespace fox::ui
