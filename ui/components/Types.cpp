// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/components/ColoredImage.h"
#include "ui/components/FilledImage.h"
#include "ui/components/IColoredElement.h"
#include "ui/components/IFilledElement.h"
#include "ui/components/ImageAlphaHit.h"
#include "ui/components/ResetInverseScale.h"
#include "ui/components/ResetRotation.h"
#include "ui/components/UIElement.h"

FOX_TYPE(fox::ui::ColoredImage)
FOX_TYPE(fox::ui::FilledImage)
FOX_TYPE(fox::ui::IColoredElement)
FOX_TYPE(fox::ui::IFilledElement)
FOX_TYPE(fox::ui::ImageAlphaHit)
FOX_TYPE(fox::ui::ResetInverseScale)
FOX_TYPE(fox::ui::ResetRotation)
FOX_TYPE(fox::ui::UIElement)
