// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/behaviour-tree/BlackboardData.h"
#include "core/behaviour-tree/ConditionTask.h"
#include "core/behaviour-tree/InverterTask.h"
#include "core/behaviour-tree/LogTask.h"
#include "core/behaviour-tree/ParallelTask.h"
#include "core/behaviour-tree/SelectorTask.h"
#include "core/behaviour-tree/SequenceTask.h"
#include "core/behaviour-tree/WaitTask.h"
#include "core/behaviour-tree/WaitUntilTask.h"
#include "runtime/Object.h"

// A task class that lives in a header alone gets its line here and its include above; one with a
// .cpp carries the line at the end of that file, as Task and BehaviourTree do. Names are fully
// qualified because these lines stand outside the namespace.
FOX_TYPE(fox::core::behaviourtree::BlackboardData)
FOX_TYPE(fox::core::behaviourtree::ConditionTask)
FOX_TYPE(fox::core::behaviourtree::InverterTask)
FOX_TYPE(fox::core::behaviourtree::LogTask)
FOX_TYPE(fox::core::behaviourtree::ParallelTask)
FOX_TYPE(fox::core::behaviourtree::SelectorTask)
FOX_TYPE(fox::core::behaviourtree::SequenceTask)
FOX_TYPE(fox::core::behaviourtree::WaitTask)
FOX_TYPE(fox::core::behaviourtree::WaitUntilTask)
