// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "rendering/graphics/GraphicsSignals.h"

FOX_TYPE(fox::rendering::DevSetShaderLodSignal)
