// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/components/DeactivateGameObjectOnStart.h"
#include "core/components/LinkTransform.h"
#include "core/components/UIColorAnimationProxy.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::DeactivateGameObjectOnStart)
FOX_TYPE(fox::core::LinkTransform)
FOX_TYPE(fox::core::UIColorAnimationProxy)
