// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/startup/ApplicationInitializer.h"
#include "core/startup/CloseLoadingScreenTask.h"
#include "core/startup/ForceTestModeTask.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/LogLineTask.h"
#include "core/startup/MenuInitializer.h"
#include "core/startup/OfflineGameInitializer.h"
#include "core/startup/UnloadLoadingSceneTask.h"
#include "core/startup/UnloadMmSceneTask.h"
#include "core/startup/UnloadUITask.h"
#include "runtime/Object.h"

// A class belongs here only while it has no .cpp; those that have one, such as
// MessagePackInitializationTask, carry this line at the end of their own file. Each entry needs
// its header included above and its full name, as no namespace is open here.
FOX_TYPE(fox::core::ApplicationInitializer)
FOX_TYPE(fox::core::CloseLoadingScreenTask)
FOX_TYPE(fox::core::ForceTestModeTask)
FOX_TYPE(fox::core::GameInitializer)
FOX_TYPE(fox::core::LogLineTask)
FOX_TYPE(fox::core::MenuInitializer)
FOX_TYPE(fox::core::OfflineGameInitializer)
FOX_TYPE(fox::core::UnloadLoadingSceneTask)
FOX_TYPE(fox::core::UnloadMmSceneTask)
FOX_TYPE(fox::core::UnloadUITask)
