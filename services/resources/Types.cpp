// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/resources/MenuSceneResourcesConfig.h"
#include "services/resources/SceneResourceLoadingTask.h"

FOX_TYPE(fox::services::resources::MenuSceneResourcesConfig)
FOX_TYPE(fox::services::resources::SceneResourceLoadingTask)
