#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::engine {

// The named input buttons and the keys (keyboard or controller) that press each, from the data
// asset "Config/InputSettings": {"Buttons": {"Reload": ["R", "JoystickButton2"], ...}}. Unknown key
// names are skipped.
class InputSettings final : public ScriptableObject {
    FOX_CLASS(InputSettings, "Engine.InputSettings", ScriptableObject)
public:
    static constexpr const char* kResourcePath = "Config/InputSettings";

    void ReadJson(const nlohmann::json& data) override;

    std::map<std::string, std::vector<KeyCode>, std::less<>> Buttons;
};

}  // namespace fox::engine
