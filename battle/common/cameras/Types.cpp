// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/cameras/IVirtualCamera.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::cameras::IVirtualCamera)
