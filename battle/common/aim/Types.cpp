// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/aim/AimShootBehaviour.h"
#include "battle/common/aim/IAimInputSource.h"
#include "battle/common/aim/TransformsUpdateMonoProcessor.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::aim::AimShootBehaviour)
FOX_TYPE(fox::battle::aim::HeadlessTouchSource)
FOX_TYPE(fox::battle::aim::IAimInputSource)
FOX_TYPE(fox::battle::aim::LerpTransformsUpdateMonoProcessor)
FOX_TYPE(fox::battle::aim::TransformsUpdateMonoProcessor)
