#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/tasks/AutoCompletedTask.h"

namespace fox::core {

// The serializer's set-up at start-up. Our codec resolves formatters at compile time (a declared record
// or union is served by its own type only, never by a base's), so what is left to do at run time is to
// check that the records and unions the wire formats name are the ones this program declares, and to
// log those not declared yet. Enumerations always travel as their integer and need no check.
class MessagePackInitializationTask : public AutoCompletedTask {
    FOX_CLASS(MessagePackInitializationTask, "FG.Core.Initialization.MessagePackInitializationTask",
              AutoCompletedTask)

public:
    struct Check {
        std::size_t named = 0;     // records and unions of the two tables
        std::size_t declared = 0;  // of those, declared here with the kind the table gives
        std::size_t enums = 0;
        std::vector<std::string> undeclared;  // full names, normal table first
        std::vector<std::string> wrongKind;   // declared, but e.g. as a struct where a class is named
    };
    static Check CheckWireTypes();

protected:
    void AutoCompletedRun() override;
};

}  // namespace fox::core
