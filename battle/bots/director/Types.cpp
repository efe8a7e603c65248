// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/DirectorSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::ai::AIDirectorOverrideSettings)
FOX_TYPE(fox::battle::ai::ToggleBotsAgressiveSignal)
FOX_TYPE(fox::battle::ai::ToggleBotsSignal)
