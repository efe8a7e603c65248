// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/movement/CrouchNodeView.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::movement::CrouchNodeView)
