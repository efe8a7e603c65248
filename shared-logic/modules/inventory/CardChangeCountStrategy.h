#pragma once

#include <cstdint>
#include <string>

#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"

namespace fox::shared {

// Items that collect cards: the count is the number of cards, kept on a separate "ITEM_CARD" item
// made with the first card.
class CardChangeCountStrategy : public ChangeCountStrategy {
    FOX_CLASS(CardChangeCountStrategy, "CorvidLib.SharedLogic.Modules.CardChangeCountStrategy",
              ChangeCountStrategy)
public:
    CardChangeCountStrategy(ScheduledAction<std::int32_t>& cardGained,
                            ScheduledAction<std::string>& firstCardItemDrop)
        : cardGained_(cardGained), firstCardItemDrop_(firstCardItemDrop) {}

    void Drop() override;
    bool IsCanDrop() const override;

private:
    ScheduledAction<std::int32_t>& cardGained_;
    ScheduledAction<std::string>& firstCardItemDrop_;
};

}  // namespace fox::shared
