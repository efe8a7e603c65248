#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/CanvasBuilder.h"
#include "core/ui/GuiScreenType.h"
#include "core/ui/IScreen.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Canvas.h"

namespace fox::core {

class CanvasGroupFader;

// One screen instance the manager showed.
struct GuiScreenData {
    std::string Name;
    const GuiScreenType* Type = nullptr;
    const rt::Type* ScreenClass = nullptr;
    engine::Ref<engine::GameObject> SceneObject;
    engine::Ref<engine::Component> Screen;
    int SerialNumber = 0;
};

// What callers of the screen manager use besides its typed forms.
class IGui {
    FOX_INTERFACE(IGui, "CorvidLib.UI.IGui")
public:
    virtual void Close(engine::GameObject* screen) = 0;
    virtual void Hide(engine::GameObject* screen, bool preload) = 0;
    virtual engine::Component* TopDialog() const = 0;
    virtual engine::Component* TopScreen() const = 0;
    virtual bool AnyVisibleDialog() const = 0;
    virtual void GoBack() = 0;
};

// The screen manager: makes screens from the templates under "Screens/", keeps every instance it
// made in drawing order by kind, hides and re-shows instances instead of making new ones, keeps a
// back stack of full-size screens and lifts the topmost dialog and tooltip onto a second canvas
// above a dimming background. Its canvases, cameras and background survive scene loads.
class Gui : public engine::MonoBehaviour, public IGui {
    FOX_CLASS(Gui, "CorvidLib.UI.Gui", engine::MonoBehaviour, IGui)

public:
    static constexpr const char* TemplateFolder = "Screens/";
    // The back stack keeps this many entries; older ones are dropped.
    static constexpr std::size_t MaxStackEntries = 64;

    // Set before the object is first active (the editor's values).
    bool _useTweenToSwitchScreen = false;
    engine::Ref<CanvasGroupFader> _popUpBackground;
    PopUpBackgroundSetup _optionalPopUpBackgroundSetup;
    engine::Ref<engine::Canvas> _canvasTemplate;
    CanvasSetup _optionalCanvasSetup;
    bool _forceCreateCanvas = false;
    bool _overrideSortingOrder = true;
    std::vector<std::string> _semiBattleScreens{"PvpOpponentsScreen", "FixtureListScreen",
                                                "RegistrationScreen", "Matchmaking2", "MapScreen"};
    std::vector<std::string> _rootScreens{"MainMenuScreen", "RegistrationScreen"};
    engine::Ref<engine::Camera> _cameraTemplate;
    engine::Ref<engine::Camera> _particlesCameraTemplate;

    std::function<void(engine::Component* previous, engine::Component* next)> OnChangeScreen = [](auto*,
                                                                                                  auto*) {};
    std::function<void(engine::GameObject*, ScreenEvent)> OnScreenEvent = [](auto*, ScreenEvent) {};

    // Showing; each gives the screen or null.
    template <class T>
    T* Show() {
        return Show<T>(GuiScreenType::Screen, false);
    }
    template <class T>
    T* Show(const GuiScreenType& type, bool preload = false) {
        return Typed<T>(Show(rt::TypeOf<T>().Name(), rt::TypeOf<T>(), type, preload));
    }
    template <class T>
    T* Show(const std::string& overridedTemplateName) {
        return Show<T>(overridedTemplateName, GuiScreenType::Screen, false);
    }
    template <class T>
    T* Show(const std::string& overridedTemplateName, const GuiScreenType& type, bool preload = false) {
        return Typed<T>(Show(overridedTemplateName, rt::TypeOf<T>(), type, preload));
    }
    engine::Component* Show(const rt::Type& windowClass);
    engine::Component* Show(const rt::Type& windowClass, const GuiScreenType& type, bool preload);
    // The core show: the screen's object.
    engine::GameObject* Show(const std::string& screenTemplateName, const rt::Type& screenClass,
                             const GuiScreenType& type, bool preload);

    // Finding, shown or hidden.
    template <class T>
    T* Get(const std::string& screenTypeName) const {
        return dynamic_cast<T*>(Get(screenTypeName, rt::TypeOf<T>()));
    }
    template <class T>
    T* Get() const {
        return Get<T>(rt::TypeOf<T>().Name());
    }
    engine::Component* Get(const std::string& screenTypeName, const rt::Type& screenClass) const;
    template <class T>
    bool IsScreenActive() const {
        T* screen = Get<T>();
        return screen != nullptr && screen->gameObject()->activeSelf();
    }
    engine::Component* TopScreenOfType(const GuiScreenType& type) const;
    engine::Component* TopScreen() const override;
    engine::Component* TopOverlay() const;
    bool IsLoading() const;
    engine::Component* TopDialog() const override;
    bool AnyVisibleDialog() const override;

    // Hiding keeps the instance for reuse; closing destroys it.
    template <class T>
    void Hide(bool preload = false) {
        if (T* screen = Get<T>()) Hide(screen->gameObject(), preload);
    }
    void Hide(engine::GameObject* screen, bool preload) override;
    template <class T>
    void Close() {
        if (T* screen = Get<T>()) Close(screen->gameObject());
    }
    void Close(engine::GameObject* screen) override;

    template <class T>
    void FocusScreen() {
        T* screen = Get<T>();
        if (screen == nullptr) screen = Show<T>();
        Focus(screen);
    }
    void ResetFocusScreen(bool sort);

    void GoBack() override { PopStack(); }
    std::string GetPreviousScreen() const;
    void Ignore(const rt::Type& screen) { _dontStack.push_back(&screen); }
    void ClearSemiBattleScreenIfExists();

    CanvasGroupFader* PopUpBackgroundInstance() const { return _popUpBackgroundInstance.get(); }
    engine::Camera* UiCamera() const { return _uiCam.get(); }
    engine::Canvas* Canvas();
    engine::Canvas* PopUpCanvas();

    // Reading aids: every instance in drawing order, the back stack, and the shown screens.
    const std::vector<GuiScreenData>& AllScreens() const { return _screens; }
    const std::vector<GuiScreenData>& Stack() const { return _stack; }
    std::vector<GuiScreenData> Screens() const;
    template <class T>
    std::vector<T*> ScreensOf() const {
        std::vector<T*> out;
        for (const GuiScreenData& s : Screens())
            if (T* typed = dynamic_cast<T*>(s.Screen.get())) out.push_back(typed);
        return out;
    }

    void SortScreens();

protected:
    void Awake() override;

private:
    template <class T>
    static T* Typed(engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }
    void Focus(engine::Component* screen);
    void SendEvent(engine::GameObject* screen, ScreenEvent evt);
    void HideSwitch(engine::GameObject* screen);
    void ShowSwitch(engine::GameObject* screen, const std::function<void()>& completion);
    void AddToStack(const GuiScreenData& record);
    void PopStack();
    engine::Canvas* MakeCanvas();
    void KeepAcrossScenes(engine::Canvas* canvas);

    engine::Ref<CanvasGroupFader> _popUpBackgroundInstance;
    std::vector<const rt::Type*> _dontStack;
    std::vector<GuiScreenData> _screens;
    std::vector<GuiScreenData> _stack;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Canvas> _popUpCanvas;
    static int _serialNumberCounter;
    engine::Ref<engine::Camera> _uiCam;
    // The screen component drawn above all others, or none.
    engine::Ref<engine::Component> _focusedScreen;
    bool _isFirstScreen = true;
};

}  // namespace fox::core
