#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/localization/CapsMode.h"
#include "core/localization/ITextElement.h"
#include "core/localization/LocalizationData.h"
#include "core/localization/LocalizedString.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A text element filled with the text of a key that a subclass chooses, in a forced case and
// after some blanks.
class LocalizedTextBase : public engine::MonoBehaviour {
    FOX_CLASS(LocalizedTextBase, "CorvidLib.Localization.LocalizedTextBase", engine::MonoBehaviour)
    FOX_DEPENDENCIES(LocalizedTextBase, FOX_PROTECTED_DEPENDENCY(_LocalizationData))
public:
    std::string Key() { return LocalizationKey(); }
    void RefreshText();

    void SetForceCase(CapsMode mode) { _ForceCase = mode; }
    void SetInjectSpaces(int count) { _InjectSpaces = count; }

    void Awake() override;

protected:
    virtual std::string LocalizationKey() = 0;

    CapsMode _ForceCase = CapsMode::Upper;
    int _InjectSpaces = 0;
    std::shared_ptr<LocalizationData> _LocalizationData;
    std::optional<LocalizedString> _LocalizedString;
    engine::Ref<ITextElement> _Text;
};

}  // namespace fox::core
