// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/localization/ILocalization.h"
#include "core/localization/ITextElement.h"
#include "core/localization/LocalizationDefs.h"
#include "core/localization/LocalizationSettings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::ILocalization)
FOX_TYPE(fox::core::ITextElement)
FOX_TYPE(fox::core::LocalizationDefs)
FOX_TYPE(fox::core::LocalizationSettings)
