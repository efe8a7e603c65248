// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/MovementSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::movement::ChangeInputSignal)
FOX_TYPE(fox::battle::movement::ChangeJoyStickColorSignal)
FOX_TYPE(fox::battle::movement::ChangeRunSignal)
FOX_TYPE(fox::battle::movement::SetSpeedDevSignal)
