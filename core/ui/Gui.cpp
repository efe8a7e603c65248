/*
 * Manages the screens: creates them from templates, shows, hides and closes them, keeps their
 * drawing order and a stack for going back. _screens holds the live entries, hidden ones included,
 * so that Show can reuse them; _stack holds records from which PopStack can show an earlier screen
 * again. Show, Hide and Close each send an event and then call SortScreens, which orders the list
 * and moves the dialogs and their background between two canvases. The Top lookups walk the list
 * from its end, so they rely on that order.
 */
#include "core/ui/Gui.h"

#include <algorithm>
#include <exception>

#include "core/logging/ConsoleLog.h"
#include "core/ui/CanvasGroupFader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::core {

// The code below tells types apart by address, as in &type == &GuiScreenType::Dialog. Pass these
// objects by reference; a copy with the same values would match none of those tests.
const GuiScreenType GuiScreenType::Background{100, "Background", true, false};
const GuiScreenType GuiScreenType::Screen{200, "Screen", false, true};
const GuiScreenType GuiScreenType::InBattleScreen{300, "InBattleScreen", true, false};
const GuiScreenType GuiScreenType::Permanent{400, "Permanent", true, false};
const GuiScreenType GuiScreenType::Overlay{500, "Overlay", false, false};
const GuiScreenType GuiScreenType::Loading{600, "Loading", false, false};
const GuiScreenType GuiScreenType::Dialog{700, "Dialog", true, false};
const GuiScreenType GuiScreenType::Achievement{800, "Achievement", true, false};
const GuiScreenType GuiScreenType::ConnectionStatusOverlay{900, "ConnectionStatusOverlay", true, false};
const GuiScreenType GuiScreenType::ServerMessageOverlay{1000, "ServerMessageOverlay", true, false};
const GuiScreenType GuiScreenType::Tooltip{1100, "Tooltip", false, false};

// Shared by all managers and raised at each creation or reuse, so a higher number means shown more
// recently.
int Gui::_serialNumberCounter = 0;

namespace {

// An entry can outlive its scene object, so the handle is tested before the object is used.
bool Live(const GuiScreenData& s) {
    return static_cast<bool>(s.SceneObject);
}
bool ActiveSelf(const GuiScreenData& s) {
    return Live(s) && s.SceneObject->activeSelf();
}
// The two types that replace each other: showing one hides the current top screen of either type.
bool IsFullScreen(const GuiScreenType& type) {
    return &type == &GuiScreenType::Screen || &type == &GuiScreenType::InBattleScreen;
}
// The false argument keeps the object's local placement under the new parent instead of its world
// position.
void Reparent(engine::GameObject* object, engine::Canvas* canvas) {
    if (object && canvas) object->transform()->SetParent(canvas->transform(), false);
}

}  // namespace

// Prepares the dialog background and, if a template is set, the UI camera. The background comes
// from its own template or, without one, from the builder.
void Gui::Awake() {
    if (_popUpBackground) {
        _popUpBackgroundInstance =
            engine::Ref<CanvasGroupFader>(engine::Object::Instantiate(_popUpBackground.get()));
    } else {
        _popUpBackgroundInstance = engine::Ref<CanvasGroupFader>(
            PopUpBackgroundBuilder::MakePopUpBackground(_optionalPopUpBackgroundSetup));
    }
    if (CanvasGroupFader* background = _popUpBackgroundInstance.get()) {
        Reparent(background->gameObject(), Canvas());
        // With no active dialog the sort switches the background off. Both alphas are set to 0
        // afterwards, so it starts out transparent.
        SortScreens();
        background->_targetAlpha = 0.0f;
        background->CurrentAlpha(0.0f);
    }
    if (_cameraTemplate) {
        _uiCam = engine::Ref<engine::Camera>(engine::Object::Instantiate(_cameraTemplate.get()));
        engine::Object::DontDestroyOnLoad(_uiCam->gameObject());
        engine::Canvas* canvas = Canvas();
        canvas->set_worldCamera(_uiCam.get());
        canvas->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
    }
}

// Keeps only objects without a parent; a nested canvas or camera is left to whatever holds its
// root.
void Gui::KeepAcrossScenes(engine::Canvas* canvas) {
    auto keep = [](engine::GameObject* object) {
        if (object && object->transform()->parent() == nullptr) engine::Object::DontDestroyOnLoad(object);
    };
    keep(canvas->gameObject());
    if (engine::Camera* camera = canvas->worldCamera()) keep(camera->gameObject());
}

engine::Canvas* Gui::MakeCanvas() {
    engine::Canvas* canvas = _canvasTemplate ? engine::Object::Instantiate(_canvasTemplate.get())
                                             : CanvasBuilder::CreateCanvas(_optionalCanvasSetup);
    KeepAcrossScenes(canvas);
    return canvas;
}

// Gives the main canvas, looked up once and then remembered. Unless creation is forced, the first
// root canvas on the "UI" layer is adopted; otherwise a new one is made. If the remembered canvas
// is gone, the next call searches again.
engine::Canvas* Gui::Canvas() {
    if (!_canvas && !_forceCreateCanvas) {
        const int uiLayer = engine::LayerMask::NameToLayer("UI");
        for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>()) {
            if (canvas->gameObject()->layer() != uiLayer || canvas->transform()->parent() != nullptr)
                continue;
            _canvas = engine::Ref<engine::Canvas>(canvas);
            KeepAcrossScenes(canvas);
            break;
        }
    }
    if (!_canvas) _canvas = engine::Ref<engine::Canvas>(MakeCanvas());
    return _canvas.get();
}

// Created on first use, so a run without dialogs never needs it. With the sorting override on, a
// canvas made with order 0 gets 10 and lies above the main one.
engine::Canvas* Gui::PopUpCanvas() {
    if (_popUpCanvas) return _popUpCanvas.get();
    engine::Canvas* canvas = MakeCanvas();
    _popUpCanvas = engine::Ref<engine::Canvas>(canvas);
    if (_overrideSortingOrder) canvas->set_sortingOrder(canvas->sortingOrder() + 10);
    if (_particlesCameraTemplate) {
        engine::Camera* camera = engine::Object::Instantiate(_particlesCameraTemplate.get());
        engine::Object::DontDestroyOnLoad(camera->gameObject());
        canvas->set_worldCamera(camera);
        canvas->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->set_sortingLayerName("Particles");
    }
    engine::Object::DontDestroyOnLoad(canvas->gameObject());
    return canvas;
}

// ---- showing ----

engine::Component* Gui::Show(const rt::Type& windowClass) {
    return Show(windowClass, GuiScreenType::Screen, false);
}

// The class name doubles as the template name. The result is null if the template is missing or
// its object lacks the class.
engine::Component* Gui::Show(const rt::Type& windowClass, const GuiScreenType& type, bool preload) {
    engine::GameObject* object = Show(windowClass.Name(), windowClass, type, preload);
    return object ? object->GetComponent(windowClass) : nullptr;
}

// Shows a template by reusing a listed object or by creating one. The order is: hide the current
// full screen, find or create the object, record it on the stack, send the event, then place and
// sort it.
engine::GameObject* Gui::Show(const std::string& screenTemplateName, const rt::Type& screenClass,
                              const GuiScreenType& type, bool preload) {
    engine::Component* previous = TopScreen();
    // The requested screen is already on top: it is returned as it is, with no event, new serial
    // number or stack entry.
    if (&type == &GuiScreenType::Screen && previous && previous->GetType() == screenClass)
        return previous->gameObject();
    if (IsFullScreen(type) && previous) Hide(previous->gameObject(), preload);

    GuiScreenData* found = nullptr;
    // The match goes by the scene object's name. Where the type allows duplicates, an active
    // object is passed over and only an inactive one is reused, so a second dialog of the same
    // template gets its own object.
    for (GuiScreenData& s : _screens) {
        if (!Live(s) || s.SceneObject->name() != screenTemplateName) continue;
        if (!type.AllowDuplicates || !s.SceneObject->activeSelf()) {
            found = &s;
            break;
        }
    }

    GuiScreenData record;
    engine::GameObject* object = nullptr;
    if (found) {
        if (found->Type != &type) found->Type = &type;
        // A new number moves the reused screen above the others of its type at the next sort.
        found->SerialNumber = ++_serialNumberCounter;
        object = found->SceneObject.get();
        object->SetActive(true);
        // The stack's record names the class asked for; the list's entry keeps its own.
        record = GuiScreenData{screenTemplateName,
                               &type,
                               &screenClass,
                               found->SceneObject,
                               engine::Ref<engine::Component>(object->GetComponent(screenClass)),
                               found->SerialNumber};
    } else {
        auto* prefab = engine::Resources::Load<engine::GameObject>(TemplateFolder + screenTemplateName);
        if (prefab == nullptr) {
            ConsoleLog::LogError("Cannot find screen " + screenTemplateName);
            return nullptr;
        }
        object = engine::Object::Instantiate(prefab);
        // Later Show calls find the object by this name, so it has to equal the template name.
        object->set_name(screenTemplateName);
        record = GuiScreenData{screenTemplateName,
                               &type,
                               &screenClass,
                               engine::Ref<engine::GameObject>(object),
                               engine::Ref<engine::Component>(object->GetComponent(screenClass)),
                               ++_serialNumberCounter};
        _screens.push_back(record);
    }
    AddToStack(record);
    SendEvent(object, preload ? ScreenEvent::ShowPreload : ScreenEvent::Show);
    // The event may have closed the screen.
    if (object->IsDestroyed()) return nullptr;
    Reparent(object, Canvas());
    SortScreens();
    std::function<void()> completion = [] {};
    if (IsFullScreen(type)) {
        OnChangeScreen(previous, record.Screen.get());
        // Runs at the end of ShowSwitch, and only when that method gets past its early returns.
        completion = [this] { SortScreens(); };
    }
    ShowSwitch(object, completion);
    return object;
}

// The screen's own listener hears the event before the manager's subscribers do.
void Gui::SendEvent(engine::GameObject* screen, ScreenEvent evt) {
    if (IScreen* listener = screen->GetComponent<IScreen>()) listener->OnScreenEvent(evt);
    OnScreenEvent(screen, evt);
}

// Restores what HideSwitch left on the group: alpha 0 and no input. The alpha ends at 1 within
// this same call. The first screen shown is left untouched, as there is nothing to switch from.
void Gui::ShowSwitch(engine::GameObject* screen, const std::function<void()>& completion) {
    if (!_useTweenToSwitchScreen) return;
    if (_isFirstScreen) {
        _isFirstScreen = false;
        return;
    }
    auto* group = screen->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = screen->AddComponent<engine::CanvasGroup>();
    group->set_alpha(0.0f);
    group->set_interactable(true);
    group->set_blocksRaycasts(true);
    group->set_alpha(1.0f);
    completion();
}

// ---- hiding and closing ----

void Gui::Hide(engine::GameObject* screen, bool preload) {
    if (screen == nullptr || screen->IsDestroyed()) return;
    SendEvent(screen, preload ? ScreenEvent::HidePreload : ScreenEvent::Hide);
    if (_useTweenToSwitchScreen) {
        HideSwitch(screen);
    } else {
        screen->SetActive(false);
        SortScreens();
    }
}

// Leaves the group at alpha 0 with input off, so a hidden screen has to come back through
// ShowSwitch to be visible and usable.
void Gui::HideSwitch(engine::GameObject* screen) {
    auto* group = screen->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = screen->AddComponent<engine::CanvasGroup>();
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
    group->set_alpha(1.0f);
    group->set_alpha(0.0f);
    screen->SetActive(false);
    SortScreens();
}

// The entry is erased before the event, so a listener that calls Close again finds nothing and the
// object is not destroyed twice. The object itself still exists during the event. The back stack
// is not touched, so PopStack can create the screen again. An unlisted object only causes a sort.
void Gui::Close(engine::GameObject* screen) {
    auto it = std::find_if(_screens.begin(), _screens.end(), [screen](const GuiScreenData& s) {
        return screen && s.SceneObject.get() == screen;
    });
    if (it != _screens.end()) {
        _screens.erase(it);
        SendEvent(screen, ScreenEvent::Close);
        engine::Object::Destroy(screen);
    }
    SortScreens();
}

// ---- finding ----

engine::Component* Gui::Get(const std::string& screenTypeName, const rt::Type& screenClass) const {
    for (const GuiScreenData& s : _screens)
        if (Live(s) && s.Name == screenTypeName) return s.SceneObject->GetComponent(screenClass);
    return nullptr;
}

engine::Component* Gui::TopScreenOfType(const GuiScreenType& type) const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (it->Type == &type && ActiveSelf(*it)) return it->Screen.get();
    return nullptr;
}

engine::Component* Gui::TopScreen() const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (it->Type && IsFullScreen(*it->Type) && ActiveSelf(*it)) return it->Screen.get();
    return nullptr;
}

engine::Component* Gui::TopOverlay() const {
    return TopScreenOfType(GuiScreenType::Overlay);
}

bool Gui::IsLoading() const {
    return std::any_of(_screens.begin(), _screens.end(), [](const GuiScreenData& s) {
        return s.Type == &GuiScreenType::Loading && ActiveSelf(s);
    });
}

// Uses activeInHierarchy, unlike AnyVisibleDialog: a dialog that is itself active under an
// inactive parent is not the top one, yet still counts there.
engine::Component* Gui::TopDialog() const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (it->Type == &GuiScreenType::Dialog && Live(*it) && it->SceneObject->activeInHierarchy())
            return it->Screen.get();
    return nullptr;
}

bool Gui::AnyVisibleDialog() const {
    return std::any_of(_screens.begin(), _screens.end(), [](const GuiScreenData& s) {
        return s.Type == &GuiScreenType::Dialog && ActiveSelf(s);
    });
}

// Returns copies, so a caller can close screens while going through the result.
std::vector<GuiScreenData> Gui::Screens() const {
    std::vector<GuiScreenData> out;
    for (const GuiScreenData& s : _screens)
        if (ActiveSelf(s) && s.Screen) out.push_back(s);
    return out;
}

// ---- drawing order ----

void Gui::SortScreens() {
    try {
        engine::Component* focused = _focusedScreen.get();
        // The focused screen goes last, above everything; then the type decides, then the serial
        // number. Of two dialogs numbered 3 and 7, number 7 comes later and is the top one.
        // Entries without a type come before those with one.
        std::sort(_screens.begin(), _screens.end(),
                  [focused](const GuiScreenData& a, const GuiScreenData& b) {
                      const bool aFocused = focused && a.Screen.get() == focused;
                      const bool bFocused = focused && b.Screen.get() == focused;
                      if (aFocused != bFocused) return bFocused;
                      if (a.Type != b.Type) {
                          const int order = a.Type ? a.Type->CompareTo(b.Type) : (b.Type ? -1 : 0);
                          if (order != 0) return order < 0;
                      }
                      return a.SerialNumber < b.SerialNumber;
                  });
        for (std::size_t i = 0; i < _screens.size(); ++i) {
            if (!ActiveSelf(_screens[i])) continue;
            engine::Transform* t = _screens[i].SceneObject->transform();
            // The index is the position in the whole list, hidden entries included. It is set only
            // when it differs, to avoid needless hierarchy changes.
            if (t->GetSiblingIndex() != static_cast<int>(i)) t->SetSiblingIndex(static_cast<int>(i));
        }
        CanvasGroupFader* background = _popUpBackgroundInstance.get();
        const bool anyDialogEntry = std::any_of(_screens.begin(), _screens.end(), [](const GuiScreenData& s) {
            return s.Type == &GuiScreenType::Dialog;
        });
        if (anyDialogEntry) {
            std::vector<engine::GameObject*> dialogs;
            for (const GuiScreenData& s : _screens)
                if (s.Type == &GuiScreenType::Dialog && ActiveSelf(s)) dialogs.push_back(s.SceneObject.get());
            if (!dialogs.empty()) {
                // With three active dialogs the first two go to the main canvas, and the top one
                // then moves to the pop-up canvas. Writing i + 1 < size() avoids subtracting from
                // an unsigned size.
                for (std::size_t i = 0; i + 1 < dialogs.size(); ++i) Reparent(dialogs[i], Canvas());
                if (engine::Component* top = TopDialog()) {
                    Reparent(top->gameObject(), PopUpCanvas());
                    top->transform()->SetAsLastSibling();
                }
                const bool anyTooltip =
                    std::any_of(_screens.begin(), _screens.end(), [](const GuiScreenData& s) {
                        return s.Type == &GuiScreenType::Tooltip && ActiveSelf(s);
                    });
                // An active tooltip moves along to the pop-up canvas, after the dialog; on the
                // main canvas it would stay behind it.
                if (anyTooltip) {
                    if (engine::Component* tooltip = TopScreenOfType(GuiScreenType::Tooltip)) {
                        Reparent(tooltip->gameObject(), PopUpCanvas());
                        tooltip->transform()->SetAsLastSibling();
                    }
                }
                if (background) {
                    // The background sits on the main canvas, so as its last child it covers the
                    // screens and older dialogs there, but not the top dialog.
                    background->transform()->SetAsLastSibling();
                    background->SetActive(true);
                }
                // Leaves early, because the code below switches the background off. That code is
                // also reached when dialog entries exist but none is active.
                return;
            }
        }
        if (background) {
            background->transform()->SetSiblingIndex(0);
            background->SetActive(false);
        }
    } catch (const std::exception& e) {
        ConsoleLog::LogError(std::string("Unable to sort screens: ") + e.what() + " ");
    }
}

// A screen that is not in the list, or null, just clears the focus.
void Gui::Focus(engine::Component* screen) {
    _focusedScreen = {};
    for (const GuiScreenData& s : _screens) {
        if (screen && s.Screen.get() == screen) {
            _focusedScreen = s.Screen;
            break;
        }
    }
    SortScreens();
}

// With sort false the old order stays in place until the next SortScreens call.
void Gui::ResetFocusScreen(bool sort) {
    _focusedScreen = {};
    if (sort) SortScreens();
}

// ---- back stack ----

void Gui::AddToStack(const GuiScreenData& record) {
    if (!record.Type || !record.Type->Stackable) return;
    if (record.Screen) {
        const rt::Type& runtimeClass = record.Screen->GetType();
        if (std::any_of(_dontStack.begin(), _dontStack.end(),
                        [&](const rt::Type* t) { return *t == runtimeClass; }))
            return;
    }
    if (std::find(_rootScreens.begin(), _rootScreens.end(), record.Name) != _rootScreens.end())
        _stack.clear();
    _stack.push_back(record);
    // Showing the same name twice in a row keeps only the older record: A, B, B becomes A, B.
    if (_stack.size() >= 2 && _stack[_stack.size() - 1].Name == _stack[_stack.size() - 2].Name)
        _stack.pop_back();
    // At the limit the oldest record is dropped, so the most recent history survives.
    if (_stack.size() > MaxStackEntries) _stack.erase(_stack.begin());
}

void Gui::PopStack() {
    if (_stack.size() <= 1) return;
    // A copy, because pop_back and Show both change the stack.
    const GuiScreenData previous = _stack[_stack.size() - 2];
    // A screen with its own back handling takes over, and the stack stays as it is.
    if (auto* back = dynamic_cast<IBackButtonOverride*>(_stack.back().Screen.get())) {
        back->OnBackButtonPressed();
        return;
    }
    _stack.pop_back();
    // Show adds the record again and AddToStack drops the repeat. From A, B, C the pop leaves A,
    // B; showing B makes A, B, B and then A, B.
    Show(previous.Name, *previous.ScreenClass, *previous.Type, false);
}

std::string Gui::GetPreviousScreen() const {
    return _stack.size() < 2 ? std::string() : _stack[_stack.size() - 2].Name;
}

// Removes the screens named in _semiBattleScreens from the back stack, without hiding or closing
// them.
void Gui::ClearSemiBattleScreenIfExists() {
    // Goes through a copy, since erasing from _stack would invalidate the loop's iterators.
    const std::vector<GuiScreenData> copy = _stack;
    for (const GuiScreenData& s : copy) {
        if (std::find(_semiBattleScreens.begin(), _semiBattleScreens.end(), s.Name) ==
            _semiBattleScreens.end())
            continue;
        auto it = std::find_if(_stack.begin(), _stack.end(), [&](const GuiScreenData& e) {
            return e.SerialNumber == s.SerialNumber && e.Name == s.Name;
        });
        if (it != _stack.end()) _stack.erase(it);
    }
    // A removal can bring two equal names together at the end: A, S, A without S becomes A, A, and
    // is cut to A.
    if (_stack.size() >= 2 && _stack[_stack.size() - 1].Name == _stack[_stack.size() - 2].Name)
        _stack.pop_back();
}

}  // namespace fox::core

FOX_TYPE(fox::core::Gui)
FOX_TYPE(fox::core::IGui)
