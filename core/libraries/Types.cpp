// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/libraries/AudioLibrary.h"
#include "core/libraries/BaseLibrary.h"
#include "core/libraries/IconsLibrary.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::AudioLibrary)
FOX_TYPE(fox::core::BaseLibrary)
FOX_TYPE(fox::core::IconsLibrary)
