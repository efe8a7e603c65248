// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/settings/ReferenceContainer.h"
#include "core/settings/Settings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::AnimationCurveReference)
FOX_TYPE(fox::core::AudioClipReference)
FOX_TYPE(fox::core::AvatarReference)
FOX_TYPE(fox::core::IdsReference)
FOX_TYPE(fox::core::MaterialReference)
FOX_TYPE(fox::core::ObjectTemplateReference)
FOX_TYPE(fox::core::Settings)
FOX_TYPE(fox::core::SpriteReference)
