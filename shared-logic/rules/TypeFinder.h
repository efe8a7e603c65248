#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/Dictionary.h"
#include "runtime/Type.h"

namespace fox::shared {

// One class that may be created by name (a rules signal), with the console command names it is
// marked with, if it is marked.
struct NamedClass {
    const rt::Type* Type = nullptr;
    std::optional<std::vector<std::string>> ConsoleCommands;
};

struct TypeFinder {
    // The classes by name, for creating them from a name (promo bonuses, console commands). Walks
    // the list in order: a class whose simple name is already a key is skipped; a marked class is
    // entered under each of its command names, not under its own; any other under its simple name.
    // A command name given twice is std::logic_error.
    static rt::Dictionary<std::string, const rt::Type*> FindPossibleSignals(
        std::span<const NamedClass> classes);
};

}  // namespace fox::shared
