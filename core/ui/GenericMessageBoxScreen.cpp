#include "core/ui/GenericMessageBoxScreen.h"

#include "core/di/ContainerHolder.h"
#include "core/logging/ConsoleLog.h"
#include "core/ui/Gui.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

std::string GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride;

GenericMessageBoxScreen* GenericMessageBoxScreen::Show(const GenericMessageBoxDef& def) {
    std::shared_ptr<Gui> gui = ContainerHolder::Container()->Resolve<Gui>();
    GenericMessageBoxScreen* screen =
        gui ? gui->Show<GenericMessageBoxScreen>(GuiScreenType::Dialog, def.ScreenTemplate) : nullptr;
    if (screen == nullptr) {
        ConsoleLog::LogError("Screen is null!!!");
        return nullptr;
    }
    screen->_def = def;
    if (!screen->_def.ButtonAAction) screen->_def.ButtonAAction = [] {};
    return screen;
}

std::string GenericMessageBoxScreen::PlayerIdLine() const {
    return _def.ShowIdentity ? "ID: " + _identityText : std::string();
}

void GenericMessageBoxScreen::OnPressA() {
    auto action = _def.ButtonAAction;
    if (_def.AutoHide) gameObject()->SetActive(false);
    if (action) action();
}

void GenericMessageBoxScreen::Close() {
    if (!_def.AutoHide) return;
    if (std::shared_ptr<Gui> gui = ContainerHolder::Container()->Resolve<Gui>()) {
        gui->Close(gameObject());
    } else {
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::GenericMessageBoxScreen)
