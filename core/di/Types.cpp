// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/di/GameContainer.h"
#include "core/di/GlobalContainer.h"
#include "core/di/IDependent.h"
#include "core/di/MatchMakingContainer.h"
#include "core/di/MenuContainer.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::GameContainer)
FOX_TYPE(fox::core::GlobalContainer)
FOX_TYPE(fox::core::IDependent)
FOX_TYPE(fox::core::MatchMakingContainer)
FOX_TYPE(fox::core::MenuContainer)
