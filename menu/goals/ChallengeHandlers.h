#pragma once

#include <memory>
#include <span>

#include "menu/goals/ChallengeHandler.h"

namespace fox::menu {

// One row per challenge type: the type and how its handler is made.
struct ChallengeHandlerRow {
    using Factory = std::unique_ptr<ChallengeHandler> (*)(IChallengeProgressEventSender& eventSender,
                                                          std::shared_ptr<const ChallengeDefinition> def);
    shared::ChallengeType Type{};
    Factory Make = nullptr;
};

// The seventeen handlers, in the order of ChallengeType.
std::span<const ChallengeHandlerRow> ChallengeHandlerTable();

// Whether the type's events come from a battle (held by the service until the match's report).
bool IsBattleChallengeType(shared::ChallengeType type);

}  // namespace fox::menu
