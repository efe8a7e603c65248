/*
 * Works out from the item's heal definition how long the heal button stays in its activating
 * phase.
 */
#include "battle/movement/views/HealBattleUIView.h"

#include "shared-logic/definitions/records/ItemHealDef.h"

namespace fox::battle::movement {

void HealBattleUIView::Init(const std::shared_ptr<shared::protocol::ItemDefinitionData>& definitions,
                            const std::shared_ptr<rt::Object>& consumableData) {
    BattleUIButtonView::Init(definitions, consumableData);
    // A delay of 0.5 with 6 ticks gives 3. Without definitions or a heal record the time keeps its
    // earlier value, 0 at first.
    if (auto heal = definitions ? definitions->Get<shared::protocol::ItemHealDef>() : nullptr)
        _ActivatingTime = heal->TickDelay * static_cast<float>(heal->TickNumber);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::HealBattleUIView)
