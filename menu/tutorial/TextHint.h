#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/localization/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::menu::tutorial {

// A hint's text by its localisation key, the localised string made on first read.
class TextHint {
public:
    std::string HintLocalizationKey;

    const std::string& Hint();

private:
    std::shared_ptr<core::LocalizedString> _Hint;
};

// A hint as a data asset under "Tutorial/TextHints/".
class TextHintConfig final : public engine::ScriptableObject {
    FOX_CLASS(TextHintConfig, "Tutorial.Common.TextHintConfig", engine::ScriptableObject)
public:
    static constexpr const char* ResourceFolder = "Tutorial/TextHints/";

    TextHint HintData;

    void ReadJson(const nlohmann::json& data) override;
};

// The action button of a hint: its label, colour and what a click does. A bare callback makes one
// with neither label nor colour.
class ButtonSetup {
public:
    ButtonSetup(
        std::function<void()> callback)  // NOLINT(google-explicit-constructor): a callback is a set-up
        : _Callback(std::move(callback)) {}
    ButtonSetup(std::function<void()> callback, std::string label, std::optional<engine::Color> color = {})
        : Label(std::move(label)),
          Color(color.value_or(engine::Color{1, 1, 1, 1})),
          OverrideLabel(!Label.empty()),
          OverrideColor(color.has_value()),
          _Callback(std::move(callback)) {}

    void Click() const {
        if (_Callback) _Callback();
    }

    std::string Label;
    engine::Color Color{1, 1, 1, 1};
    bool OverrideLabel = false;
    bool OverrideColor = false;

private:
    std::function<void()> _Callback;
};

}  // namespace fox::menu::tutorial
