/*
 * Turns the input settings' JSON into the button and axis maps that InputState copies when it
 * first needs them. ReadJson walks the two sections and hands each entry to a helper, which drops
 * what it can't use, so one malformed entry leaves the others usable.
 */
#include "engine/input/InputSettings.h"

#include <cmath>
#include <optional>

#include "runtime/Json.h"

namespace fox::engine {
namespace {

// Anything but an array gives an empty list. The string test comes first because get would throw
// on another type: ["R", 5] yields just R.
std::vector<KeyCode> InputKeyCodesOf(const nlohmann::json& keys) {
    std::vector<KeyCode> mapped;
    if (!keys.is_array()) return mapped;
    for (const nlohmann::json& key : keys)
        if (key.is_string())
            if (KeyCode code = KeyCodeFromName(key.get<std::string>()); code != KeyCode::None)
                mapped.push_back(code);
    return mapped;
}

std::optional<InputAxis> InputAxisOf(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    InputAxis axis;
    if (auto keys = data.find("Negative"); keys != data.end()) axis.Negative = InputKeyCodesOf(*keys);
    if (auto keys = data.find("Positive"); keys != data.end()) axis.Positive = InputKeyCodesOf(*keys);
    if (auto mouse = data.find("Mouse"); mouse != data.end()) {
        // A value that is no string equals neither letter, so it drops the axis as well.
        if (*mouse == "X")
            axis.Mouse = InputAxis::MouseMotion::X;
        else if (*mouse == "Y")
            axis.Mouse = InputAxis::MouseMotion::Y;
        else
            return std::nullopt;
    }
    // Without this entry the axis keeps a sensitivity of 1.
    if (auto sensitivity = data.find("Sensitivity"); sensitivity != data.end()) {
        if (!sensitivity->is_number() || !std::isfinite(sensitivity->get<double>())) return std::nullopt;
        axis.Sensitivity = sensitivity->get<float>();
    }
    return axis;
}

}  // namespace

void InputSettings::ReadJson(const nlohmann::json& data) {
    // Cleared first, so a second read replaces the earlier names instead of merging with them.
    Buttons.clear();
    Axes.clear();
    // A button whose keys are all unknown still gets an entry, with an empty list that never reads
    // as pressed; a refused axis gets no entry.
    if (const auto buttons = data.find("Buttons"); buttons != data.end() && buttons->is_object())
        for (const auto& [name, keys] : buttons->items()) Buttons[name] = InputKeyCodesOf(keys);
    if (const auto axes = data.find("Axes"); axes != data.end() && axes->is_object())
        for (const auto& [name, axis] : axes->items())
            if (std::optional<InputAxis> read = InputAxisOf(axis)) Axes[name] = *read;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::InputSettings)
