/*
 * Reuses one price container for several amounts and logs its text for each, covering whole,
 * fractional and thousands-sized values.
 */
#include "devtools/test-scenes/TEST_IAP_PRICE_CONTAINER.h"

#include "core/logging/ConsoleLog.h"
#include "menu/purchases/PurchaseSignals.h"
#include "runtime/Decimal.h"

namespace fox::devtools {

void TEST_IAP_PRICE_CONTAINER::OnEnable() {
    menu::purchases::IAPPriceContainer price{rt::Decimal(), "USD"};
    for (const char* value : {"1", "2.28", "1488.99", "10", "100", "1000", "10000"}) {
        // Parsed from text, so 2.28 never passes through a binary float.
        price.Price = rt::Decimal::Parse(value);
        core::ConsoleLog::Log(price.ToString());
    }
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TEST_IAP_PRICE_CONTAINER)
