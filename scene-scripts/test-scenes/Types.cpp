// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "scene-scripts/test-scenes/DisplayRbVelocity.h"
#include "scene-scripts/test-scenes/VehicleHideRenderEffect.h"

FOX_TYPE(fox::scenescripts::DisplayRbVelocity)
FOX_TYPE(fox::scenescripts::VehicleHideRenderEffect)
