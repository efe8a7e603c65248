#pragma once

#include <memory>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/localization/CapsMode.h"
#include "core/localization/ILocalization.h"
#include "core/localization/ITextElement.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A text element filled with a text that a subclass builds (usually from the localization), in a
// forced case and after some blanks.
class LocalizableTextBase : public engine::MonoBehaviour {
    FOX_CLASS(LocalizableTextBase, "CorvidLib.Localization.LocalizableTextBase", engine::MonoBehaviour)
    FOX_DEPENDENCIES(LocalizableTextBase, FOX_PROTECTED_DEPENDENCY(_Localization))
public:
    void RefreshText();

    void SetForceCase(CapsMode mode) { _ForceCase = mode; }
    void SetInjectSpaces(int count) { _InjectSpaces = count; }

    void Awake() override;

protected:
    virtual std::string GetTextBase() = 0;

    std::shared_ptr<ILocalization> _Localization;
    CapsMode _ForceCase = CapsMode::Upper;
    int _InjectSpaces = 0;
    engine::Ref<ITextElement> _Text;
};

}  // namespace fox::core
