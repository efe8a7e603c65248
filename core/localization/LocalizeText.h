#pragma once

#include <memory>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/localization/ILocalization.h"
#include "core/localization/ITextElement.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// Shows a key's text on its object's text element and follows every change of locale.
class LocalizeText : public engine::MonoBehaviour {
    FOX_CLASS(LocalizeText, "CorvidLib.Localization.LocalizeText", engine::MonoBehaviour)
    FOX_DEPENDENCIES(LocalizeText, FOX_DEPENDENCY(_localizationData))
public:
    const std::string& Key() const { return _key; }
    // Stores the key and shows its text.
    void SetKey(std::string key);
    // The text element to fill; by default the one on this object, taken when created.
    void SetText(ITextElement* text) { _text = text; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::shared_ptr<ILocalization> _localizationData;
    engine::Ref<ITextElement> _text;
    std::string _key;
    rt::ScopedSubscription subscription_;  // goes with this component
};

}  // namespace fox::core
