// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/contexts/CoreContext.h"
#include "core/contexts/CoreContextService.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/GameContextService.h"
#include "core/contexts/ICompositeData.h"
#include "core/contexts/IInitializible.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/MatchMakingContext.h"
#include "core/contexts/MenuContextService.h"
#include "runtime/Object.h"

// Puts one runtime type line per class at global scope, which is why each name is fully qualified
// and each class's header is included above. A class with its own source file can carry the line
// there instead, as core/di/Container.cpp does for Container, and is then not listed here.
FOX_TYPE(fox::core::CoreContext)
FOX_TYPE(fox::core::CoreContextService)
FOX_TYPE(fox::core::GameContext)
FOX_TYPE(fox::core::GameContextService)
FOX_TYPE(fox::core::ICompositeData)
FOX_TYPE(fox::core::IInitializible)
FOX_TYPE(fox::core::ILoadableService)
FOX_TYPE(fox::core::IUnloadableService)
FOX_TYPE(fox::core::MainMenuContext)
FOX_TYPE(fox::core::MatchMakingContext)
FOX_TYPE(fox::core::MenuContextService)
