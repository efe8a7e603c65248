#pragma once

#include "battle/common/units/data/UnitRecords.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::movement {

// The unit's root object, or null before its scene object is made (or once it is gone).
inline engine::GameObject* UnitRoot(const shared::protocol::ViewData* view) {
    auto unitView = view ? view->CastView<UnitViewData>() : nullptr;
    return unitView ? unitView->Root.get() : nullptr;
}

// Whether the record says the unit is simulated here; a unit without the record is not.
template <class TLocal>
bool IsLocal(const TLocal* local) {
    return local && local->_IsLocal && local->IsLocal();
}

}  // namespace fox::battle::movement
