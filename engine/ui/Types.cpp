// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "runtime/Object.h"

FOX_TYPE(fox::engine::BaseMeshEffect)
FOX_TYPE(fox::engine::Button)
FOX_TYPE(fox::engine::Canvas)
FOX_TYPE(fox::engine::CanvasGroup)
FOX_TYPE(fox::engine::CanvasScaler)
FOX_TYPE(fox::engine::GraphicRaycaster)
FOX_TYPE(fox::engine::HorizontalLayoutGroup)
FOX_TYPE(fox::engine::HorizontalOrVerticalLayoutGroup)
FOX_TYPE(fox::engine::Image)
FOX_TYPE(fox::engine::LayoutElement)
FOX_TYPE(fox::engine::RawImage)
FOX_TYPE(fox::engine::RectMask2D)
FOX_TYPE(fox::engine::Selectable)
FOX_TYPE(fox::engine::Sprite)
FOX_TYPE(fox::engine::Toggle)
FOX_TYPE(fox::engine::VerticalLayoutGroup)
