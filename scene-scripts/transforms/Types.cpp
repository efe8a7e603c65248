// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "scene-scripts/transforms/ResetTransformOnEnable.h"
#include "scene-scripts/transforms/TransformDataWrapper.h"

FOX_TYPE(fox::scenescripts::ResetTransformOnEnable)
FOX_TYPE(fox::scenescripts::TransformDataWrapper)
