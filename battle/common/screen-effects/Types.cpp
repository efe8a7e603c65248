// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/screen-effects/TackleEffectView.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::TackleEffectView)
