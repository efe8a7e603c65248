// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/assets/AssetBundleServiceSettings.h"
#include "services/assets/CheckBundleCachedSignal.h"
#include "services/assets/ResourceLoadOperation.h"

FOX_TYPE(fox::services::assets::AssetBundleServiceSettings)
FOX_TYPE(fox::services::assets::CheckBundleCachedSignal)
FOX_TYPE(fox::services::assets::ResourceLoadOperation)
