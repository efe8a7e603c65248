#pragma once

#include <string>

#include "core/localization/LocalizedTextBase.h"

namespace fox::core {

// A localized text whose key can be replaced at run time; an empty replacement shows the default key.
class RuntimeLocalizedText : public LocalizedTextBase {
    FOX_CLASS(RuntimeLocalizedText, "CorvidLib.Localization.RuntimeLocalizedText", LocalizedTextBase)
public:
    // Set before the object becomes active (as a scene or prefab builder does).
    void SetDefaultKey(std::string key) { _DefaultKey = std::move(key); }

    void UpdateText(std::string key);
    void Awake() override;

protected:
    std::string LocalizationKey() override;

private:
    std::string _DefaultKey;
    std::string _OverrideKey;
};

}  // namespace fox::core
