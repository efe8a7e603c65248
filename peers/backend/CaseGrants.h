#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "peers/backend/GrantCheck.h"

namespace fox::peers {

// A case bought as the menu buys it, as evidence. A case's count raised by one is backed by the
// batch's charge of its price now (floor of the multiplier the case module holds before the case is
// added times its currency cost: the open raises it for the next one) and by its opening as the next
// command, so that a double-price case cannot be stocked up at the day's first price. An advert case
// added from the vertical chests tab is backed by a spend of its cost in watched adverts. Each charge
// pays one case; what the batch leaves unpaid or unopened is refused once it has run.
class CasePurchases : public GrantEvidence {
public:
    static constexpr const char* kAdsCurrency = "CURRENCY_ADS";

    explicit CasePurchases(BatchCharges& charges) : charges_(charges) {}

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    void Seen(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    std::optional<std::string> Close() override;

private:
    struct Owed {
        std::string label;
        std::string caseId;
        std::string currency;
        std::int32_t price = 0;
        std::size_t index = 0;  // the purchase's place in the batch
        bool mustOpen = false;
        bool opened = false;
    };
    BatchCharges& charges_;
    std::vector<Owed> owed_;
};

}  // namespace fox::peers
