#pragma once

namespace fox::battle {

// Makes the unit data groups of the battle known to matchnet::protocol::DataGroupGetter. Call at start-up,
// before any lookup; calling again changes nothing.
void RegisterUnitDataGroups();

}  // namespace fox::battle
