// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/TimerSignals.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::PointsAlarmView)
FOX_TYPE(fox::battle::TimerAlarmView)
FOX_TYPE(fox::battle::TimerView)
