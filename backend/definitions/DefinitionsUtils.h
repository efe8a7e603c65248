#pragma once

#include "backend/records/DefsData.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/definitions/IGameDefinitions.h"

namespace fox::backend {

// Rebuilds a definitions object from the pages of a definitions set sent by the back-end.
class DefinitionsUtils {
public:
    // Every page-backed field whose page the set holds gets a list read from that page (a later page
    // of the same name wins); the others keep their content. All or nothing: when a page cannot be
    // read, nothing changes and the result says why.
    static shared::DefinitionsLoadResult UpdateDefinitions(const S::DefsData& set,
                                                           shared::IGameDefinitions& definitions);
};

}  // namespace fox::backend
