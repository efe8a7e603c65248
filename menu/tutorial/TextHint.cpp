/*
 * Reads a hint's localisation key from JSON and makes its localised text on first request, kept
 * for later reads.
 */
#include "menu/tutorial/TextHint.h"

#include "runtime/Json.h"

namespace fox::menu::tutorial {

const std::string& TextHint::Hint() {
    if (!_Hint) _Hint = std::make_shared<core::LocalizedString>(HintLocalizationKey);
    return _Hint->Value();
}

void TextHintConfig::ReadJson(const nlohmann::json& data) {
    const nlohmann::json hint = data.value("HintData", nlohmann::json::object());
    if (!hint.is_object()) throw std::invalid_argument("TextHintConfig: HintData is no object");
    // A fresh hint drops the cached string, which would otherwise outlive a change of key.
    HintData = TextHint{};
    HintData.HintLocalizationKey = hint.value("HintLocalizationKey", std::string());
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::TextHintConfig)
