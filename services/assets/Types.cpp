// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/assets/AssetBundleServiceSettings.h"
#include "services/assets/AssetRequestSignals.h"
#include "services/assets/BundleCachingSignals.h"
#include "services/assets/CheckBundleCachedSignal.h"
#include "services/assets/LoadingProgressSignals.h"
#include "services/assets/ResourceLoadOperation.h"

// One line per class, named with its full namespace and declared in a header included above. A
// class with its own .cpp, such as ResourceLoadOperationCoroutine, has this line at the end of
// that file instead, so a class that gains a .cpp moves its line there.
FOX_TYPE(fox::services::assets::AssetBundleServiceSettings)
FOX_TYPE(fox::services::assets::CheckBundleCachedSignal)
FOX_TYPE(fox::services::assets::ResourceLoadOperation)
FOX_TYPE(fox::services::assets::CacheBundleSignal)
FOX_TYPE(fox::services::assets::ChangeCachePrioritySignal)
FOX_TYPE(fox::services::assets::TestSignal)
FOX_TYPE(fox::services::assets::TestCachedSignal)
FOX_TYPE(fox::services::assets::GetAssetBundleSignal)
FOX_TYPE(fox::services::assets::GetAssetSignal)
FOX_TYPE(fox::services::assets::ShowBundleCachingProgressSignal)
