#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/Dictionary.h"
#include "runtime/Type.h"

namespace fox::shared {

// The module lookups of one build of the rules, derived from an explicit list of its module classes
// (every class that implements ISharedLogicModule and is not generic, abstract bases included). The
// list stands in for the original's scan of the assembly: a new module adds one line to it.
class ModuleCatalog {
public:
    // Throws std::logic_error when two classes share a simple name.
    explicit ModuleCatalog(std::span<const rt::Type* const> moduleClasses);

    // The modules the engine creates and serializes: the concrete classes sorted by simple name
    // (ordinal), without any class that another listed class derives from directly, so a specialised
    // module replaces its base.
    const std::vector<const rt::Type*>& SerializableModules() const { return serializable_; }

    // Simple class name to class, for every listed class (bases included); null when unknown. The
    // engine's container gives a base class's name the module that replaced it.
    const rt::Type* FindByName(const std::string& simpleName) const;

private:
    rt::Dictionary<std::string, const rt::Type*> all_;
    std::vector<const rt::Type*> serializable_;
};

}  // namespace fox::shared
