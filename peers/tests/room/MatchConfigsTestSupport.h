#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "runtime/Json.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::peers::room::testing {

// What the match configs service loads from, besides the container the base tasks register: rules
// over a new profile and the sample game's rules sets.
inline void RegisterMatchConfigSources(core::Container& container) {
    container.RegisterInstance<shared::ISharedLogic>(std::make_shared<shared::SharedLogicCore>(
        shared::test::RulesTestEngine::NewProfile(), std::make_shared<shared::Definitions>()));
    auto library = std::make_shared<matchnet::ClientConfigVersionsLibrary>();
    std::ifstream in(std::string(FOX_SOURCE_DIR) + "/content/Config/ClientConfigVersionsLibrary.json");
    library->ReadJson(nlohmann::json::parse(in));
    container.RegisterInstance(library);
}

}  // namespace fox::peers::room::testing
