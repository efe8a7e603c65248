/*
 * Turns the parallel name and text lists of a back-end set into pages and gives them to
 * DefinitionsLoader, which changes the definitions object.
 */
#include "backend/definitions/DefinitionsUtils.h"

#include <algorithm>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "shared-logic/definitions/DefinitionsPages.h"

namespace fox::backend {

shared::DefinitionsLoadResult DefinitionsUtils::UpdateDefinitions(const S::DefsData& set,
                                                                  shared::IGameDefinitions& definitions) {
    core::ConsoleLog::Log("Try update definitions");
    // Only an object that is also a DefinitionsPages can be rebuilt; for another kind the result
    // carries one error and the object is left untouched.
    auto* pages = dynamic_cast<shared::DefinitionsPages*>(&definitions);
    if (pages == nullptr) {
        shared::DefinitionsLoadResult result;
        result.Errors.push_back("the definitions object has no pages");
        core::ConsoleLog::LogError("Can't update definitions: the definitions object has no pages");
        return result;
    }
    std::vector<shared::DefinitionsPage> delivered;
    if (!set.PageName.IsNull() && !set.Json.IsNull()) {
        // The two lists come from the wire: a name without a text (or the reverse) is no page.
        const size_t count = std::min(set.PageName->size(), set.Json->size());
        // Three names with two texts give at most two pages; if one of those names is null, one
        // page remains. Pages keep their list order, which decides which of two pages with the
        // same name wins.
        delivered.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const auto& name = (*set.PageName)[i];
            const auto& json = (*set.Json)[i];
            if (name.IsNull() || json.IsNull()) continue;
            delivered.push_back(shared::DefinitionsPage{*name, *json, std::nullopt});
        }
    }
    return shared::DefinitionsLoader::UpdateDefinitions(*pages, delivered);
}

}  // namespace fox::backend
