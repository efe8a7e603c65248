/*
 * Maps a key's name to its KeyCode, first by an exact search of a small table, then by arithmetic
 * for names that follow the enum's order. Matching is case sensitive, and a name that fits nothing
 * gives None, which the settings reader takes as a sign to skip it.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace fox::engine {

KeyCode KeyCodeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 27> named{{
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Return", KeyCode::Return},
        {"Tab", KeyCode::Tab},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"LeftAlt", KeyCode::LeftAlt},
        {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"Mouse0", KeyCode::Mouse0},
        {"Mouse1", KeyCode::Mouse1},
        {"Mouse2", KeyCode::Mouse2},
        {"JoystickButton0", KeyCode::JoystickButton0},
        {"JoystickButton1", KeyCode::JoystickButton1},
        {"JoystickButton2", KeyCode::JoystickButton2},
        {"JoystickButton3", KeyCode::JoystickButton3},
        {"JoystickButton4", KeyCode::JoystickButton4},
        {"JoystickButton5", KeyCode::JoystickButton5},
    }};
    for (const auto& [text, key] : named)
        if (text == name) return key;
    // Relies on A to Z being consecutive in KeyCode: "C" gives A + 2. An enumerator inserted among
    // them would shift the letters after it.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    // The length test comes before name[5] is read and also refuses "Alpha12". "Alpha7" gives
    // Alpha0 + 7, so these digits must stay consecutive too.
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    if (name.size() == 7 && name.substr(0, 6) == "Keypad" && name[6] >= '0' && name[6] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (name[6] - '0'));
    return KeyCode::None;
}

}  // namespace fox::engine
