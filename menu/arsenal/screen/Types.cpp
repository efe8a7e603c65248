// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"
#include "menu/arsenal/screen/ButtonDataParts.h"
#include "menu/arsenal/screen/ItemDefGroup.h"
#include "menu/arsenal/screen/ItemRealCurrencyFakeDef.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::ArsenalOverrideSettings)
FOX_TYPE(fox::menu::ArsenalPreviewSettings)
FOX_TYPE(fox::menu::ColorPrefixData)
FOX_TYPE(fox::menu::ItemDefGroup)
FOX_TYPE(fox::menu::ItemRealCurrencyFakeDef)
FOX_TYPE(fox::menu::LocalizationKeyData)
FOX_TYPE(fox::menu::StatDeltaData)
