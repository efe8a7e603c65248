// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "platform/social/ISocialPlatform.h"
#include "platform/social/ScriptedSocialPlatform.h"
#include "runtime/Object.h"

FOX_TYPE(fox::platform::ISocialPlatform)
FOX_TYPE(fox::platform::ScriptedSocialPlatform)
