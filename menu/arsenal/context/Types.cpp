// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/context/IArsenalBundleCache.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::BodyPartClickSignal)
FOX_TYPE(fox::menu::BodyPartSlotClickSignal)
FOX_TYPE(fox::menu::DevEquipAllWeaponsSignal)
FOX_TYPE(fox::menu::IArsenalBundleCache)
