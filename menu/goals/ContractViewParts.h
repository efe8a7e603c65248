#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "menu/goals/ContractViews.h"

namespace fox::menu {

// The contract views as the menu canvas lays them out, each on a new child of `parent`: texts,
// buttons, highlight, rarity graphic, progress line and a look per state name, each shown in its own
// state.
ContractView* AddContractCard(engine::GameObject& parent, const std::string& name);
ContractSlotView* AddContractSlotCard(engine::GameObject& parent, const std::string& name);
ContractWidgetView* AddContractWidget(engine::GameObject& parent, const std::string& name);

}  // namespace fox::menu
