/*
 * Walks the registered types and keeps the concrete ones whose direct base matches a generic class
 * name.
 */
#include "core/helpers/ReflectionUtils.h"

namespace fox::core {

std::vector<const rt::Type*> ReflectionUtils::GetGenericDerivedTypes(std::string_view genericFullName) {
    std::vector<const rt::Type*> out;
    for (const rt::Type* t : rt::Type::All()) {
        if (t->IsInterface() || t->IsAbstract() || !t->BaseType()) continue;
        std::string_view base = t->BaseType()->FullName();
        if (!base.starts_with(genericFullName)) continue;
        std::string_view rest = base.substr(genericFullName.size());
        // The bracket test rejects longer names with the same beginning, such as arity 10 against
        // arity 1.
        if (rest.empty() || rest.front() == '[') out.push_back(t);
    }
    return out;
}

}  // namespace fox::core
