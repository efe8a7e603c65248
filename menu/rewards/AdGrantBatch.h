#pragma once

#include <optional>

#include "backend/commands/CommandProcessor.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::menu {

// Runs `fire` (the commands a watched advert's grant starts with) and delivers the rules' answers to
// them (the reward's goods the answers lead to) before any of it is sent: the back-end takes a
// group's goods only in the batch of the advert outcome's group. Without a processor (tests without
// the back-end) the answers are delivered the same.
template <class F>
void InOneAdvertBatch(backend::CommandProcessor* processor, shared::ISharedLogic* rules, F&& fire) {
    std::optional<backend::CommandProcessor::KeepTogether> together;
    if (processor) together.emplace(*processor);
    fire();
    if (rules) rules->OnExecuteScheduled().Invoke();
}

}  // namespace fox::menu
