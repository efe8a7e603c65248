/*
 * Provides the runtime type definition of the scene object finder interface.
 */
#include "core/di/finders/IUnityGameObjectFinder.h"

FOX_TYPE(fox::core::IUnityGameObjectFinder)
