// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/arsenal/models/OfferPreviewSettings.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/models/PreviewSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::OfferPreviewPoint)
FOX_TYPE(fox::menu::OfferPreviewSettings)
FOX_TYPE(fox::menu::OfferStylePrefabPoint)
FOX_TYPE(fox::menu::SharedWeaponConstructedSignal)
FOX_TYPE(fox::menu::UnitPreviewPoint)
FOX_TYPE(fox::menu::WeaponPreviewPoint)
