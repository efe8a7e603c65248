/*
 * Applies FOX_TYPE to both macro lists, then to the three marker classes written out by hand.
 */
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::ui {

#define FOX_ARSENAL_TYPE_LINE(Cls) FOX_TYPE(Cls)
FOX_ARSENAL_ITEM_STATES(FOX_ARSENAL_TYPE_LINE)
FOX_ARSENAL_MARKERS(FOX_ARSENAL_TYPE_LINE)
#undef FOX_ARSENAL_TYPE_LINE

}  // namespace fox::ui

FOX_TYPE(fox::ui::ArsenalMarker)
FOX_TYPE(fox::ui::LockedByCurrency)
FOX_TYPE(fox::ui::LockedByLevel)
