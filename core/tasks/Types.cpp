// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/Task.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::AutoCompletedTask)
FOX_TYPE(fox::core::Task)
