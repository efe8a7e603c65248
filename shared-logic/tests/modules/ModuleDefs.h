/*
 * Collects definition rows through chained calls that write into one shared Definitions object,
 * then has that object index itself and hands it out. Rows come first and Build last, because the
 * maps are filled from the rows present at that moment.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "shared-logic/definitions/Definitions.h"

namespace fox::shared::test {

// Definitions built row by row for the module tests.
struct ModuleDefs {
    // Build gives out this same pointer, not a copy: the definitions outlive a temporary builder,
    // and a row added after Build would still reach whoever holds them.
    std::shared_ptr<Definitions> defs = std::make_shared<Definitions>();

    // Rows keep the order given, duplicates included; an empty list adds nothing.
    ModuleDefs& Levels(std::initializer_list<std::pair<std::int32_t, std::int32_t>> rows) {
        for (const auto& [level, experience] : rows) {
            auto row = std::make_shared<PlayerLevelsDef>();
            row->Level = level;
            row->Experience = experience;
            defs->PlayerLevelsDefs->push_back(row);
        }
        return *this;
    }
    ModuleDefs& Tutorial(const char* id, std::int32_t priority, std::int32_t minLevel, std::int32_t maxLevel,
                         TutorialConditionType condition = TutorialConditionType::None) {
        auto row = std::make_shared<TutorialDef>();
        row->Id = id;
        row->Priority = priority;
        row->MinLevel = minLevel;
        row->MaxLevel = maxLevel;
        row->CustomCondition = condition;
        defs->TutorialDefs->push_back(row);
        return *this;
    }
    ModuleDefs& Nickname(const char* adjective, const char* noun) {
        auto row = std::make_shared<NicknamesGenerationDef>();
        row->Adjective = adjective;
        row->Noun = noun;
        defs->NicknamesGenerationDefs->push_back(row);
        return *this;
    }
    // The maps by id, as loading fills them.
    std::shared_ptr<Definitions> Build() {
        defs->OnAfterDeserialize();
        return defs;
    }
};

}  // namespace fox::shared::test
