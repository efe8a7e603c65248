/*
 * Builds the name-to-class table in one pass, so list order decides which class holds a contested
 * simple name.
 */
#include "shared-logic/rules/TypeFinder.h"

#include <stdexcept>

namespace fox::shared {

rt::Dictionary<std::string, const rt::Type*> TypeFinder::FindPossibleSignals(
    std::span<const NamedClass> classes) {
    rt::Dictionary<std::string, const rt::Type*> table;
    for (const NamedClass& entry : classes) {
        if (entry.Type == nullptr) throw std::invalid_argument("null signal class");
        // Tested before the aliases: once an earlier class has the alias "Foo", a later marked
        // class named Foo adds none of its own aliases.
        if (table.ContainsKey(entry.Type->Name())) continue;
        if (!entry.ConsoleCommands) {
            table.Add(entry.Type->Name(), entry.Type);
            continue;
        }
        for (const std::string& alias : *entry.ConsoleCommands)
            if (!table.TryAdd(alias, entry.Type))
                throw std::logic_error("The console command " + alias + " of " + entry.Type->FullName() +
                                       " is already taken by " + table.at(alias)->FullName());
    }
    return table;
}

}  // namespace fox::shared
