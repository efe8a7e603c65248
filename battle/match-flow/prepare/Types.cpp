// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/PrepareMatchSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::MatchStatus)
FOX_TYPE(fox::battle::PrepareMatchTimeTickSignal)
FOX_TYPE(fox::battle::StartDesaturationSignal)
