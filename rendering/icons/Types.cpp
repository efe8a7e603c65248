// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "rendering/icons/ItemRenderItemsHostView.h"
#include "rendering/icons/ItemRenderStudioView.h"
#include "runtime/Object.h"

FOX_TYPE(fox::rendering::ItemRenderItemsHostView)
FOX_TYPE(fox::rendering::ItemRenderStudioView)
