// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "rendering/icons/DisableOnPreviewRenderView.h"
#include "rendering/icons/IconPreviewRenderOffset.h"
#include "rendering/icons/IconRenderRecords.h"
#include "rendering/icons/ItemRenderItemsHostView.h"
#include "rendering/icons/ItemRenderStudioView.h"
#include "rendering/icons/TestRenderRecords.h"
#include "runtime/Object.h"

// The names are fully qualified because these lines stand outside the namespace. A type with its
// own .cpp, such as SHSerialized, has its line there instead, so giving one of these a .cpp means
// moving its line along with it.
FOX_TYPE(fox::rendering::DisableOnPreviewRenderView)
FOX_TYPE(fox::rendering::IconPreviewRenderOffset)
FOX_TYPE(fox::rendering::ItemRenderItemsHostView)
FOX_TYPE(fox::rendering::ItemRenderOffset)
FOX_TYPE(fox::rendering::ItemRenderSize)
FOX_TYPE(fox::rendering::ItemRenderStudioView)
FOX_TYPE(fox::rendering::LoadResponse)
FOX_TYPE(fox::rendering::RenderRequest)
FOX_TYPE(fox::rendering::RenderRequestSignal)
FOX_TYPE(fox::rendering::RenderResponse)
FOX_TYPE(fox::rendering::TransformData)
