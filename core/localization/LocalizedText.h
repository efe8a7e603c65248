#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/localization/ITextElement.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizedString.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Shows a key's text on its object's text element once, when created.
class LocalizedText : public engine::MonoBehaviour {
    FOX_CLASS(LocalizedText, "CorvidLib.Localization.LocalizedText", engine::MonoBehaviour)
    FOX_DEPENDENCIES(LocalizedText, FOX_DEPENDENCY(_LocalizationData))
public:
    // Set before the object becomes active (as a scene or prefab builder does).
    void SetKey(std::string key) { _Key = std::move(key); }
    const std::string& Key() const { return _Key; }

    void Awake() override;

private:
    std::string _Key;
    std::shared_ptr<LocalizationData> _LocalizationData;
    std::optional<LocalizedString> _LocalizedString;
    engine::Ref<ITextElement> _Text;
};

}  // namespace fox::core
