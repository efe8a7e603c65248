#pragma once

#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

// The wallet's not-enough notice; declared with the notification signals, whose visitor knows it.
using NotEnoughCurrencySignal = ui::NotEnoughCurrencySignal;

}  // namespace fox::menu
