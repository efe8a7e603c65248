#include "engine/input/InputSettings.h"

#include <nlohmann/json.hpp>

namespace fox::engine {

void InputSettings::ReadJson(const nlohmann::json& data) {
    Buttons.clear();
    const auto buttons = data.find("Buttons");
    if (buttons == data.end() || !buttons->is_object()) return;
    for (const auto& [name, keys] : buttons->items()) {
        std::vector<KeyCode>& mapped = Buttons[name];
        if (!keys.is_array()) continue;
        for (const nlohmann::json& key : keys)
            if (key.is_string())
                if (KeyCode code = KeyCodeFromName(key.get<std::string>()); code != KeyCode::None)
                    mapped.push_back(code);
    }
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::InputSettings)
