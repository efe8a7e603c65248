#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::engine {

// A named axis: either keys that push it to -1 and +1 (both sides held: 0), or the mouse's motion
// along x or y since the last frame times `Sensitivity`.
struct InputAxis {
    enum class MouseMotion { None, X, Y };
    std::vector<KeyCode> Negative;
    std::vector<KeyCode> Positive;
    MouseMotion Mouse = MouseMotion::None;
    float Sensitivity = 1;
};

// The named input buttons and the keys (keyboard or controller) that press each, and the named
// axes, from the data asset "Config/InputSettings": {"Buttons": {"Reload": ["R", "JoystickButton2"],
// ...}, "Axes": {"Horizontal": {"Negative": ["A"], "Positive": ["D"]}, "Mouse X": {"Mouse": "X",
// "Sensitivity": 0.1}}}. Unknown key names are skipped; an axis of an unknown mouse direction or a
// sensitivity that is no finite number is left out.
class InputSettings final : public ScriptableObject {
    FOX_CLASS(InputSettings, "Engine.InputSettings", ScriptableObject)
public:
    static constexpr const char* kResourcePath = "Config/InputSettings";

    void ReadJson(const nlohmann::json& data) override;

    std::map<std::string, std::vector<KeyCode>, std::less<>> Buttons;
    std::map<std::string, InputAxis, std::less<>> Axes;
};

}  // namespace fox::engine
