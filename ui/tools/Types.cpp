// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/tools/ColoredImage.h"
#include "ui/tools/DataBehaviour.h"
#include "ui/tools/FilledImage.h"
#include "ui/tools/IBlockKey.h"
#include "ui/tools/IColoredElement.h"
#include "ui/tools/IFilledElement.h"
#include "ui/tools/ImageAlphaHit.h"
#include "ui/tools/ResetInverseScale.h"
#include "ui/tools/ResetRotation.h"
#include "ui/tools/UIElement.h"

// The header declaring each class must be included above. A class with its own .cpp has this line
// at the end of that file, as BodyPartView does, so one that gains a .cpp takes its line along.
FOX_TYPE(fox::ui::ColoredImage)
FOX_TYPE(fox::ui::DataBehaviour)
FOX_TYPE(fox::ui::FilledImage)
FOX_TYPE(fox::ui::IBlockKey)
FOX_TYPE(fox::ui::IColoredElement)
FOX_TYPE(fox::ui::IFilledElement)
FOX_TYPE(fox::ui::ImageAlphaHit)
FOX_TYPE(fox::ui::ResetInverseScale)
FOX_TYPE(fox::ui::ResetRotation)
FOX_TYPE(fox::ui::UIElement)
