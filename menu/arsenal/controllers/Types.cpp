// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/arsenal/controllers/CharStatsViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::CharStatArmorView)
FOX_TYPE(fox::menu::CharStatHealthView)
FOX_TYPE(fox::menu::CharStatLevelView)
FOX_TYPE(fox::menu::CharStatTotalPowerView)
FOX_TYPE(fox::menu::CharStatView)
FOX_TYPE(fox::menu::CharStatsView)
