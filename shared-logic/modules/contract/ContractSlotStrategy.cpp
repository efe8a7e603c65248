/*
 * Unlocks a contract slot item when its count rises, then asks the contract module to open the
 * slot whose number ends the item's id. Drop relies on ChangeRequest having set Signal and Item,
 * and SlotNumber reads the id without throwing on text that holds no number.
 */
#include "shared-logic/modules/contract/ContractSlotStrategy.h"

#include <cctype>
#include <cstdint>

#include "runtime/Nullable.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/modules/contract/ContractModule.h"

namespace fox::shared {

std::optional<std::int32_t> ContractSlotStrategy::SlotNumber(const std::string& id) {
    const size_t cut = id.rfind('_');
    std::string_view text =
        cut == std::string::npos ? std::string_view(id) : std::string_view(id).substr(cut + 1);
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stops just past the 32-bit range, so a long run of digits cannot overflow the 64-bit
        // value. 2147483648 is let through until the sign is applied: "_-2147483648" gives a slot
        // number, "_2147483648" does not.
        if (value > static_cast<std::int64_t>(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void ContractSlotStrategy::Drop() {
    if (Signal->Amount < 1) return;
    if (!Item) throw rt::NullReferenceException();
    auto unlock = Item->GetData<shared::protocol::UnlockData>();
    if (!unlock) throw rt::NullReferenceException();
    unlock->Unlock();
    const std::optional<std::int32_t> slot = SlotNumber(Id());
    // An id without a number still leaves the item unlocked; only the slot is skipped.
    if (!slot) return;
    const std::shared_ptr<ContractModule> contracts = _ContractModule.lock();
    if (!contracts) throw rt::NullReferenceException();
    contracts->UnlockSlot(*slot, false);
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::ContractSlotStrategy)
