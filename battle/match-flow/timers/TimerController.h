#pragma once

#include "ui/timers/TimerController.h"

namespace fox::battle {

// The match clock counts with the interface's count engine.
using ui::TimerController;

}  // namespace fox::battle
