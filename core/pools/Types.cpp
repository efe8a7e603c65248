// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/pools/GameObjectReference.h"
#include "core/pools/InitialCacheCount.h"
#include "core/pools/PoolObjectMarker.h"
#include "core/pools/PoolRequest.h"
#include "core/pools/RequestResponseProcessor.h"
#include "core/pools/SceneObjectReference.h"
#include "runtime/Object.h"

// Applies FOX_TYPE once to each listed class and interface, among them types written wholly in
// their header such as SceneObjectReference; the names are fully qualified because these lines
// stand outside the namespace.
FOX_TYPE(fox::core::BasePoolRequest)
FOX_TYPE(fox::core::FromGoReferencePoolRequest)
FOX_TYPE(fox::core::GameObjectReference)
FOX_TYPE(fox::core::IPoolable)
FOX_TYPE(fox::core::IRequest)
FOX_TYPE(fox::core::IResponse)
FOX_TYPE(fox::core::IResponseProcessor)
FOX_TYPE(fox::core::InitialCacheCount)
FOX_TYPE(fox::core::PoolObjectMarker)
FOX_TYPE(fox::core::PoolRequest)
FOX_TYPE(fox::core::PoolResponse)
FOX_TYPE(fox::core::SceneObjectReference)
