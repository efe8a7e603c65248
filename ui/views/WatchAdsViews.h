#pragma once

#include "core/ui/View.h"
#include "ui/signals/ButtonView.h"

namespace fox::ui {

// The button of a widget (a contract slot, a reward choice card...) that offers an advert to watch.
class WatchAdsButton final : public ButtonView {
    FOX_CLASS(WatchAdsButton, "WatchAdsButton", ButtonView)
};

// The text shown with the advert button; its widget hides or shows it.
class WatchAdsText final : public core::View {
    FOX_CLASS(WatchAdsText, "WatchAdsText", core::View)
};

}  // namespace fox::ui
