/*
 * Builds the table of signals that a console line can create. AddSharedLogicSignals turns the
 * rules' signal list into entries and passes each to AddClass, which checks an entry before it
 * enters classes_. Lookups then scan that vector in the order of adding.
 */
#include "devtools/console/ConsoleCommands.h"

#include <stdexcept>

#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"

namespace fox::devtools {

ConsoleCommands& ConsoleCommands::AddSharedLogicSignals() {
    for (const shared::SharedLogicSignalClass& signal : shared::SharedLogicSignals::All()) {
        ConsoleCommandClass entry{signal.Class, {}};
        for (const shared::SignalConstructor& constructor : signal.Constructors) {
            // The lambda copies the create call, so it holds no reference to the loop's
            // constructor.
            auto create = constructor.TryCreate;
            entry.Constructors.push_back(
                {constructor.ParameterCount,
                 [create](std::span<const shared::ParseValue> values) -> ConsoleSignalPtr {
                     std::shared_ptr<shared::ISharedLogicSignal> made = create(values);
                     // Null passes through as "does not fit", which lets the caller try the next
                     // constructor.
                     if (!made) return nullptr;
                     return std::make_shared<ObjectConsoleSignal>(core::ToObject(made));
                 }});
        }
        AddClass(std::move(entry));
    }
    return *this;
}

ConsoleCommands& ConsoleCommands::AddClass(ConsoleCommandClass entry) {
    if (!entry.Class.Type) throw std::invalid_argument("a console command without its class");
    // DevGameConsoleService::RunLine reads Constructors.front() for its error text, so an entry
    // must have one.
    if (entry.Constructors.empty())
        throw std::invalid_argument(entry.Class.Type->FullName() + " has no constructor for the console");
    classes_.push_back(std::move(entry));
    return *this;
}

std::vector<shared::NamedClass> ConsoleCommands::Classes() const {
    std::vector<shared::NamedClass> classes;
    classes.reserve(classes_.size());
    for (const ConsoleCommandClass& entry : classes_) classes.push_back(entry.Class);
    return classes;
}

// The result points into classes_; a later AddClass can reallocate the vector and leave it
// dangling.
const ConsoleCommandClass* ConsoleCommands::Find(const rt::Type& type) const {
    for (const ConsoleCommandClass& entry : classes_)
        if (entry.Class.Type == &type) return &entry;
    return nullptr;
}

}  // namespace fox::devtools
