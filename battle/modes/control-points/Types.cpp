// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/ControlPointSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::modes::ControlPointSoundSignal)
FOX_TYPE(fox::battle::modes::ControlPointsLoaded)
FOX_TYPE(fox::battle::modes::DevDropCPLogsSignal)
FOX_TYPE(fox::battle::modes::PointCapturedSignal)
FOX_TYPE(fox::battle::modes::ProgressBarNotificationGamePlaySignal)
