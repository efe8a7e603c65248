// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/resources/IResourceCacheProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::IResourceCacheProvider)
FOX_TYPE(fox::core::IResourceLoaderService)
