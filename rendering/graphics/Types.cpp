// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "rendering/graphics/GameMaterialChangeService.h"
#include "rendering/graphics/GraphicsSignals.h"
#include "rendering/graphics/MenuMaterialChangeService.h"
#include "runtime/Object.h"

FOX_TYPE(fox::rendering::DevSetShaderLodSignal)
FOX_TYPE(fox::rendering::GameMaterialChangeService)
FOX_TYPE(fox::rendering::MenuMaterialChangeService)
