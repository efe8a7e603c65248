#include "core/ui/Gui.h"

#include <algorithm>

namespace fox::core {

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

int Gui::_serialNumberCounter = 0;

void Gui::Add(GuiScreenData data) {
    data.SerialNumber = ++_serialNumberCounter;
    // Stable: screens of one kind keep the order they were shown in.
    auto at = std::upper_bound(_screens.begin(), _screens.end(), data.Type->Order,
                               [](int order, const GuiScreenData& s) { return order < s.Type->Order; });
    _screens.insert(at, std::move(data));
}

void Gui::Close(engine::GameObject* screen) {
    if (screen == nullptr) return;
    std::erase_if(_screens, [screen](const GuiScreenData& s) { return s.SceneObject.get() == screen; });
    engine::Object::Destroy(screen);
}

std::vector<GuiScreenData> Gui::Screens() const {
    std::vector<GuiScreenData> out;
    for (const GuiScreenData& s : _screens)
        if (s.SceneObject && s.Screen && !s.SceneObject->IsDestroyed() && s.SceneObject->activeSelf())
            out.push_back(s);
    return out;
}

}  // namespace fox::core

FOX_TYPE(fox::core::Gui)
