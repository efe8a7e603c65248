// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/frame/CoroutineExecutor.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/IUpdateProvider.h"
#include "core/frame/TimerCancellationToken.h"
#include "core/frame/TimerProcessor.h"
#include "core/frame/TimersMonoDebugView.h"
#include "core/frame/UnityEventProvider.h"
#include "core/frame/UnityEventsProvider.h"
#include "core/frame/UpdateProvider.h"
#include "runtime/Object.h"

// Gathers the FOX_TYPE lines of the listed types in one source file. Timer and
// UpdateableTimersContextService carry theirs in their own .cpp, so a class added to this folder
// with FOX_CLASS and just a header needs its include and its line here.
FOX_TYPE(fox::core::CoroutineExecutor)
FOX_TYPE(fox::core::ICoroutineExecutor)
FOX_TYPE(fox::core::IUpdateProvider)
FOX_TYPE(fox::core::TimerCancellationToken)
FOX_TYPE(fox::core::TimerProcessor)
FOX_TYPE(fox::core::TimersMonoDebugView)
FOX_TYPE(fox::core::UnityEventProvider)
FOX_TYPE(fox::core::UnityEventsProvider)
FOX_TYPE(fox::core::UpdateProvider)
