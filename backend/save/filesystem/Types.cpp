// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "backend/save/filesystem/ILog.h"
#include "backend/save/filesystem/ISettingsStore.h"
#include "runtime/Object.h"

FOX_TYPE(fox::backend::ILog)
FOX_TYPE(fox::backend::ISettingsStore)
