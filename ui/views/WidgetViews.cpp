/*
 * Compiles the header's views: table rows expand inside the namespace because they carry
 * unqualified names.
 */
#include "ui/views/WidgetViews.h"

namespace fox::ui {

FOX_WIDGET_VIEWS(FOX_TABLE_VIEW_TYPE)

}  // namespace fox::ui

// Views written out by hand have no table row, so each needs its own line here.
FOX_TYPE(fox::ui::ConsumableTimerView)
FOX_TYPE(fox::ui::HostProviderView)
FOX_TYPE(fox::ui::ItemUINodeTemplateView)
FOX_TYPE(fox::ui::NotificationContentAnimView)
FOX_TYPE(fox::ui::PlayerGameRatingsView)
FOX_TYPE(fox::ui::RPWidgetEquipPanelView)
FOX_TYPE(fox::ui::SlotIndexSetupView)
FOX_TYPE(fox::ui::SlotMarkerView)
FOX_TYPE(fox::ui::SortDataView)
