#pragma once

#include <memory>

#include "core/ui/View.h"
#include "shared-logic/data/ItemDefinitionData.h"

namespace fox::battle::movement {

// The least of a battle interface button for a consumable: it is set up from the item's
// definitions and says whether it has an activating phase (a press that takes time to apply).
class BattleUIButtonView : public core::View {
    FOX_CLASS(BattleUIButtonView, "Gameplay.UI.BattleUIButtonView", core::View)
public:
    virtual void Init(const std::shared_ptr<shared::protocol::ItemDefinitionData>& definitions,
                      const std::shared_ptr<rt::Object>& consumableData) {
        _Definitions = definitions;
        consumableData_ = consumableData;
    }
    virtual bool SupportsActivatingPhase() const { return false; }
    // The item's game-play data of this frame (count, cool-down), handed over by the node's observer.
    virtual void UpdateView(const std::shared_ptr<rt::Object>& consumableData) {
        consumableData_ = consumableData;
    }

protected:
    std::shared_ptr<shared::protocol::ItemDefinitionData> _Definitions;
    std::shared_ptr<rt::Object> consumableData_;
};

}  // namespace fox::battle::movement
