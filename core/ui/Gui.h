#pragma once

#include <string>
#include <vector>

#include "core/ui/GuiScreenType.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// One screen the manager made and has not closed.
struct GuiScreenData {
    std::string Name;
    const GuiScreenType* Type = nullptr;
    engine::Ref<engine::GameObject> SceneObject;
    engine::Ref<engine::Component> Screen;
    int SerialNumber = 0;
};

// The screen manager, headless: each screen is a child object carrying its screen component,
// kept in drawing order; tests read what is shown.
class Gui : public engine::MonoBehaviour {
    FOX_CLASS(Gui, "CorvidLib.UI.Gui", engine::MonoBehaviour)

public:
    // Shows a new screen named `name` with component T on the layer of `type`.
    template <class T>
    T* Show(const GuiScreenType& type, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, transform());
        T* screen = object->AddComponent<T>();
        Add(GuiScreenData{name, &type, engine::Ref<engine::GameObject>(object),
                          engine::Ref<engine::Component>(screen), 0});
        return screen;
    }
    template <class T>
    T* Show(const GuiScreenType& type) {
        return Show<T>(type, rt::TypeOf<T>().Name());
    }

    // Removes the screen and destroys it.
    void Close(engine::GameObject* screen);

    // The shown screens (live and active) in drawing order.
    std::vector<GuiScreenData> Screens() const;
    // The live screens with component T, in drawing order.
    template <class T>
    std::vector<T*> ScreensOf() const {
        std::vector<T*> out;
        for (const GuiScreenData& s : Screens())
            if (T* typed = dynamic_cast<T*>(s.Screen.get())) out.push_back(typed);
        return out;
    }

private:
    void Add(GuiScreenData data);

    std::vector<GuiScreenData> _screens;
    static int _serialNumberCounter;
};

}  // namespace fox::core
