#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "shared-logic/records/SlotType.h"

namespace fox::menu {

// The place of one slot type's offers in the offers tab: lower first.
struct PriorityContainer {
    shared::SlotType Group = shared::SlotType::Common;
    std::int32_t Priority = 0;
    FOX_TUNING(PriorityContainer, FOX_TUNING_FIELD(Group), FOX_TUNING_FIELD(Priority))
};

// The order of the offers tab by the offers' slot types.
class OfferPrioritySettings final : public core::Settings {
    FOX_CLASS(OfferPrioritySettings, "Gameplay.Features.Settings.OfferPrioritySettings", core::Settings)
public:
    std::vector<PriorityContainer> OfferPriority;
    FOX_TUNING_ASSET(OfferPrioritySettings, FOX_TUNING_FIELD(OfferPriority))

    // Orders offers as the offers tab shows them: those without a priority first, then by
    // ascending priority, equal ones in the given order.
    template <class List>
    void Order(List& items) const {
        const auto priority = [this](const auto& item) {
            return item ? PriorityOf(item->SlotType) : std::optional<std::int32_t>();
        };
        std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
            const auto pa = priority(a);
            const auto pb = priority(b);
            if (!pa || !pb) return !pa && pb.has_value();
            return *pa < *pb;
        });
    }

    // The first entry's priority for the slot type; none when no entry names it.
    std::optional<std::int32_t> PriorityOf(shared::SlotType group) const {
        for (const PriorityContainer& entry : OfferPriority)
            if (entry.Group == group) return entry.Priority;
        return std::nullopt;
    }
};

}  // namespace fox::menu
